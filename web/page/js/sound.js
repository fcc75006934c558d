// The page's sound, as the window's sound output drives its band player:
// the game plans each line (web/wasm/page_sound.cpp) and hands it here; the
// speech worker makes it into sound, the band worker mixes it over the band
// noise and feeds the audio worklet, which plays it. The workers are started
// once the page is playable, so their files load after its first frame;
// the browser plays sound only after a click or a key, so the audio starts
// on the first one, and until then the sound line says so. No audio device,
// an audio context the browser refuses, speech files that fail to load or a
// worker that dies: the game goes on silent and the sound line says why,
// once. Nothing here ever waits for the sound.

const sampleRate = 22050; // the sound library's own rate: nothing is resampled
const clickStarts = 'A click or a key starts the sound.';
// How long a started audio context may take to play before it counts as
// having no device.
const deviceWaitMs = 3000;

export class PageSound {
  // `line`: the element of the sound line, under the window.
  constructor(line) {
    this.line = line;
    this.on = false;
    this.monitor = false;
    this.settings = '30 2.7 100 80 0 0';
    this.seed = '0';
    this.generation = 0;
    this.ready = new Map(); // lines made ready, by number
    this.problem = '';
    this.speech = null;
    this.band = null;
    this.context = null;
    this.audioStarting = false;
    this.speechStarted = false;
    this.hintShown = false;
    // For tests and the benchmark: when speech last reached the worklet, and
    // when a transmission last cut the band off.
    this.speechHanded = 0;
    this.cutAt = 0;
    this.gesture = () => this.startAudio();
  }

  // --- From the game ---
  seedSound(seed) {
    this.seed = seed;
  }

  showSound(on, monitor, settings) {
    this.on = on;
    this.monitor = monitor;
    this.settings = settings;
    if (this.problem) return;
    this.band?.postMessage({ settings });
    if (!this.context) {
      this.offerStart();
      return;
    }
    if (on) this.context.resume().catch(() => {});
    else this.context.suspend().catch(() => {});
  }

  // The settings dialog's Sound page as it is being set: heard at once.
  // The static crashes and the neighbour, which the difficulty sets, stay.
  preview({ on, monitor, noise, filter, speechRate, volume }) {
    const band = this.settings.split(' ').slice(4).join(' ');
    this.showSound(on, monitor, `${noise} ${filter} ${speechRate} ${volume} ${band}`.trim());
  }

  hear(line) {
    if (!this.playing()) return;
    this.speech.postMessage({ line, settings: this.settings, generation: this.generation });
  }

  // A line to be heard shortly, numbered `id`: the speech worker makes it
  // now and keeps it, so it is heard the moment its sender starts.
  prepareLine(id, line) {
    this.ready.set(id, line);
    if (this.playing()) this.speech.postMessage({ prepare: id, line, settings: this.settings });
  }

  // The line numbered `id` is heard now: made ready, or made now.
  playLine(id) {
    const line = this.ready.get(id);
    this.ready.delete(id);
    if (line === undefined || !this.playing()) return;
    this.speech.postMessage({ play: id, line, settings: this.settings, generation: this.generation });
  }

  forgetLine(id) {
    this.ready.delete(id);
    if (this.playing()) this.speech.postMessage({ forget: id });
  }

  transmit(line) {
    if (!this.playing()) return;
    this.generation += 1;
    this.cutAt = performance.timeOrigin + performance.now();
    this.speech.postMessage({ cut: this.generation });
    this.band.postMessage({ cut: this.generation });
    if (line) this.speech.postMessage({ line, settings: this.settings, generation: this.generation });
  }

  // Lines are heard from the click that starts the audio on.
  playing() {
    return this.on && !this.problem && this.band !== null && (this.context !== null || this.audioStarting);
  }

  // --- The page ---
  // The workers load their files now that the page is playable.
  prepare() {
    if (this.speech || this.problem) return;
    try {
      this.speech = this.worker('speech-worker.js');
      this.band = this.worker('band-worker.js');
    } catch (error) {
      this.fail(`this browser has no workers for the sound (${error.message})`);
      return;
    }
    this.speech.addEventListener('message', ({ data }) => {
      if (data.started) this.speechStarted = true;
    });
    this.band.addEventListener('message', ({ data }) => {
      if (data.speechHanded) this.speechHanded = data.speechHanded;
    });
    const fromSpeech = new MessageChannel();
    this.speech.postMessage({ band: fromSpeech.port1 }, [fromSpeech.port1]);
    this.band.postMessage({ prepare: { seed: this.seed, settings: this.settings, speech: fromSpeech.port2 } },
      [fromSpeech.port2]);
    this.offerStart();
  }

  worker(name) {
    const worker = new Worker(new URL(name, import.meta.url), { type: 'module' });
    worker.addEventListener('message', ({ data }) => {
      if (data.problem) this.fail(data.problem);
    });
    worker.addEventListener('error', (event) => {
      event.preventDefault();
      this.fail(`the sound's worker stopped (${event.message || 'it could not start'})`);
    });
    return worker;
  }

  // With the sound on, the first click or key starts it.
  offerStart() {
    if (!this.on || this.context || this.audioStarting || this.problem || !this.speech) return;
    // Turned on by a click or key (Game, "Sound on/off", F12): it starts now.
    if (navigator.userActivation?.isActive) {
      this.startAudio();
      return;
    }
    window.addEventListener('pointerdown', this.gesture, { capture: true, once: true });
    window.addEventListener('keydown', this.gesture, { capture: true, once: true });
    if (this.hintShown) return;
    this.hintShown = true;
    this.say(clickStarts);
  }

  async startAudio() {
    window.removeEventListener('pointerdown', this.gesture, { capture: true });
    window.removeEventListener('keydown', this.gesture, { capture: true });
    if (this.context || this.audioStarting || this.problem || !this.on) return;
    this.audioStarting = true;
    if (this.line.textContent === clickStarts) this.say('');
    let context;
    try {
      context = new AudioContext({ sampleRate, latencyHint: 'interactive' });
    } catch (error) {
      this.fail(`this browser refused to play sound (${error.message})`);
      return;
    }
    try {
      await context.audioWorklet.addModule(new URL('band-worklet.js', import.meta.url));
      const node = new AudioWorkletNode(context, 'tovk-band', { numberOfInputs: 0, outputChannelCount: [1] });
      node.connect(context.destination);
      const toBand = new MessageChannel();
      node.port.postMessage({ band: toBand.port1 }, [toBand.port1]);
      this.band.postMessage({ worklet: toBand.port2 }, [toBand.port2]);
    } catch (error) {
      context.close().catch(() => {});
      this.fail(`the sound could not start (${error.message})`);
      return;
    }
    this.audioStarting = false;
    if (this.problem) return;
    this.context = context;
    if (this.on) context.resume().catch(() => {});
    else context.suspend().catch(() => {});
    setTimeout(() => {
      if (this.on && context.state !== 'running') this.fail('no sound device plays');
    }, deviceWaitMs);
  }

  // Said once: the game goes on silent.
  fail(why) {
    if (this.problem) return;
    this.problem = why;
    this.speech?.terminate();
    this.band?.terminate();
    this.context?.close().catch(() => {});
    this.say(`No sound: ${why}`);
  }

  // The line keeps its height, so nothing moves under the pointer.
  say(text) {
    this.line.textContent = text;
  }
}
