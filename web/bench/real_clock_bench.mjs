// A timed run in the page on the real clock, in Debian's Chromium (headless)
// on the local server, run by hand: the page at ?seed=N&run=M starts the run
// at once, and a robot operator in the page's own event loop presses Enter
// (the next step: Call CQ, the exchange, QSL and log, the fields filled as
// the game fills them) whenever the band seems free. The band is heard on a
// PulseAudio server of the bench's own when there is one. Figures: the
// contest clock against the real time since the run started, at the end
// (goal: under a second); how late each line of the incoming window is passed
// on after its planned start, and how late the first block of each answer
// after the player's transmission is handed to the audio worklet (goal:
// within 50 ms); how far the player's lines are stamped behind the moment
// they are sent; and the longest stall of the page's event loop.
//   node web/bench/real_clock_bench.mjs build-web/page [minutes] [seed]
// (10 minutes and seed 1 by default; under 5 minutes, the shortest run,
// the figures are taken after that long and the run left unfinished.)
// REAL_CLOCK_TRACE=1 prints every line with its run time, PAGE_CONSOLE=1 what
// the page writes to its console.
import { loadavg } from 'node:os';
import { launchChromium, serve } from '../tests/browser.mjs';
import { pulseAvailable, startPulse } from '../tests/pulse-server.mjs';

const [folder, minutesText = '10', seedText = '1'] = process.argv.slice(2);
const minutes = Math.max(1, Number(minutesText) || 10);
const seed = Number(seedText) || 1;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function lateness(what, values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (share) => (sorted.length ? sorted[Math.floor(share * (sorted.length - 1))] : 0);
  const over = sorted.filter((ms) => ms > 50).length;
  return `${what}: median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, ` +
    `max ${at(1).toFixed(1)} ms, over 50 ms ${over}, count ${sorted.length}`;
}

// Runs in the page: follows the game's screen calls and plays the robot.
function playInPage() {
  const screen = window.tovkScreen;
  const timing = window.tovkRunTiming;
  const sound = window.tovkSound;
  const bench = {
    realStart: null, // performance.now() when the run's time was 0
    passedLate: [], // incoming lines: passed on after their planned start
    answerLate: [], // answers: first speech handed to the worklet after the planned start
    answerHeardOf: [], // and the band worker's word of it come back to the page's thread
    answerMade: [], // the speech worker done making the answer's line, after its planned start
    playerStamped: [], // the player's lines: sent after the time they bear
    longestStall: 0,
    stallAt: 0, // the run's seconds when it came
    ended: null, // {real, contest} when the run ended
    answerLines: [], // the answers' planned lines, made again at the end
    qsoNumber: '', // the QSO number box: the next contact's serial
    trace: [], // every line with the run's time it came at (REAL_CLOCK_TRACE set)
  };
  window.tovkBench = bench;
  let lastIncoming = -Infinity;
  let lastOutgoing = -Infinity;
  // Until then a station is still talking, by its line's letters and figures
  // (a callsign is spelled, figures are said one by one; static is not).
  let talkingUntil = -Infinity;
  let pressed = -Infinity;
  let answer = null; // {cutAt, planned (epoch ms)} awaiting its first speech
  // The band worker's time stamp is its own clock's; when its word arrives
  // here is this thread's, an upper bound free of the two clocks' offset.
  let handedArrived = 0;
  let madeAt = 0;
  sound.band?.addEventListener('message', ({ data }) => {
    if (!data.speechHanded) return;
    handedArrived = performance.timeOrigin + performance.now();
    madeAt = data.made ?? 0;
  });

  const { appendLine, showTimedRun, hear, transmit, setQsoNumber } = screen;
  screen.setQsoNumber = (text) => {
    bench.qsoNumber = text;
    setQsoNumber(text);
  };
  screen.appendLine = (textWindow, text) => {
    const t = timing();
    const now = performance.now();
    if (t.now > 0 && t.planned >= 0) {
      bench.realStart = now - t.now;
      if (textWindow === 0) bench.passedLate.push(t.now - t.planned);
      if (textWindow === 2 && t.now >= t.planned) bench.playerStamped.push(t.now - t.planned);
    }
    bench.trace.push(`${(t.now / 1000).toFixed(2)} ${['in ', 'log', 'out'][textWindow]} ${text}`);
    if (textWindow === 0) {
      lastIncoming = now;
      talkingUntil = Math.max(talkingUntil, now + 800 + 300 * text.replace(/[^A-Za-z0-9]/g, '').length);
    }
    if (textWindow === 2) lastOutgoing = now;
    appendLine(textWindow, text);
  };
  screen.transmit = (line) => {
    transmit(line);
    // What was heard is cut off here; the next line heard is the answer.
    answer = { cutAt: sound.cutAt, planned: null };
  };
  screen.hear = (line) => {
    // The first line heard after the player's transmission: the answer.
    if (answer && answer.planned === null) {
      const t = timing();
      answer.planned = performance.timeOrigin + performance.now() - t.now + t.planned;
      bench.answerLines.push(line);
    }
    hear(line);
  };
  screen.showTimedRun = (running) => {
    if (!running && bench.realStart !== null && !bench.ended)
      bench.ended = { real: (performance.now() - bench.realStart) / 1000, contest: timing().contest };
    showTimedRun(running);
  };

  let lastTick = performance.now();
  const robot = setInterval(() => {
    const now = performance.now();
    if (now - lastTick > bench.longestStall && bench.realStart !== null) {
      bench.longestStall = now - lastTick;
      bench.stallAt = (now - bench.realStart) / 1000;
    }
    lastTick = now;
    if (answer?.planned && sound.speechHanded > answer.cutAt) {
      bench.answerLate.push(sound.speechHanded - answer.planned);
      bench.answerHeardOf.push(handedArrived - answer.planned);
      bench.answerMade.push(madeAt - answer.planned);
      answer = null;
    }
    if (bench.ended) {
      clearInterval(robot);
      return;
    }
    // A box that opened (a message) is answered at once.
    const box = document.querySelector('dialog[data-modal] button');
    if (box) {
      box.click();
      return;
    }
    // The band looks free: the answer has come and ended, or no one answered.
    const free = now > talkingUntil && (lastIncoming > lastOutgoing || now - lastOutgoing > 8000);
    if (!free || now - pressed < 400) return;
    pressed = now;
    document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true }));
  }, 20);
}

