// Timed runs in the page: the "Timed run..." dialog (minutes 5 to 120, the
// contest hour and band, a seed, the settings in force; Start, Stop or
// Cancel), the run's clock read a few times a second while a run is on, and
// the run paused while the page is hidden (a hidden tab's timers are slowed)
// and going on when it is shown again.
import { element } from './elements.js';
import { openDialog } from './modal-boxes.js';

const bands = ['80', '40', '20', '15', '10'];

function field(label, control) {
  const id = `timed-run-${label.toLowerCase().replace(/\W+/g, '-')}`;
  control.id = id;
  return element('div', { className: 'row' }, element('label', { htmlFor: id, textContent: label }), control);
}

// Resolves with the answer the game reads: "start MINUTES HOUR BAND [SEED]",
// "stop" or "" (Cancel).
export function askTimedRun(offer) {
  return openDialog({
    title: 'Timed run',
    className: 'modal-box timed-run',
    fill(box, answer) {
      const minutes = element('input', { type: 'number', min: 5, max: 120, value: offer.minutes });
      const hour = element('select', {}, ...offer.hours.map((text, i) =>
        element('option', { value: String(i), textContent: text, selected: i === offer.hour })));
      const band = element('select', {}, ...bands.map((b) =>
        element('option', { value: b, textContent: b, selected: b === offer.band })));
      const seed = element('input', { type: 'text', inputMode: 'numeric', placeholder: 'a new band' });
      const settings = element('p', { textContent: `Played with: ${offer.settings}` });
      const rows = [field('Minutes', minutes), field('Contest hour', hour), field('Band', band),
        field('Seed', seed), settings];
      if (offer.running) {
        const left = offer.secondsLeft;
        rows.push(element('p', { textContent:
          `A run is on: ${Math.floor(left / 60)}:${String(left % 60).padStart(2, '0')} left` }));
      }
      const start = element('button', { type: 'button', textContent: 'Start' });
      const stop = element('button', { type: 'button', textContent: 'Stop', disabled: !offer.running });
      const cancel = element('button', { type: 'button', textContent: 'Cancel' });
      start.addEventListener('click', () => {
        const chosen = Math.min(120, Math.max(5, Math.round(Number(minutes.value) || 30)));
        const seedText = /^\d{1,19}$/.test(seed.value.trim()) ? ` ${seed.value.trim()}` : '';
        answer(`start ${chosen} ${hour.value} ${band.value}${seedText}`);
      });
      stop.addEventListener('click', () => answer('stop'));
      cancel.addEventListener('click', () => answer(''));
      box.append(...rows, element('div', { className: 'buttons' }, start, stop, cancel));
      return '';
    },
  });
}

// Often enough that a station's line starts close to its time; one due
// between two readings has the clock read again at its time.
const readEveryMs = 40;

// The run's clock while a run is on, and the page's visibility.
export class RunClock {
  constructor(calls) {
    this.calls = calls;
    this.timer = null;
    this.eventTimer = null;
    document.addEventListener('visibilitychange', () => {
      if (this.timer === null) return;
      this.calls.call(document.hidden ? 'tovk_pause_run' : 'tovk_resume_run', null);
    });
  }

  show(running) {
    if (running === (this.timer !== null)) return;
    if (!running) {
      clearInterval(this.timer);
      clearTimeout(this.eventTimer);
      this.timer = null;
      return;
    }
    this.timer = setInterval(() => this.advance(), readEveryMs);
  }

  advance() {
    this.calls.call('tovk_advance_time', 'number').then((untilNext) => {
      // An event already due waits for the next reading.
      if (this.timer === null || !(untilNext > 0 && untilNext < readEveryMs)) return;
      clearTimeout(this.eventTimer);
      this.eventTimer = setTimeout(() => this.advance(), untilNext);
    });
  }
}
