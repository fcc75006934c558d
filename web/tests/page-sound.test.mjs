// The page's sound in headless Chromium: played for real into a PulseAudio
// server of the test's own and recorded from its sink, the band noise plays
// from the first click, a station's answer rises above it, a transmission of
// the player's cuts it off and Sound off (F12) silences the sink. Copied by
// ear, the contact's lines are "(heard)" until it is logged and the results
// show the log check. Speech files that fail to load: the game goes on and
// one line says why. Once loaded, the page and its sound play with the
// server gone. In a timed run a station's line is made ready before its time.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openSite } from './browser.mjs';
import { aria, contactByHand, idle, linesOf, play, press } from './page-driver.mjs';
import { loudness, pulseAvailable, sampleRate, startPulse } from './pulse-server.mjs';

const pageFolder = process.env.TOVK_PAGE_DIR;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const samplesIn = (ms) => Math.round((ms / 1000) * sampleRate);

let pulse;
let site;
before(async () => {
  if (pulseAvailable()) pulse = await startPulse();
  site = await openSite(pageFolder, pulse ? { env: pulse.env, sound: true } : {});
});
after(async () => {
  await site?.close();
  pulse?.stop();
});

// The loudest tenth of a second of [from, to).
function loudest(samples, from, to) {
  let most = 0;
  for (let at = from; at < to; at += samplesIn(100)) most = Math.max(most, loudness(samples, at, at + samplesIn(100)));
  return most;
}

// Waits until the band worker has handed speech to the worklet after `time`.
async function speechHandedAfter(page, time) {
  await page.waitForFunction((since) => window.tovkSound.speechHanded > since, { timeout: 10_000 }, time);
}

test('the band plays, a station speaks over it, a transmission cuts it off, Sound off silences it', { skip: !pulseAvailable() }, async () => {
  const page = await site.open('?seed=1');
  // Until a click or key the sound line says that one starts the sound,
  // unless the browser already lets the page play (headless Chromium may).
  await page.waitForFunction(() => window.tovkSound.context
    || document.querySelector('#sound-line').textContent === 'A click or a key starts the sound.', { timeout: 10_000 });
  await page.waitForFunction(() => window.tovkSound.speechStarted || window.tovkSound.problem, { timeout: 30_000 });
  const recording = pulse.record();
  await sleep(300);
  // A click anywhere starts the band; the hint goes.
  await page.click('#section-map');
  while (recording.take().samples.length < samplesIn(1500)) await sleep(100);
  assert.equal(await page.$eval('#sound-line', (line) => line.textContent), '');
  const firstCq = Date.now();
  await press(page, 'Call CQ');
  await speechHandedAfter(page, firstCq);
  await sleep(1000);
  // The second CQ is answered at length; Repeat cuts the answer off.
  const secondCq = Date.now();
  await press(page, 'Call CQ');
  await speechHandedAfter(page, secondCq);
  await sleep(500);
  await press(page, 'Repeat');
  const repeat = await page.evaluate(() => window.tovkSound.cutAt);
  await sleep(1300);
  const off = Date.now();
  await page.keyboard.press('F12');
  await idle(page);
  await sleep(1500);

  const { samples, at } = recording.take();
  const bed = loudness(samples, at(firstCq) - samplesIn(1000), at(firstCq));
  assert.ok(bed > 30, `band noise before anything is said (${bed})`);
  const answer = loudest(samples, at(firstCq), at(secondCq));
  assert.ok(answer > 3 * bed, `speech (${answer}) over the noise (${bed})`);
  const beforeCut = loudest(samples, at(repeat) - samplesIn(400), at(repeat));
  const afterCut = loudest(samples, at(repeat) + samplesIn(300), at(repeat) + samplesIn(1200));
  assert.ok(beforeCut > 3 * bed, `the answer under way (${beforeCut}) before Repeat`);
  assert.ok(afterCut < 2 * bed, `only the noise (${afterCut}, bed ${bed}) after Repeat`);
  const silent = loudest(samples, at(off) + samplesIn(700), at(off) + samplesIn(1400));
  assert.ok(silent < 5, `the sink silent after Sound off (${silent})`);
  assert.deepEqual(site.consoleErrors, []);
  await page.close();
});