const pulse = pulseAvailable() ? await startPulse() : null;
const { server, url } = await serve(folder);
const browser = await launchChromium(['--autoplay-policy=no-user-gesture-required',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows'], pulse ? { env: pulse.env, sound: true } : {});
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error}`));
  page.on('console', (message) => { if (process.env.PAGE_CONSOLE) console.log(`console: ${message.text()}`); });
  await page.goto(`${url}?seed=${seed}&run=${Math.max(5, minutes)}`);
  await page.waitForSelector('html[data-state="playable"]', { timeout: 10_000 });
  await page.evaluate(playInPage);
  // The sound starts on a click, once the speech worker has.
  await page.waitForFunction(() => window.tovkSound.speechStarted || window.tovkSound.problem, { timeout: 30_000 });
  await page.click('#section-map');
  await page.waitForFunction(() => window.tovkSound.context?.state === 'running' || window.tovkSound.problem,
    { timeout: 10_000 }).catch(() => {});
  const soundState = await page.evaluate(() => window.tovkSound.problem ||
    (window.tovkSound.context?.state === 'running' ? 'on' : 'not started'));

  const started = Date.now();
  const deadline = started + minutes * 60_000;
  for (;;) {
    await sleep(1000);
    const ended = await page.evaluate(() => window.tovkBench.ended !== null);
    if (ended || Date.now() >= deadline + 30_000) break;
    if (minutes < 5 && Date.now() >= deadline) break;
  }
  const figures = await page.evaluate(() => {
    const bench = window.tovkBench;
    const t = window.tovkRunTiming();
    // Not ended (a short try): the clock now.
    const end = bench.ended ?? { real: (performance.now() - bench.realStart) / 1000, contest: t.contest };
    const logged = document.querySelector('[role="log"][aria-label="Log"]')?.children.length ?? 0;
    return { ...bench, end, logged };
  });
  // How long the speech worker takes to make an answer's whole line, which
  // it hands on only once made: the answers' lines made again, one by one.
  const making = await page.evaluate(async (lines) => {
    const { speech, settings } = window.tovkSound;
    const took = [];
    for (const line of lines) {
      const asked = performance.now();
      await new Promise((answer) => {
        const heard = ({ data }) => {
          if (!data.measured) return;
          speech.removeEventListener('message', heard);
          answer();
        };
        speech.addEventListener('message', heard);
        speech.postMessage({ measure: { lines: [line], settings, rounds: 1 } });
      });
      took.push(performance.now() - asked);
    }
    return took;
  }, figures.answerLines.slice(0, 40));
  // The run starts at the contest's first hour: day 18, 21:00:00.
  const contestStart = (18 * 24 + 21) * 3600;
  const contestSeconds = figures.end.contest - contestStart;
  if (process.env.REAL_CLOCK_TRACE) console.log(figures.trace.join('\n'));
  console.log(`machine load average: ${loadavg()[0].toFixed(1)} (figures grow with it)`);
  console.log(`Timed run of ${minutes} min (seed ${seed}) in the page on the real clock, sound ${soundState}` +
    `${pulse ? ' (a PulseAudio null sink)' : ' (no PulseAudio)'}; QSO number box at the end ` +
    `"${figures.qsoNumber}", log window lines ${figures.logged}`);
  console.log(`${figures.ended ? 'at the end' : 'after the time'}: contest clock ${contestSeconds} s, real time ` +
    `${figures.end.real.toFixed(3)} s since the run started: ${(figures.end.real - contestSeconds).toFixed(3)} s apart` +
    ' (goal: under 1 s)');
  console.log(lateness('incoming lines passed on after their planned start', figures.passedLate));
  console.log(lateness('answers\' first speech handed to the worklet after the planned start', figures.answerLate));
  console.log(lateness('  the band worker\'s word of it arriving on the page\'s thread', figures.answerHeardOf));
  console.log(lateness('  the speech worker done making the answer\'s line', figures.answerMade));
  console.log(lateness('  the speech worker making an answer\'s whole line (made again after the run)', making));
  console.log(lateness('the player\'s lines sent after the time they bear', figures.playerStamped));
  console.log(`longest stall of the page's event loop (a 20 ms timer): ${figures.longestStall.toFixed(1)} ms` +
    ` at ${figures.stallAt.toFixed(1)} s into the run`);
} finally {
  await browser.close();
  server.kill();
  pulse?.stop();
}
