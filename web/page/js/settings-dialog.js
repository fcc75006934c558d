// The settings dialog: its pages "Time out", "My station", "Colours",
// "Misc", "Sound" and "Band" and its "Fonts" menu. The game waits for it; it answers with the
// changes the player made, one line each (see web/wasm/settings_answer.h):
// the items, check boxes, colours, fonts and the Sound page as they were
// picked, then, on OK, the timeout and the own station. The Sound page's
// changes are heard at once, while the dialog is still open. Only "Time out" has Cancel; Esc
// closes the dialog on any page, keeping what was picked.
import { cssColour, gameColour, isDark } from './colours.js';
import { openDialog } from './modal-boxes.js';
import { element, group } from './elements.js';

// The settings dialog's pages and settings come from the game's settings
// table (`tables.settingsPages`, `tables.settings`).
const miscPage = 3;

// The Fonts menu: its entries and the text window each sets (the game's
// numbers: Incoming 0, Log 1, Outgoing 2).
const fontEntries = [['Incoming window', 0], ['Outgoing window', 2], ['Log', 1]];
const fontFaces = ['Courier New', 'Liberation Mono', 'DejaVu Sans Mono', 'Consolas', 'Lucida Console',
  'Arial', 'Liberation Sans', 'Times New Roman'];

function labelled(caption, control) {
  return element('label', {}, caption, control);
}

// A pair of items from a choice of the table; picking one answers with the
// setting's word and the item's value.
function radioPair(row, chosen, changes) {
  const box = group(row.caption);
  box.setAttribute('role', 'radiogroup');
  box.setAttribute('aria-label', row.caption);
  row.choices.forEach(({ caption, value }, index) => {
    const radio = element('input', { type: 'radio', name: row.word, checked: index === chosen });
    radio.setAttribute('aria-label', `${row.caption} ${caption}`);
    radio.addEventListener('change', () => radio.checked && changes.push(`${row.word} ${value}`));
    box.append(element('label', {}, radio, ` ${caption} `));
  });
  return box;
}

// A number box of the table, with what was typed before if any.
function numberBox(row, typed) {
  const box = element('input', { type: 'number', min: row.minimum, max: row.maximum, value: typed ?? row.start });
  box.setAttribute('aria-label', row.caption);
  return box;
}

export class SettingsDialog {
  // `stationList`: where the player's own TOVK.SS is kept (see StationList).
  // `tables`: the game's tables, with the settings table.
  // `hearSound(sound)`: plays the Sound page's settings as they are picked.
  constructor(tables, stationList, chooseColour = pickColour, hearSound = () => {}) {
    this.pageNames = tables.settingsPages;
    this.rows = Object.fromEntries(tables.settings.map((row) => [row.name, row]));
    this.hearSound = hearSound;
    this.stationList = stationList;
    this.chooseColour = chooseColour;
    // What was typed before the dialog went to choose the saved-game file.
    this.draft = null;
  }

  // `settings`: the values the dialog opens with (the game's SettingsJson).
  run(pageIndex, settings) {
    const draft = this.draft;
    this.draft = null;
    const changes = [];
    return openDialog({
      title: 'Settings',
      className: 'settings',
      fill: (box, answer) => {
        const finish = (extra = []) => answer([...changes, ...extra].join('\n'));
        const pages = this.buildPages(settings, draft, changes, (typed) => {
          this.draft = typed;
          finish(['choose-saved-game']);
        });
        const tabs = element('div', { className: 'tabs' });
        tabs.setAttribute('role', 'tablist');
        const cancel = element('button', { type: 'button', textContent: 'Cancel' });
        const show = (index) => {
          pages.pages.forEach((page, i) => {
            page.hidden = i !== index;
            tabs.children[i].setAttribute('aria-selected', String(i === index));
          });
          cancel.style.visibility = index === 0 ? 'visible' : 'hidden';
        };
        this.pageNames.forEach((name, index) => {
          const tab = element('button', { type: 'button', textContent: name });
          tab.setAttribute('role', 'tab');
          tab.addEventListener('click', () => show(index));
          tabs.append(tab);
        });
        const ok = element('button', { type: 'button', textContent: 'OK' });
        ok.addEventListener('click', () => finish(pages.confirmed()));
        cancel.addEventListener('click', () => finish());
        box.append(this.fontsMenu(settings, changes), tabs,
          element('div', { className: 'body' }, ...pages.pages),
          element('div', { className: 'buttons end' }, ok, cancel));
        show(draft?.page ?? pageIndex);
        // Esc: the changes picked so far stay.
        box.addEventListener('cancel', () => this.draft === null && finish(), { capture: true });
        return '';
      },
    });
  }

