// The steps the page's browser tests share: buttons pressed by the game's
// frames, pictures and trace read from the page, and the same run repeated
// natively to compare with (see browser_test.js).
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const { decodePng } = require('./png.js');

const Keys = { up: '\uE013', down: '\uE015', left: '\uE012', right: '\uE014', cross: 'z', circle: 'x', r: 'w',
  triangle: 's', continue: 'k', pace: 'p', wordLine: 't', hint: 'h' };

// Waits until the game has run `count` more frames: every step below is
// timed in the game's frames, so a busy machine's slow frames never merge
// two presses into one read nor drop one.
async function frames(browser, count) {
  const from = await browser.run('return Lexitura.status().lastFrame');
  await browser.waitFor(`return Lexitura.status().lastFrame >= ${from + count}`, `${count} frames`);
}

// Input sources keep what they hold from one call to the next.
const key = (browser, type, name) =>
  browser.actions([{ type: 'key', id: 'keyboard', actions: [{ type, value: Keys[name] }] }]);

// The game's button each key of the tests stands for.
const KeyButtons = { up: 'UP', down: 'DOWN', left: 'LEFT', right: 'RIGHT', cross: 'CROSS', circle: 'CIRCLE', r: 'R',
  triangle: 'TRIANGLE', continue: 'CONTINUE', pace: 'PACE', wordLine: 'WORDLINE', hint: 'HINT' };

// Waits until the game has read the key `name` down and then up again (or
// only down, or only up) since change number `from` of the recorded run.
async function keyRead(browser, name, from, ...states) {
  await buttonRead(browser, KeyButtons[name], from, ...states);
}
// The same for a button of the game by its name ("CROSS").
async function buttonRead(browser, button, from, ...states) {
  await browser.waitFor(`const s = Lexitura.status(); const mask = s.buttons['${button}'];
    const wanted = ${JSON.stringify(states)}; let next = 0;
    for (const [, held] of s.heldChanges.slice(${from}))
      if (next < wanted.length && ((held & mask) !== 0) === wanted[next]) next += 1;
    return next === wanted.length;`, `the game to read ${button}`);
}
const changesSoFar = (browser) => browser.run('return Lexitura.status().heldChanges.length;');

// Presses each key in turn: down and up in one call (the page keeps a press
// shorter than a frame for the next one), never long enough to repeat, and
// the next only once the game has read this one down and up: a browser on a
// busy machine may hand over a burst of key events late, and a key pressed
// twice would then reach the game once.
async function press(browser, ...names) {
  for (const name of names) {
    const from = await changesSoFar(browser);
    await browser.actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: Keys[name] },
      { type: 'pause', duration: 20 }, { type: 'keyUp', value: Keys[name] }] }]);
    await keyRead(browser, name, from, true, false);
    await frames(browser, 2);
  }
}

// Types the letters on the open word line, each once the game has read the one before.
async function type(browser, letters) {
  for (const letter of letters) {
    const from = await browser.run('return Lexitura.status().deskReads.length');
    await browser.actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: letter },
      { type: 'keyUp', value: letter }] }]);
    await browser.waitFor(`return Lexitura.status().deskReads.length > ${from}`, `the game to read ${letter}`);
  }
}

