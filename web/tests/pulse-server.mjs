// The sound tests' own PulseAudio server, as the window's sound test starts
// one: a null sink the browser plays to, recorded from its monitor by parec.
//   const pulse = await startPulse();   // pulse.env for the browser
//   const recording = pulse.record();   // later recording.take(): samples, at(time)
//   pulse.stop();
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const rate = 22050;
const sink = 'tovk_band';

export function pulseAvailable() {
  return ['pulseaudio', 'pactl', 'parec'].every((program) => spawnSync('which', [program]).status === 0);
}

export async function startPulse() {
  const dir = mkdtempSync(join(tmpdir(), 'tovk-pulse-'));
  const socket = join(dir, 'native');
  // A runtime folder, state and home of its own: nothing of the user's.
  const env = { ...process.env, XDG_RUNTIME_DIR: dir, HOME: dir, PULSE_RUNTIME_PATH: dir, PULSE_STATE_PATH: dir };
  const server = spawn('pulseaudio', ['-n', '--daemonize=no', '--use-pid-file=false', '--exit-idle-time=-1',
    '-L', `module-null-sink sink_name=${sink} rate=${rate} channels=1`,
    '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`], { env, stdio: 'ignore' });
  for (let waited = 0; !existsSync(socket); waited += 50) {
    if (waited > 10_000 || server.exitCode !== null) throw new Error('pulseaudio did not come up');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const address = `unix:${socket}`;
  spawnSync('pactl', [`--server=${address}`, 'set-default-sink', sink]);
  const recorders = [];
  return {
    env: { PULSE_SERVER: address, XDG_RUNTIME_DIR: dir },
    // Records the sink from now on: 16-bit mono samples at the band's rate.
    record() {
      const recorder = spawn('parec', [`--server=${address}`, `--device=${sink}.monitor`, '--format=s16le',
        `--rate=${rate}`, '--channels=1', '--raw', '--latency-msec=20'], { stdio: ['ignore', 'pipe', 'ignore'] });
      recorders.push(recorder);
      const chunks = [];
      recorder.stdout.on('data', (chunk) => chunks.push(chunk));
      return {
        // What was recorded so far, and the place in it of a wall-clock time
        // (the sink's monitor streams as it plays: its last sample is now).
        take() {
          const now = Date.now();
          const bytes = Buffer.concat(chunks);
          const samples = new Int16Array(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + (bytes.length & ~1)));
          const at = (time) => Math.max(0, samples.length - Math.round(((now - time) / 1000) * rate));
          return { samples, at };
        },
      };
    },
    stop() {
      for (const recorder of recorders) recorder.kill();
      server.kill();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// The loudness of samples [from, to): root mean square, full scale 32768.
export function loudness(samples, from, to) {
  let sum = 0;
  const end = Math.min(to, samples.length);
  from = Math.max(0, from);
  for (let i = from; i < end; ++i) sum += samples[i] * samples[i];
  return end > from ? Math.sqrt(sum / (end - from)) : 0;
}

export const sampleRate = rate;