  buildPages(settings, draft, changes, chooseSavedGame) {
    const row = this.rows;
    const hours = numberBox(row.Hours, draft?.hours);
    const minutes = numberBox(row.Minutes, draft?.minutes);
    const timeOut = element('div', { className: 'page' },
      group('Set Time Out', element('div', { className: 'grid' },
        labelled(row.Hours.caption, hours), element('span'), element('span'),
        labelled(row.Minutes.caption, minutes))));

    const callsign = element('input', { type: 'text', value: draft?.callsign ?? settings.callsign });
    callsign.setAttribute('aria-label', row.MyCallsign.caption);
    callsign.addEventListener('input', () => {
      callsign.value = callsign.value.toUpperCase();
    });
    const check = element('input', { type: 'text', value: draft?.check ?? settings.check });
    check.setAttribute('aria-label', row.MyCheck.caption);
    const myStation = element('div', { className: 'page' },
      group(row.MyCallsign.caption, callsign), group(row.MyCheck.caption, check),
      radioPair(row.Power, settings.highPower ? 1 : 0, changes));

    const colours = element('div', { className: 'page colours' });
    for (const { kind, colour: item, caption, hint, column, row: line } of Object.values(row)) {
      if (kind !== 'colour') continue;
      const label = element('button', { type: 'button', textContent: caption, title: hint });
      label.setAttribute('aria-label', `${caption} colour`);
      label.style.gridColumn = String(column + 1);
      label.style.gridRow = String(line + 1);
      const paint = (css) => {
        label.style.background = css;
        label.style.color = isDark(css) ? 'white' : 'black';
      };
      paint(cssColour(settings.colours[item]));
      label.addEventListener('click', async () => {
        const chosen = await this.chooseColour(cssColour(settings.colours[item]));
        if (!chosen) return;
        changes.push(`colour ${item} ${gameColour(chosen)}`);
        paint(chosen);
      });
      colours.append(label);
    }

    const file = row.SavedGameFile;
    const savedGame = element('input', { type: 'text', readOnly: true, value: settings.savedGameFile,
      title: file.hint });
    savedGame.setAttribute('aria-label', file.caption);
    const typed = () => ({ page: 3, hours: hours.value, minutes: minutes.value,
      callsign: callsign.value, check: check.value });
    savedGame.addEventListener('click', () => chooseSavedGame(typed()));
    savedGame.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        chooseSavedGame(typed());
      }
    });
    const checks = element('div', { className: 'checks' });
    // The values the game sends, by the check box's name in the table.
    const ticked = { AutoDetect: settings.autoDetect, AutoClear: settings.autoClear, LogAssist: settings.assist,
      SilentMode: settings.silentMode, AutoSave: settings.autoSave };
    for (const { kind, page, shown, name, word, caption, hint } of Object.values(row)) {
      if (kind !== 'check' || page !== miscPage || !shown) continue;
      const box = element('input', { type: 'checkbox', checked: ticked[name], title: hint });
      box.addEventListener('change', () => changes.push(`${word} ${box.checked ? 1 : 0}`));
      checks.append(element('label', { title: hint }, box, ` ${caption}`));
    }
    const misc = element('div', { className: 'page misc' },
      element('div', {}, group(file.caption, savedGame),
        radioPair(row.SectionDisplay, settings.sectionMapRight ? 1 : 0, changes)),
      checks, this.stationListGroup());

    return {
      pages: [timeOut, myStation, colours, misc, this.soundPage(settings.sound, changes),
        this.bandPage(settings, changes)],
      confirmed: () => [`timeout ${Number(hours.value) || 0} ${Number(minutes.value) || 0}`,
        `station ${callsign.value}\t${check.value}`],
    };
  }

  // Sound on, volume, noise, filter, speech rate, copy by ear and monitor:
  // each change answers with the whole page, and is heard at once.
  soundPage(start, changes) {
    const row = this.rows;
    const sound = { ...start };
    const changed = () => {
      const on = (value) => (value ? 1 : 0);
      changes.push(`sound ${on(sound.on)} ${sound.volume} ${sound.noise} ${sound.filter} ${sound.speechRate} ` +
        `${on(sound.copyByEar)} ${on(sound.monitor)}`);
      this.hearSound({ ...sound });
    };
    const check = (name, key) => {
      const box = element('input', { type: 'checkbox', checked: sound[key], title: row[name].hint });
      box.addEventListener('change', () => {
        sound[key] = box.checked;
        changed();
      });
      return element('label', { title: row[name].hint }, box, ` ${row[name].caption}`);
    };
    const number = (name, key, type) => {
      const { caption, hint, minimum, maximum, step } = row[name];
      const box = element('input', { type, min: minimum, max: maximum, step, value: sound[key], title: hint });
      box.setAttribute('aria-label', caption);
      box.addEventListener('change', () => {
        const value = Number(box.value);
        if (!Number.isInteger(value) || value < minimum || value > maximum) return;
        sound[key] = value;
        changed();
      });
      return labelled(`${caption} `, box);
    };
    const filter = group(row.Filter.caption);
    filter.setAttribute('role', 'radiogroup');
    filter.setAttribute('aria-label', row.Filter.caption);
    for (const { caption, value } of row.Filter.choices) {
      const radio = element('input', { type: 'radio', name: 'filter', checked: value === sound.filter });
      radio.setAttribute('aria-label', `${row.Filter.caption} ${caption}`);
      radio.addEventListener('change', () => {
        if (!radio.checked) return;
        sound.filter = value;
        changed();
      });
      filter.append(element('label', {}, radio, ` ${caption} `));
    }
    return element('div', { className: 'page sound' },
      element('div', { className: 'checks' }, check('SoundOn', 'on')),
      number('Volume', 'volume', 'range'), number('NoiseLevel', 'noise', 'range'), filter,
      number('SpeechRate', 'speechRate', 'number'),
      element('div', { className: 'checks' }, check('CopyByEar', 'copyByEar'), check('Monitor', 'monitor')));
  }

  // The band: the difficulty, the callers of a pile-up and whether Enter asks
  // for one missing part alone; each answers with its word in the table.
  bandPage(settings, changes) {
    const { Difficulty: level, Callers: callers, AskOnePart: ask } = this.rows;
    const choose = element('select', { title: level.hint });
    choose.setAttribute('aria-label', level.caption);
    level.choices.forEach(({ caption, value }, index) =>
      choose.append(element('option', { value, textContent: caption, selected: index === settings.difficulty })));
    choose.addEventListener('change', () => changes.push(`${level.word} ${choose.value}`));
    const count = numberBox(callers, settings.callers);
    count.title = callers.hint;
    count.addEventListener('change', () => changes.push(`${callers.word} ${count.value}`));
    const box = element('input', { type: 'checkbox', checked: settings.askOnePart, title: ask.hint });
    box.addEventListener('change', () => changes.push(`${ask.word} ${box.checked ? 1 : 0}`));
    return element('div', { className: 'page band' },
      labelled(`${level.caption} `, choose), labelled(`${callers.caption} `, count),
      element('label', { title: ask.hint }, box, ` ${ask.caption}`));
  }

  // The player's own station list: kept in the browser, played from the
  // next time the page is opened; the page's own one comes back on request.
  stationListGroup() {
    const said = element('p', { className: 'note' });
    const upload = element('input', { type: 'file', accept: '.ss,.SS' });
    upload.setAttribute('aria-label', 'Load your own TOVK.SS');
    const forget = element('button', { type: 'button', textContent: "Use the page's own" });
    const show = () => {
      const own = this.stationList.isOwn();
      said.textContent = own ? 'Your own TOVK.SS is kept; it plays from the next time the page is opened.'
        : "The page's own TOVK.SS.";
      forget.hidden = !own;
    };
    upload.addEventListener('change', async () => {
      if (upload.files[0]) this.stationList.keep(new Uint8Array(await upload.files[0].arrayBuffer()));
      show();
    });
    forget.addEventListener('click', () => {
      this.stationList.forget();
      show();
    });
    show();
    const box = group('Station list', element('label', {}, 'Load your own TOVK.SS ', upload), forget, said);
    box.style.gridColumn = '1 / 3';
    return box;
  }

  fontsMenu(settings, changes) {
    const list = element('div', { className: 'menu-list', hidden: true, role: 'menu' });
    const title = element('button', { type: 'button', className: 'menu-title', textContent: 'Fonts' });
    title.setAttribute('aria-haspopup', 'menu');
    title.addEventListener('click', () => {
      list.hidden = !list.hidden;
    });
    for (const [caption, textWindow] of fontEntries) {
      const entry = element('button', { type: 'button', textContent: caption });
      entry.setAttribute('role', 'menuitem');
      entry.addEventListener('click', async () => {
        list.hidden = true;
        const font = await chooseFont(caption, settings.fonts[textWindow]);
        if (!font) return;
        settings.fonts[textWindow] = font;
        const flags = [font.bold, font.italic, font.underline, font.strikeOut].map((on) => (on ? 1 : 0));
        changes.push(`font ${textWindow} ${font.height} ${flags.join(' ')} ${font.name}`);
      });
      list.append(entry);
    }
    return element('div', { className: 'menu-bar' }, element('div', { className: 'menu' }, title, list));
  }
}

