// The page's band worker, the window's sound thread: the sound library's
// mixer (tovk-sound) plays the band noise, with the lines the speech worker
// made over it, through the receiver filter at the volume set, and keeps the
// audio worklet a short lead ahead of what is heard. A transmission of the
// player's stops what is being heard at once, what the worklet holds too.
// Messages in: {prepare: {seed, settings, speech port}}, then {worklet:
// port} once the audio starts, {settings}, {cut: generation}. Out: {speechHanded: time, made: time}
// when the first block of a line's speech is handed to the worklet (and when
// the speech worker had made the last line queued), {problem: text}.
import createSound from '../tovk-sound.js';

// How far ahead of what is heard the band is handed over, and in what
// blocks: as the window's sound thread keeps its sink.
const leadSamples = Math.round(22050 * 0.15);
const blockSamples = 512;

let sound = null;
let worklet = null;
let generation = 0;
let sent = 0; // samples handed to the worklet so far
let played = 0; // samples the worklet has played (or dropped) so far
let speaking = false; // the last block handed held speech
let made = 0; // when the speech worker made the last line queued

function topUp() {
  if (!sound || !worklet) return;
  while (sent - played < leadSamples) {
    const speech = sound._tovk_band_speech_pending() > 0;
    const at = sound._tovk_band_fill(blockSamples) >> 1;
    const samples = sound.HEAP16.slice(at, at + blockSamples);
    worklet.postMessage({ samples, first: sent }, [samples.buffer]);
    sent += blockSamples;
    if (speech && !speaking) postMessage({ speechHanded: performance.timeOrigin + performance.now(), made });
    speaking = speech;
  }
}

// A line that starts while the band holds only noise is heard at once: the
// worklet keeps the block it is playing and the next, drops the rest of its
// lead, and the line follows. Noise dropped is never missed.
function startNow() {
  if (!worklet || speaking) return;
  const keep = Math.min(sent, (Math.floor(played / blockSamples) + 2) * blockSamples);
  if (keep >= sent) return;
  worklet.postMessage({ dropFrom: keep });
  sent = keep;
}

// `over`: the samples after the line before began that this one starts, a
// pile-up's caller or a neighbour heard over it; -1 for a line after it.
function queue({ signal, over, generation: said, made: madeAt }) {
  if (said !== generation || !sound) return;
  made = madeAt;
  const at = sound._tovk_band_signal(signal.length) >> 2;
  sound.HEAPF32.set(signal, at);
  if (over >= 0) sound._tovk_band_queue_over(over);
  else sound._tovk_band_queue();
  startNow();
  topUp();
}

// Messages that come while the module loads wait for it, in order.
let loaded = null;

async function prepare({ seed, settings, speech }) {
  const module = await createSound();
  module.ccall('tovk_band_start', null, ['string'], [seed]);
  module.ccall('tovk_band_settings', null, ['string'], [settings]);
  sound = module;
  speech.onmessage = ({ data }) => queue(data);
}

function startPlaying(port) {
  worklet = port;
  worklet.onmessage = ({ data }) => {
    played = Math.max(played, data.played);
    topUp();
  };
  topUp();
}

onmessage = async ({ data }) => {
  if (data.prepare) {
    loaded = prepare(data.prepare);
    loaded.catch((error) => postMessage({ problem: error?.message ?? String(error) }));
    return;
  }
  await loaded;
  if (!sound) return;
  if (data.worklet) startPlaying(data.worklet);
  if (data.settings) sound.ccall('tovk_band_settings', null, ['string'], [data.settings]);
  if (data.cut !== undefined) {
    generation = data.cut;
    sound._tovk_band_stop_speech();
    speaking = false;
    // The worklet drops what it holds; the band goes on from here.
    worklet?.postMessage({ dropBefore: sent });
    played = sent;
    topUp();
  }
};
