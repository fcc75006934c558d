// The page's audio worklet, the sound device: plays the band's blocks as the
// band worker hands them over (16-bit samples at the audio context's rate)
// and tells it how far it has played. Out of blocks, it plays silence.
class BandPlayerNode extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = []; // {samples, first}, in order
    this.offset = 0; // samples of the first block played
    this.played = 0; // samples played or dropped so far
    this.reported = 0;
    this.band = null;
    this.port.onmessage = ({ data }) => {
      if (data.band) {
        this.band = data.band;
        this.band.onmessage = ({ data: message }) => this.take(message);
      }
    };
  }

  take(message) {
    if (message.samples) {
      this.blocks.push(message);
      return;
    }
    if (message.dropFrom !== undefined) {
      this.blocks = this.blocks.filter((block) => block.first < message.dropFrom);
      return;
    }
    if (message.dropBefore !== undefined) {
      this.blocks = this.blocks.filter((block) => block.first >= message.dropBefore);
      this.offset = 0;
      this.played = Math.max(this.played, message.dropBefore);
    }
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let filled = 0;
    while (filled < out.length && this.blocks.length > 0) {
      const block = this.blocks[0];
      const count = Math.min(out.length - filled, block.samples.length - this.offset);
      for (let i = 0; i < count; ++i) out[filled + i] = block.samples[this.offset + i] / 32768;
      filled += count;
      this.offset += count;
      this.played = block.first + this.offset;
      if (this.offset === block.samples.length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    out.fill(0, filled);
    if (this.band && this.played - this.reported >= 256) {
      this.reported = this.played;
      this.band.postMessage({ played: this.played });
    }
    return true;
  }
}

registerProcessor('tovk-band', BandPlayerNode);