// The browser's colour picker; resolves with '#rrggbb' or null.
function pickColour(start) {
  return new Promise((resolve) => {
    const picker = element('input', { type: 'color', value: start });
    picker.addEventListener('change', () => resolve(picker.value));
    picker.addEventListener('cancel', () => resolve(null));
    picker.click();
  });
}

// A small font box: face, size in pixels and style.
function chooseFont(caption, font) {
  return openDialog({
    title: `Font: ${caption}`,
    className: 'settings',
    fill(box, answer) {
      const face = element('select');
      for (const name of new Set([font.name, ...fontFaces])) face.append(new Option(name, name, false, name === font.name));
      const size = element('input', { type: 'number', min: 6, max: 72,
        value: font.height < 0 ? -font.height : Math.max(1, Math.floor((font.height * 4) / 5)) });
      const styles = ['bold', 'italic', 'underline', 'strikeOut'].map((style) =>
        element('input', { type: 'checkbox', checked: font[style] }));
      const ok = element('button', { type: 'button', textContent: 'OK' });
      ok.addEventListener('click', () => answer({ ...font, name: face.value,
        height: -Math.max(6, Math.min(72, Number(size.value) || 13)),
        bold: styles[0].checked, italic: styles[1].checked,
        underline: styles[2].checked, strikeOut: styles[3].checked }));
      const cancel = element('button', { type: 'button', textContent: 'Cancel' });
      cancel.addEventListener('click', () => answer(null));
      box.append(element('div', { className: 'body font-form' },
        'Font', face, 'Size', size,
        ...['Bold', 'Italic', 'Underline', 'Strikeout'].flatMap((name, i) => [name, styles[i]])),
      element('div', { className: 'buttons end' }, ok, cancel));
      return null;
    },
  });
}
