// The page's speech worker, the window's speech thread: espeak-ng (its own
// module, from npm, with the English voices' data) and the sound library
// (tovk-sound) live here side by side. Each planned line the page sends is
// made into sound and handed to the band worker, unless a transmission of
// the player's has cut it off meanwhile. The speech is made here, never on
// the page's thread, so a button never waits for it.
// A line to be heard shortly comes first as {prepare: id, line, settings}:
// it is made at once and kept until {play: id, line, settings, generation}
// hands it on (made then if it was not ready) or {forget: id} drops it.
// Messages in: {band: port to the band worker}, {line, settings, generation},
// {cut: generation}, prepare, play, forget, the benchmark's {measure}. Out:
// {started: true} or {problem: text}, {measured: speed}.
import createSound from '../tovk-sound.js';

const espeakFolder = new URL('../espeak/', import.meta.url);
const dataFolder = '/usr/share/espeak-ng-data';

let band = null;
let generation = 0;
// Lines wait here until the speech has started, in the order heard.
const waiting = [];
let sound = null;

async function fetchBytes(name) {
  let reply;
  try {
    reply = await fetch(new URL(name, espeakFolder));
  } catch (error) {
    throw new Error(`the speech file ${name} could not be loaded (${error.message})`);
  }
  if (!reply.ok) throw new Error(`the speech file ${name} could not be loaded (${reply.status})`);
  return new Uint8Array(await reply.arrayBuffer());
}

// Removes every file of `folder` but those in `keep`.
function prune(fs, folder, keep) {
  for (const name of fs.readdir(folder)) {
    if (name === '.' || name === '..') continue;
    const path = `${folder}/${name}`;
    if (fs.isDir(fs.stat(path).mode)) prune(fs, path, keep);
    else if (!keep.has(path)) fs.unlink(path);
  }
}

// espeak-ng with the English voices' data: the module asks for its whole data
// package of every language; it gets one of the same size holding only these
// files, each at its place, and the rest is removed before it starts.
async function startEspeak() {
  const [indexBytes, data] = await Promise.all([fetchBytes('espeak-en.json'), fetchBytes('espeak-en.data')]);
  const index = JSON.parse(new TextDecoder().decode(indexBytes));
  const whole = new Uint8Array(index.packageSize);
  let at = 0;
  for (const [, place, length] of index.files) {
    whole.set(data.subarray(at, at + length), place);
    at += length;
  }
  if (at !== data.length) throw new Error('the speech files do not belong together');
  const { default: createEspeak } = await import(new URL('espeak-ng.js', espeakFolder).href);
  const espeak = await createEspeak({ getPreloadedPackage: () => whole.buffer });
  prune(espeak.FS, dataFolder, new Set(index.files.map(([name]) => name)));
  return espeak;
}

// What the sound library's speech engine calls (web/sound/page_speech_engine.cpp).
function speechOf(espeak) {
  const synth = new espeak.eSpeakNGWorker();
  let voice = '';
  let chunks = [];
  let made = 0;
  const collect = espeak.addFunction((samples, count) => {
    if (samples !== 0 && count > 0) {
      chunks.push(espeak.HEAP16.slice(samples >> 1, (samples >> 1) + count));
      made += count;
    }
    return 0;
  }, 'iiii');
  return {
    sampleRate: () => synth.samplerate,
    say(words, name, pitch, range, rate) {
      if (name !== voice) {
        if (synth.set_voice(name) !== 0) return -1;
        voice = name;
      }
      synth.rate = rate;
      synth.pitch = pitch;
      synth.range = range;
      chunks = [];
      made = 0;
      synth.synth_(words, collect);
      return made;
    },
    take(heap, at) {
      for (const chunk of chunks) {
        heap.set(chunk, at);
        at += chunk.length;
      }
      chunks = [];
    },
  };
}

// Lines made ready, by number, until heard or forgotten.
const ready = new Map();

// The line's sound and where it starts against the line before, or null.
function make(line, settings) {
  const signal = sound.ccall('tovk_speech_render', 'number', ['string', 'string'], [line, settings]);
  if (signal === 0) return null;
  const length = sound._tovk_speech_length();
  return { signal: sound.HEAPF32.slice(signal >> 2, (signal >> 2) + length), over: sound._tovk_speech_overlap() };
}

function send(made, said) {
  if (!made || said !== generation || !band) return;
  band.postMessage({ ...made, generation: said, made: performance.timeOrigin + performance.now() },
    [made.signal.buffer]);
}

function render(data) {
  if (data.prepare !== undefined) {
    ready.set(data.prepare, make(data.line, data.settings));
    return;
  }
  if (data.play !== undefined) {
    const made = ready.has(data.play) ? ready.get(data.play) : make(data.line, data.settings);
    ready.delete(data.play);
    send(made, data.generation);
    return;
  }
  if (data.generation !== generation || !band) return;
  send(make(data.line, data.settings), data.generation);
}

async function start() {
  const espeak = await startEspeak();
  const module = await createSound({ speech: speechOf(espeak) });
  if (module._tovk_speech_start() !== 1) throw new Error('espeak-ng has no English voice');
  sound = module;
  postMessage({ started: true });
  for (const line of waiting.splice(0)) render(line);
}

// The benchmark's question: how fast `lines` are made into sound here, in
// seconds of sound per second of this worker's time (it does nothing else).
function measure({ lines, settings, rounds }) {
  let seconds = 0;
  const start = performance.now();
  for (let round = 0; round < rounds; ++round) {
    for (const line of lines) {
      if (sound.ccall('tovk_speech_render', 'number', ['string', 'string'], [line, settings]) === 0) continue;
      seconds += sound._tovk_speech_length() / 22050;
    }
  }
  postMessage({ measured: seconds / ((performance.now() - start) / 1000) });
}

onmessage = ({ data }) => {
  if (data.measure && sound) measure(data.measure);
  if (data.band) band = data.band;
  if (data.cut !== undefined) {
    generation = data.cut;
    // What was about to be heard is cut off; lines made ready stay ready.
    waiting.splice(0, waiting.length, ...waiting.filter((line) => line.prepare !== undefined));
  }
  if (data.forget !== undefined) {
    ready.delete(data.forget);
    const at = waiting.findIndex((line) => line.prepare === data.forget);
    if (at >= 0) waiting.splice(at, 1);
  }
  if (data.line === undefined) return;
  if (sound) render(data);
  else waiting.push(data);
};

start().catch((error) => postMessage({ problem: error?.message ?? String(error) }));
