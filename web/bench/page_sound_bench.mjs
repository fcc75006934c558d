// The page's sound, in Debian's Chromium (headless) on the local server:
//  - speed: seconds of speech made per second in the page's speech worker,
//    against the desktop's sound library (build/bin/page_sound_lines) on the
//    same planned lines in the same run, against at most 3x slower;
//  - Call CQ clicked to the first block of the station's speech handed to
//    the audio worklet (median over a playing page's CQs), against 50 ms,
//    and the same for the first CQ of fresh loads;
//  - Call CQ to the frame that paints its lines while the band plays and
//    speaks, against 16 ms;
//  - the bytes of the page before its first frame and of the sound's files,
//    fetched after it.
//   node web/bench/page_sound_bench.mjs build-web/page build/bin/page_sound_lines [loads]
import { execFileSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serve } from '../tests/browser.mjs';

const [folder, linesTool, loadsText = '7'] = process.argv.slice(2);
const loads = Number(loadsText);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kB = (bytes) => `${(bytes / 1024).toFixed(1)} kB`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const soundFile = (path) => /^\/(tovk-sound\.|espeak\/|offline-files\.json|service-worker\.js|js\/(speech-worker|band-worker|band-worklet)\.js)/.test(path);

const desktop = JSON.parse(execFileSync(linesTool, { encoding: 'utf8' }));
const { server, url } = await serve(folder);
const browser = await launchChromium(['--disable-frame-rate-limit', '--disable-gpu-vsync',
  '--autoplay-policy=no-user-gesture-required']);

// A fresh page whose speech has started and whose band plays.
async function playingPage(context, sizes = null) {
  const page = await context.newPage();
  const firstFrame = [];
  if (sizes) {
    page.on('response', async (response) => {
      const path = new URL(response.url()).pathname;
      const bytes = (await response.buffer().catch(() => Buffer.alloc(0))).length;
      sizes.set(path, { bytes, beforeFrame: firstFrame.length === 0 });
    });
  }
  await page.goto(`${url}?seed=1`);
  await page.waitForSelector('html[data-state="playable"]', { timeout: 10_000 });
  firstFrame.push(true);
  await page.waitForFunction(() => window.tovkSound.speechStarted || window.tovkSound.problem, { timeout: 30_000 });
  await page.click('#section-map');
  await page.waitForFunction(() => window.tovkSound.context?.state === 'running', { timeout: 10_000 });
  return page;
}

try {
  // Speed, in the worker of a playing page.
  const sizes = new Map();
  const context = await browser.createBrowserContext();
  const page = await playingPage(context, sizes);
  const pageSpeed = await page.evaluate((lines) => new Promise((answer) => {
    const { speech } = window.tovkSound;
    speech.addEventListener('message', ({ data }) => data.measured && answer(data.measured));
    speech.postMessage({ measure: { lines, settings: '30 2.7 100 80', rounds: 5 } });
  }), desktop.lines);

  // Call CQ to its frame while the band speaks: each CQ is answered or heard over.
  const frames = [];
  for (let round = 0; round < 30; ++round) {
    await sleep(250);
    frames.push(await page.evaluate(() => new Promise((done) => {
      const button = [...document.querySelectorAll('.button-group button')].find((b) => b.textContent === 'Call CQ');
      const clicked = performance.now();
      button.click();
      requestAnimationFrame(() => setTimeout(() => done(performance.now() - clicked), 0));
    })));
  }

  // Call CQ to the first speech handed to the worklet, CQ after CQ on the
  // playing page (a station answers about one CQ in two)...
  const steady = [];
  for (let cq = 0; cq < 40 && steady.length < 15; ++cq) {
    const taken = await page.evaluate(() => new Promise((done) => {
      const button = [...document.querySelectorAll('.button-group button')].find((b) => b.textContent === 'Call CQ');
      const clicked = performance.timeOrigin + performance.now();
      button.click();
      const wait = () => {
        if (window.tovkSound.speechHanded > clicked) done(window.tovkSound.speechHanded - clicked);
        else if (performance.timeOrigin + performance.now() > clicked + 2500) done(null);
        else setTimeout(wait, 1);
      };
      wait();
    }));
    if (taken !== null) steady.push(taken);
    await sleep(2000);
  }

  await context.close();

  // ...and the first CQ of a fresh load, its speech worker just started.
  const handed = [];
  for (let load = 0; load < loads; ++load) {
    const fresh = await browser.createBrowserContext();
    const cqPage = await playingPage(fresh);
    await sleep(300);
    handed.push(await cqPage.evaluate(() => new Promise((done) => {
      const button = [...document.querySelectorAll('.button-group button')].find((b) => b.textContent === 'Call CQ');
      const clicked = performance.timeOrigin + performance.now();
      button.click();
      const wait = () => (window.tovkSound.speechHanded > clicked ? done(window.tovkSound.speechHanded - clicked)
        : setTimeout(wait, 1));
      wait();
    })));
    await fresh.close();
  }

  console.log(`machine load average: ${loadavg()[0].toFixed(1)} (figures grow with it)`);
  console.log(`speech made per second: page worker ${pageSpeed.toFixed(1)} s, desktop ${desktop.desktopSpeed.toFixed(1)} s` +
    ` on the same ${desktop.lines.length} lines: the page ${(desktop.desktopSpeed / pageSpeed).toFixed(2)}x slower (goal: at most 3x)`);
  console.log(`Call CQ to the first speech handed to the worklet: ${median(steady).toFixed(1)} ms` +
    ` (median of ${steady.length} answers on a playing page, min ${Math.min(...steady).toFixed(1)},` +
    ` max ${Math.max(...steady).toFixed(1)}; goal 50 ms)`);
  console.log(`  the first CQ of a fresh load: ${median(handed).toFixed(1)} ms` +
    ` (median of ${loads} loads, min ${Math.min(...handed).toFixed(1)}, max ${Math.max(...handed).toFixed(1)})`);
  console.log(`Call CQ to the frame that paints its lines while the band speaks: ${median(frames).toFixed(2)} ms` +
    ` (median of 30, max ${Math.max(...frames).toFixed(1)}; goal 16 ms)`);
  let before = 0;
  for (const [path, { bytes, beforeFrame }] of sizes) if (beforeFrame && !soundFile(path)) before += bytes;
  console.log(`the page before its first frame: ${kB(before)} (${(before / (1.5 * 1024 * 1024)).toFixed(2)} of 1.5 MB)`);
  let soundBytes = 0;
  const soundFiles = ['tovk-sound.js', 'tovk-sound.wasm', 'js/speech-worker.js', 'js/band-worker.js', 'js/band-worklet.js',
    ...readdirSync(join(folder, 'espeak')).map((name) => `espeak/${name}`)];
  for (const name of soundFiles) {
    const bytes = statSync(join(folder, name)).size;
    soundBytes += bytes;
    console.log(`  ${name}: ${kB(bytes)}`);
  }
  console.log(`the sound's files, fetched after the first frame: ${kB(soundBytes)}` +
    ` (espeak-ng's licence included; loaded before the first frame: ` +
    `${[...sizes].filter(([path, { beforeFrame }]) => beforeFrame && soundFile(path)).length} of them)`);
} finally {
  await browser.close();
  server.kill();
}
