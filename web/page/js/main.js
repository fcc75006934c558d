// The page's start: the game compiled to WebAssembly, the station list and
// the files kept in this browser are loaded side by side; then the window is
// built from the game's tables, the game starts (with ?seed=N the game of
// that seed, as `tovk-term --seed N` plays it), and once the page is on the
// screen the game offers the recovery copy of a game that never quit and
// the sound's workers start loading. With ?seed=N&run=M a timed run of M
// minutes on the band of seed N starts at once, so two players can run the
// same band and compare.
import createGame from '../tovk.js';
import { FileBox } from './file-box.js';
import { GameCalls } from './game-calls.js';
import { MainWindow } from './main-window.js';
import { askYesNo, showMessage } from './modal-boxes.js';
import { SettingsDialog } from './settings-dialog.js';
import { PageSound } from './sound.js';
import { RunClock, askTimedRun } from './timed-run.js';
import { GameStorage, download } from './storage.js';
import { Views } from './views.js';

const gameFolder = '/tovk';
const pageStationList = '/page/TOVK.SS';
const refusedMessage = 'This browser does not let Tovk keep its files (settings, saved games and ' +
  'the copy that restores a game after a crash), perhaps in a private window or with its storage ' +
  'full. The game goes on; Save still downloads your game.';

// localStorage, or a stand-in that keeps nothing when the browser refuses
// even to show it (the refusal shows at the first write).
function browserStorage() {
  try {
    return window.localStorage;
  } catch {
    return {
      getItem: () => null,
      setItem: () => {
        throw new Error('no storage');
      },
      removeItem: () => {},
    };
  }
}

async function start() {
  const stationList = fetch('TOVK.SS').then((reply) => (reply.ok ? reply.arrayBuffer() : null), () => null);
  const page = {};
  const game = await createGame({
    page,
    // The module the page's head began compiling.
    instantiateWasm(imports, receive) {
      window.tovkWasm
        .then((compiled) => WebAssembly.instantiate(compiled, imports).then((made) => receive(made, compiled)))
        .catch(startFailed);
      return {};
    },
  });
  performance.mark('tovk-module');
  const fs = game.FS;

  const storage = new GameStorage(fs, gameFolder, browserStorage());
  storage.load();
  const list = await stationList;
  fs.mkdirTree('/page');
  if (list) fs.writeFile(pageStationList, new Uint8Array(list));
  game.ccall('tovk_create', null, ['string', 'string'], [gameFolder, pageStationList]);
  const tables = JSON.parse(game.ccall('tovk_tables', 'string'));
  performance.mark('tovk-created');

  let refusalShown = false;
  const fileBox = new FileBox(storage);
  const calls = new GameCalls(game, () => {
    mainWindow.flush();
    fileBox.offerDownload(storage.keep(), download);
    if (storage.refused && !refusalShown) {
      refusalShown = true;
      showMessage(refusedMessage);
    }
  });
  const mainWindow = new MainWindow(tables, calls);
  const runClock = new RunClock(calls);
  const views = new Views(tables);
  const sound = new PageSound(document.getElementById('sound-line'));
  window.tovkSound = sound; // for the tests and the benchmark
  // For the benchmark: the game's screen, whose calls it follows, and how
  // closely a timed run keeps time, read as the run's lines come.
  window.tovkScreen = page;
  window.tovkRunTiming = () => ({
    now: game._tovk_run_time_now(),
    planned: game._tovk_line_planned_start(),
    contest: game._tovk_contest_seconds(),
  });
  const settings = new SettingsDialog(tables, {
    isOwn: () => storage.has('TOVK.SS'),
    keep: (bytes) => storage.put('TOVK.SS', bytes),
    forget: () => storage.remove('TOVK.SS'),
  }, undefined, (picked) => sound.preview(picked));
  // The game's screen: the window draws, the boxes ask, the views show.
  Object.assign(page, {
    appendLine: (textWindow, text) => mainWindow.appendLine(textWindow, text),
    clearLines: (textWindow) => mainWindow.clearLines(textWindow),
    setFieldText: (field, text) => mainWindow.setFieldText(field, text),
    setBandBox: (band) => mainWindow.setBandBox(band),
    setQsoNumber: (text) => mainWindow.setQsoNumber(text),
    setButtonEnabled: (button, enabled) => mainWindow.setButtonEnabled(button, enabled),
    setCallButtonCaption: (caption) => mainWindow.setCallButtonCaption(caption),
    setStatusPanel: (panel, text) => mainWindow.setStatusPanel(panel, text),
    setTimerEnabled: (enabled) => mainWindow.setTimerEnabled(enabled),
    showNotebookPage: (notebookPage) => mainWindow.showNotebookPage(notebookPage),
    paintSectionCell: (section, colour) => mainWindow.paintSectionCell(section, colour),
    paintAreaBox: (area, colour) => mainWindow.paintAreaBox(area, colour),
    dockSectionPanel: (right) => mainWindow.dockSectionPanel(right),
    showLook: (look) => mainWindow.showLook(look),
    moveFocus: (forward) => mainWindow.moveFocus(forward),
    endProgram: () => mainWindow.endProgram(),
    // The boxes show the windows' newest lines before they open.
    showMessage: (text) => (mainWindow.flush(), showMessage(text)),
    askYesNo: (question) => (mainWindow.flush(), askYesNo(question)),
    chooseFile: (request) => (mainWindow.flush(), fileBox.choose(request)),
    runSettingsDialog: (settingsPage, values) => (mainWindow.flush(), settings.run(settingsPage, values)),
    showResults: (summary) => views.showResults(summary),
    askTimedRun: (offer) => (mainWindow.flush(), askTimedRun(offer)),
    showTimedRun: (running) => runClock.show(running),
    showHelp: (topic) => views.showHelp(topic),
    showKeyList: () => views.showKeyList(),
    showAbout: () => views.showAbout(),
    replaceIncomingLine: (place, text) => mainWindow.replaceIncomingLine(place, text),
    showSound: (on, monitor, settings) => sound.showSound(on, monitor, settings),
    seedSound: (seed) => sound.seedSound(seed),
    hear: (line) => sound.hear(line),
    prepareLine: (id, line) => sound.prepareLine(id, line),
    playLine: (id) => sound.playLine(id),
    forgetLine: (id) => sound.forgetLine(id),
    transmit: (line) => sound.transmit(line),
  });

  const address = new URLSearchParams(location.search);
  const seed = address.get('seed') ?? '';
  const runMinutes = Number(address.get('run'));
  performance.mark('tovk-built');
  await calls.call('tovk_start', null, ['string'], [seed]);
  performance.mark('tovk-started');
  const frame = document.getElementById('window');
  frame.classList.remove('starting');
  frame.removeAttribute('aria-busy');
  // The question about the recovery copy waits until the game is painted.
  await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
  performance.mark('tovk-playable');
  document.documentElement.dataset.state = 'playable';
  // The sound's files load now, after the first frame, and the page is kept
  // for playing offline.
  sound.prepare();
  navigator.serviceWorker?.register('service-worker.js').catch(() => {});
  await calls.call('tovk_offer_recovery', null);
  if (Number.isInteger(runMinutes) && runMinutes >= 5 && runMinutes <= 120)
    await calls.call('tovk_timed_run', null, ['number', 'string'], [runMinutes, seed]);
}

function startFailed(error) {
  document.documentElement.dataset.state = 'failed';
  showMessage(`Tovk could not start in this browser: ${error?.message ?? error}`);
}

start().catch(startFailed);