test('copied by ear, the lines are "(heard)" until the contact is logged, and the results check the log', async () => {
  const page = await site.open('?seed=1');
  await press(page, 'Settings');
  const settings = await page.waitForSelector(aria('Settings', 'dialog'));
  await (await settings.waitForSelector(aria('Sound', 'tab'))).click();
  await (await settings.waitForSelector(aria('Copy by ear', 'checkbox'))).click();
  await (await settings.waitForSelector(aria('OK', 'button'))).click();
  await idle(page);
  await play(page, contactByHand.slice(0, -1));
  assert.deepEqual(await linesOf(page, 'Incoming'), ['FREQUENCY IS IN USE OM', '(heard)', '(heard)',
    '*** No response', '*** No response', '(heard)', '(heard)', '(heard)']);
  // Sent Msg does not fill in the check the station sent: the field holds what was typed.
  assert.equal(await page.$eval(aria('Check', 'textbox'), (box) => box.value), '56');
  await play(page, contactByHand.slice(-1));
  assert.deepEqual(await linesOf(page, 'Incoming'), ['FREQUENCY IS IN USE OM',
    'Q1AAA UR 1@$!@$%&* Check!@$%&*!@$%&*', 'QSL?', '*** No response', '*** No response',
    'Q1AAA UR 1 B K3OM Check 35!@$%&*', 'Q1AAA UR 1 B AK3VLB Check 35 MDC', '73 CUL']);
  await press(page, 'Game');
  await (await page.waitForSelector(aria('Results...', 'menuitem'))).click();
  const results = await page.waitForSelector(aria('Results', 'dialog'));
  assert.equal(await results.$eval('.log-check', (check) => check.textContent), [
    'Log check: 1 contacts copied by ear, 0 correct, accuracy 40%', 'Checked score 0 (claimed 2)',
    'Claimed 1 contacts, 1 sections; checked 0 contacts, 0 sections',
    'Removed: busted calls 1, incorrect exchanges 0, duplicates 0',
    'Penalties 1: one contact for each busted call (QSO 1)',
    'QSO 1 busted call AK3VLB, right K3OM', 'QSO 1 wrong check 56, right 35',
    'QSO 1 wrong section MDC, right WPA'].join('\n'));
  await page.close();
});

test('speech files that fail to load: the game goes on silent and one line says why', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'tovk-page-'));
  cpSync(pageFolder, folder, { recursive: true });
  rmSync(join(folder, 'espeak', 'espeak-en.data'));
  const broken = await openSite(folder);
  try {
    const page = await broken.open('?seed=1');
    const why = 'No sound: the speech file espeak-en.data could not be loaded (404)';
    await page.waitForFunction((text) => document.querySelector('#sound-line').textContent === text, {}, why);
    await press(page, 'Call CQ');
    await press(page, 'Call CQ');
    assert.deepEqual(await linesOf(page, 'Outgoing'), ['Tovk de Q1AAA SS', 'Tovk de Q1AAA SS']);
    assert.equal(await page.$eval('#sound-line', (line) => line.textContent), why);
    assert.equal(await page.$('dialog[open]'), null);
    await page.close();
  } finally {
    await broken.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('once loaded, the page and its sound play with the server gone', async () => {
  const offline = await openSite(pageFolder);
  try {
    const page = await offline.open('?seed=1');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null && window.tovkSound.speechStarted,
      { timeout: 30_000 });
    offline.stopServing();
    await page.reload();
    await page.waitForSelector('html[data-state="playable"]');
    await page.waitForFunction(() => window.tovkSound.speechStarted || window.tovkSound.problem, { timeout: 30_000 });
    assert.equal(await page.evaluate(() => window.tovkSound.problem), '');
    await page.click('#section-map');
    const clicked = await page.evaluate(() => performance.timeOrigin + performance.now());
    await press(page, 'Call CQ');
    await speechHandedAfter(page, clicked);
    assert.deepEqual(await linesOf(page, 'Incoming'), ['FREQUENCY IS IN USE OM']);
    await page.close();
  } finally {
    await offline.close();
  }
});

test('in a timed run a station\'s line is made ready while it waits for its time, then heard', async () => {
  const page = await site.open('?seed=1&run=5');
  await page.waitForFunction(() => window.tovkSound.speechStarted || window.tovkSound.problem, { timeout: 30_000 });
  await page.click('#section-map');
  const clicked = await page.evaluate(() => performance.timeOrigin + performance.now());
  await press(page, 'Call CQ');
  // Made ready while the CQ goes out, the busy station's line is heard after it.
  await page.waitForFunction(() => window.tovkSound.ready.size > 0, { timeout: 10_000 });
  await speechHandedAfter(page, clicked);
  await page.waitForFunction(() => window.tovkSound.ready.size === 0, { timeout: 10_000 });
  assert.deepEqual(await linesOf(page, 'Incoming'), ['FREQUENCY IS IN USE OM']);
  assert.deepEqual(site.consoleErrors, []);
  await page.close();
});