// A finger (or the mouse) taps the picture at (px, py) of its own pixels
// (where Lexitura.surfaceAt finds them), and the game reads the press and
// the release.
async function tapPicture(browser, px, py, pointerType = 'touch') {
  const [x, y, reads] = await browser.run(`const r = document.getElementById('screen').getBoundingClientRect();
    return [Math.round(r.x + (${px} + 0.5) * r.width / 480), Math.round(r.y + (${py} + 0.5) * r.height / 272),
      Lexitura.status().deskReads.length];`);
  // A picture smaller than its pixels (a phone upright) puts a whole CSS
  // pixel's point within one of them.
  const found = await browser.run(`const s = Lexitura.surfaceAt(${x}, ${y}); return [s.surface, s.x, s.y];`);
  assert.ok(found[0] === 'screen' && Math.abs(found[1] - px) <= 1 && Math.abs(found[2] - py) <= 1,
    `the page finds another place of the picture under the finger: ${found}, not ${px},${py}`);
  await browser.actions([{ type: 'pointer', id: pointerType === 'touch' ? 'finger' : 'mouse', parameters: { pointerType },
    actions: [{ type: 'pointerMove', x, y, duration: 0 }, { type: 'pointerDown', button: 0 },
      { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }]);
  await browser.waitFor(`return Lexitura.status().deskReads.slice(${reads})
    .reduce((sum, read) => sum + read[3], 0) >= 2`, 'the game to read the tap');
}

// Holds a key while another is pressed and let go.
async function chord(browser, held, pressed) {
  let from = await changesSoFar(browser);
  await key(browser, 'keyDown', held);
  await keyRead(browser, held, from, true);
  await frames(browser, 2);
  await press(browser, pressed);
  from = await changesSoFar(browser);
  await key(browser, 'keyUp', held);
  await keyRead(browser, held, from, false);
  await frames(browser, 2);
}

// A touch button by its game button's name ("CROSS") or the page's action ("menu").
const touchButton = (name) => (/^[A-Z]+$/.test(name) ? `#pad [data-button="${name}"]` : `#pad [data-action="${name}"]`);
const centre = async (browser, name) => browser.run(`const r = document.querySelector('${touchButton(name)}')
  .getBoundingClientRect(); return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];`);

// One finger taps each touch button in turn, each held for a few frames.
async function tap(browser, ...names) {
  for (const name of names) {
    const [x, y] = await centre(browser, name);
    const from = await changesSoFar(browser);
    await browser.actions([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: [
      { type: 'pointerMove', x, y, duration: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 },
      { type: 'pointerUp', button: 0 }] }]);
    // A button of the game is read down and up; the page's own (the
    // drawer, the menu) act at once.
    if (/^[A-Z]+$/.test(name)) await buttonRead(browser, name, from, true, false);
    await frames(browser, 2);
  }
}

// Two fingers: one holds the first touch button while the other taps the
// second. A driver lifts a finger only within the call that put it down, so
// the whole chord is one call, tick by tick (each tick as long as its
// longest pause).
async function touchChord(browser, held, tapped) {
  const [hx, hy] = await centre(browser, held);
  const [tx, ty] = await centre(browser, tapped);
  const wait = (ms) => ({ type: 'pause', duration: ms });
  const move = (x, y) => ({ type: 'pointerMove', x, y, duration: 0 });
  const down = { type: 'pointerDown', button: 0 };
  const up = { type: 'pointerUp', button: 0 };
  await browser.actions([
    { type: 'pointer', id: 'thumb1', parameters: { pointerType: 'touch' },
      actions: [move(hx, hy), down, wait(80), wait(0), wait(0), wait(60), wait(0), wait(60), up] },
    { type: 'pointer', id: 'thumb2', parameters: { pointerType: 'touch' },
      actions: [wait(0), wait(0), wait(80), move(tx, ty), down, wait(60), up, wait(60), wait(0)] }]);
  await frames(browser, 4);
}

const status = (browser) => browser.run('return Lexitura.status()');

// Waits until the game has run `frames` frames past the latest button change.
async function settle(browser, frames = 12) {
  await browser.waitFor(`const s = Lexitura.status();
    const last = s.heldChanges.length ? s.heldChanges[s.heldChanges.length - 1][0] : 0;
    return s.lastFrame >= last + ${frames} && s.lastFrame >= ${frames};`, 'the game to settle');
}

// The canvas as the page shows it (the game's, or the companion panel's),
// with the frame whose picture it is.
async function capture(browser, name, panel = false) {
  const shot = await browser.run(`const canvas = document.getElementById('${panel ? 'panel' : 'screen'}');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = ''; for (let i = 0; i < pixels.length; i += 8192)
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + 8192));
    const s = Lexitura.status();
    return { frame: ${panel ? 's.panelFrame' : 's.pictureFrame'}, pixels: btoa(text) };`);
  if (shot.frame < 0) throw new Error(`${name}: the page shows no such picture`);
  return { name, frame: shot.frame, panel, pixels: Buffer.from(shot.pixels, 'base64') };
}

// The trace so far and the run's buttons, read at one moment.
async function runSoFar(browser) {
  return browser.run(`const parts = Lexitura.traceBytes(); let text = '';
    for (const part of parts) for (let i = 0; i < part.length; i += 8192)
      text += String.fromCharCode.apply(null, part.subarray(i, i + 8192));
    return { trace: btoa(text), status: Lexitura.status() };`).then((run) => ({
    trace: Buffer.from(run.trace, 'base64'), status: run.status }));
}

// The recorded run again, natively: the same buttons from the same frames,
// a picture of each captured frame; gives the trace and the pictures.
// With `kept`, the run has a state folder, starting with that kept game
// unless it is empty. With `meanings` (the page's site folder), the run
// reads the word meanings from the tables the page fetched.
function replay(work, nativeDir, name, run, captures, language, kept, meanings) {
  const dir = path.join(work, name);
  fs.mkdirSync(path.join(dir, 'game'), { recursive: true });
  for (const part of ['sys', 'img'])
    fs.cpSync(path.join(nativeDir, part), path.join(dir, 'game', part), { recursive: true });
  fs.writeFileSync(path.join(dir, 'game/sys/lang.cfg'), String(language));
  const state = kept === undefined ? [] : ['--state-dir', 'state'];
  if (kept !== undefined) {
    fs.mkdirSync(path.join(dir, 'state'));
    if (kept !== '') fs.writeFileSync(path.join(dir, 'state/kept-game.txt'), kept);
  }
  const names = Object.entries(run.status.buttons);
  // Each frame that changed the buttons, and each that read letters typed on
  // the open word line: a headless TYPE gives the line the word typed so far.
  const held = new Map(run.status.heldChanges);
  const words = new Map();
  let typed = '';
  for (const [frame, letters, editKeys, pointer] of run.status.deskReads) {
    assert.ok(editKeys === 0 && pointer === 0, `frame ${frame}: a replay repeats letters typed, nothing else`);
    typed += letters;
    // A joker's "?" still waiting for its letter comes with that letter.
    if (!typed.endsWith('?')) words.set(frame, `TYPE ${typed}`);
  }
  const frames = [...new Set([...held.keys(), ...words.keys()])].sort((a, b) => a - b);
  let holding = 0;
  const lines = frames.map((frame) => {
    if (held.has(frame)) holding = held.get(frame);
    const buttons = names.filter(([, mask]) => (holding & mask) !== 0).map(([button]) => button);
    return [frame, ...buttons, ...(words.has(frame) ? [words.get(frame)] : [])].join(' ');
  });
  lines.push(`${run.status.lastFrame + 1} quit`);
  fs.writeFileSync(path.join(dir, 'script.txt'), lines.join('\n') + '\n');
  // The page with its touch buttons shown has the panel name them.
  const touch = run.status.touchShown ? ['--touch-names'] : [];
  const args = ['--headless', '--data', 'game', '--script', 'script.txt', ...state, ...touch];
  for (const shot of captures) args.push(shot.panel ? '--panel-shot' : '--shot', `${shot.frame}=${shot.name}.png`);
  // A recorded run has no word meanings unless it asks for them: nor has
  // its replay, which never reads the installed dictionaries.
  const noMeanings = path.join(dir, 'no-meanings');
  const result = childProcess.spawnSync(path.join(nativeDir, 'lexitura'), args, { cwd: dir, env: Object.assign({},
    process.env, { HOME: path.join(dir, 'home'), LEXITURA_WORDNET_DIR: noMeanings, LEXITURA_DICTD_DIR: noMeanings,
      LEXITURA_MEANING_TABLES: meanings || '' }),
    maxBuffer: 1 << 30 });
  assert.strictEqual(result.status, 0, `the native replay of ${name} failed: ${result.stderr}`);
  return { trace: result.stdout, picture: (shot) => decodePng(fs.readFileSync(path.join(dir, `${shot.name}.png`))),
    kept: () => fs.readFileSync(path.join(dir, 'state/kept-game.txt'), 'latin1') };
}

function comparePictures(native, captures) {
  for (const shot of captures) {
    const expected = native.picture(shot).rgba;
    let differing = 0;
    for (let i = 0; i < expected.length; i += 4)
      if (expected.compare(shot.pixels, i, i + 4, i, i + 4) !== 0) differing += 1;
    if (differing !== 0 && process.env.LEXITURA_KEEP_WORK)
      fs.writeFileSync(`/tmp/${shot.name}-page.rgba`, shot.pixels);
    assert.strictEqual(differing, 0, `${shot.name} (frame ${shot.frame}): ${differing} pixels differ from native`);
    console.log(`browser test: ${shot.name} (frame ${shot.frame}): the native picture to the pixel`);
  }
}

function compareTraces(name, run, native) {
  // The page's trace is read a moment before the replay's last frame.
  assert.ok(run.trace.length > 0, `${name}: no trace`);
  if (process.env.LEXITURA_KEEP_TRACES) {
    fs.writeFileSync(`/tmp/${name}-page.txt`, run.trace);
    fs.writeFileSync(`/tmp/${name}-native.txt`, native.trace);
  }
  assert.ok(native.trace.subarray(0, run.trace.length).equals(run.trace),
    `${name}: the page's trace is not the native one (${run.trace.length} bytes against ${native.trace.length})`);
  console.log(`browser test: ${name}: the trace (${run.trace.length} bytes) is the native one`);
}

// Waits for the computer's turn after ours. A turn that scores ends the
// trace written since `from` with its premium lines; a computer that
// exchanges writes nothing, so its turn counts as over once the page has
// run well past the computer's pace (900 frames, 15 s of play).
async function computerMovedAfter(browser, from, what) {
  const startFrame = await browser.run('return Lexitura.status().lastFrame;');
  await browser.waitFor(`const parts = Lexitura.traceBytes(); const decoder = new TextDecoder('latin1');
    const text = parts.map((part) => decoder.decode(part)).join('');
    return text.indexOf('..::|| ', ${from}) >= 0 || Lexitura.status().lastFrame >= ${startFrame + 900};`,
  `the computer's turn after ${what}`, 120000);
}

async function traceLength(browser) {
  return browser.run('return Lexitura.traceBytes().reduce((sum, part) => sum + part.length, 0);');
}


// Reloads the page and waits for the new one: a driver may answer the
// reload before the old page is gone, and a step then reads the old one.
async function reload(browser) {
  await browser.run('window.lexituraOldPage = true;');
  await browser.refresh();
  await browser.waitFor("return window.lexituraOldPage === undefined && typeof Lexitura !== 'undefined';",
    'the reloaded page');
  await settle(browser, 10);
}

// The player's files in the page's folder, as bytes (base64), or null.
async function storedFile(browser, relative) {
  return browser.run(`try {
      const bytes = FS.readFile(Lexitura.homeFolder + '/' + arguments[0]);
      let text = ''; for (let i = 0; i < bytes.length; i += 8192)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      return btoa(text);
    } catch (error) { return null; }`, relative).then((text) => (text === null ? null : Buffer.from(text, 'base64')));
}

// Saves the page's files to the browser's storage now and waits for the write.
async function saveNow(browser) {
  const before = await browser.run('return Lexitura.status().files.syncsDone;');
  await browser.run('Lexitura.saveFiles();');
  // A save already running writes again as it ends, so no save running means ours is done.
  await browser.waitFor(`const files = Lexitura.status().files;
    return files.syncsDone > ${before} && !files.saving;`, 'the files saved');
}

module.exports = { Keys, frames, press, type, chord, tap, tapPicture, touchChord, status, settle, capture, runSoFar,
  replay, comparePictures, compareTraces, computerMovedAfter, traceLength, storedFile, saveNow, reload };
