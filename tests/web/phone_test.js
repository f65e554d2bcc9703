// The page on phones and on a laptop, in Chromium with its touch emulation.
// On each phone, upright 360 x 740 and 390 x 844 and sideways 844 x 390,
// touch only, the same whole game in a recorded run the native game
// repeats to the pixel: every control shown inside the window and at least
// 44 px, the panel's small text at least 12 px (sideways in the drawer its
// button opens), the rules naming the touch buttons, the computer's pace, the options (English) and back by
// CIRCLE, a game, the rack's order, the move's direction and a joker's
// letter by two thumbs, the hint, the move committed and the computer's
// answer with the meaning of the word played in the panel, the unseen
// tiles, pause and leave; then a reload and the kept game continued by its
// touch button, where a finger on a square moves the cursor and one on a
// rack tile of the panel takes it into the move. The panel names the touch
// buttons throughout. On a 1366 x 768 laptop the picture is at 1.6x at
// least beside the panel, and a click on a rack tile and one on a square
// do the same.
//   node tests/web/phone_test.js SITE_DIR NATIVE_GAME_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser, startServer } = require('./browser.js');
const steps = require('./page_steps.js');

const site = path.resolve(process.argv[2]);
const nativeDir = path.resolve(process.argv[3]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-phone-test-'));
const say = (text) => console.log(`phone test: ${text}`);
const replay = (...args) => steps.replay(work, nativeDir, ...args);

async function useWindow(browser, width, height, touch) {
  await browser.newTab();
  await browser.devtools('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: touch });
  await browser.devtools('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: 5 });
}

// Every control the page shows: inside the window and (for a finger) at least 44 px.
async function checkControls(browser, name, expected, finger = true) {
  const found = await browser.run(`return [...document.querySelectorAll('button, a, summary')]
    .filter((e) => e.checkVisibility()).map((e) => { const r = e.getBoundingClientRect();
      return { name: e.dataset.button || e.dataset.action || e.id || e.textContent.trim(), x: r.x, y: r.y,
        right: r.right, bottom: r.bottom, w: r.width, h: r.height }; })
    .concat([{ window: [innerWidth, innerHeight] }]);`);
  const [width, height] = found.pop().window;
  for (const control of found) {
    assert.ok(control.x >= 0 && control.y >= 0 && control.right <= width + 0.5 && control.bottom <= height + 0.5,
      `${name}: ${control.name} lies outside the window: ${JSON.stringify(control)}`);
    if (finger)
      assert.ok(control.w >= 43.5 && control.h >= 43.5, `${name}: ${control.name} is ${control.w} x ${control.h} px`);
  }
  if (expected !== undefined) assert.strictEqual(found.length, expected, `${name}: ${found.map((c) => c.name)}`);
  return found.length;
}

// The panel as shown: its small text (11 of its pixels) at `minimum` px at least.
async function panelTextSize(browser) {
  return browser.run(`const panel = document.getElementById('panel');
    return panel.checkVisibility() ? panel.getBoundingClientRect().width / 320 * 11 : 0;`);
}

async function load(browser, server, query) {
  await browser.go(`${server.url}?offline=0&${query}`);
  await steps.settle(browser, 10);
}

// The panel's rack tiles as the page shows them: the boxes of wood and of
// the colour of a tile the move lays, found in the panel's canvas, left to
// right, in the panel's pixels.
async function rackTiles(browser) {
  return browser.run(`const canvas = document.getElementById('panel');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const kindAt = (x, y) => { const i = (y * canvas.width + x) * 4;
      const rgb = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      return rgb === 0x8a5a2a ? 'wood' : rgb === 0x2a7a2a ? 'laid' : ''; };
    // The rack is the one row of such boxes 22 px wide.
    for (let y = 1; y < canvas.height; ++y) {
      const tiles = [];
      for (let x = 1; x + 21 < canvas.width; ++x) {
        const kind = kindAt(x, y);
        if (kind && kindAt(x - 1, y) !== kind && kindAt(x, y - 1) !== kind && kindAt(x + 21, y) === kind &&
            kindAt(x + 22, y) !== kind && kindAt(x, y + 21) === kind)
          tiles.push({ x, y, kind });
      }
      if (tiles.length >= 2) return tiles;
    }
    return [];`);
}

// A finger (or the mouse) on the rack tiles of the panel: twice the first
// tile the move does not lay, each taken into the move, which changes the rack.
async function tapRackTiles(browser, name, pointerType) {
  for (let time = 0; time < 2; ++time) {
    const tiles = await rackTiles(browser);
    const tile = tiles.find((t) => t.kind === 'wood');
    assert.ok(tile, `${name}: the panel shows no rack tile to take: ${JSON.stringify(tiles)}`);
    const [x, y, reads] = await browser.run(`const r = document.getElementById('panel').getBoundingClientRect();
      return [r.x + (${tile.x} + 11) * r.width / 320, r.y + (${tile.y} + 11) * r.height / 272,
        Lexitura.status().deskReads.length];`);
    const where = await browser.run(`const s = Lexitura.surfaceAt(${x}, ${y}); return [s.surface, s.x, s.y];`);
    assert.strictEqual(where[0], 'panel', `${name}: the page finds no panel under the rack tile`);
    assert.ok(Math.abs(where[1] - tile.x - 11) <= 1 && Math.abs(where[2] - tile.y - 11) <= 1,
      `${name}: the rack tile's centre is the panel's ${where.slice(1)}, not ${tile.x + 11},${tile.y + 11}`);
    const before = await steps.capture(browser, `${name}-rack`, true);
    await browser.actions([{ type: 'pointer', id: pointerType === 'touch' ? 'finger' : 'mouse',
      parameters: { pointerType }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 },
        { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }]);
    await browser.waitFor(`return Lexitura.status().deskReads.slice(${reads})
      .reduce((sum, read) => sum + read[3], 0) >= 2`, `${name}: the game to read the tap on the rack tile`);
    await steps.settle(browser);
    const after = await steps.capture(browser, `${name}-rack-tapped`, true);
    assert.ok(!after.pixels.equals(before.pixels), `${name}: the tap on a rack tile changed nothing`);
  }
  const laid = (await rackTiles(browser)).filter((t) => t.kind === 'laid').length;
  assert.ok(laid >= 1, `${name}: the move lays no tile after the taps`);
}

async function laptop(browser, server) {
  await useWindow(browser, 1366, 768, false);
  await load(browser, server, 'record=1&touch=0&meanings=1');
  const layout = (await steps.status(browser)).layout;
  const shown = await browser.run(`const r = document.getElementById('screen').getBoundingClientRect();
    return r.width / 480;`);
  assert.ok(shown >= 1.6, `1366x768: the picture at ${shown}x`);
  assert.strictEqual(layout.panelPlace, 'beside', '1366x768: the panel is not beside the picture');
  const text = await panelTextSize(browser);
  assert.ok(text >= 11, `1366x768: the panel's text is ${text} px`);
  await checkControls(browser, '1366x768', undefined, false);

  // Two people in English, each laying the hint's word in turn until one
  // has a meaning (most words have one): the panel says what it means, to
  // the pixel of a native run reading the same table, and differs from a
  // native run without meanings.
  await steps.press(browser, 'down', 'down', 'cross', 'down', 'right', 'up', 'up', 'right', 'circle', 'up', 'up',
    'cross', 'cross');
  for (let move = 1; ; ++move) {
    await steps.press(browser, 'hint', 'hint');
    await steps.settle(browser);
    const from = await steps.traceLength(browser);
    await steps.press(browser, 'cross');
    await browser.waitFor(`const parts = Lexitura.traceBytes(); const decoder = new TextDecoder('latin1');
      return parts.map((part) => decoder.decode(part)).join('').indexOf('..::|| ', ${from}) >= 0;`, 'the move laid');
    await meaningsArrived(browser, '1366x768');
    await steps.settle(browser);
    const captures = [await steps.capture(browser, `laptop-meaning-${move}`, true)];
    const run = await steps.runSoFar(browser);
    const native = replay(`laptop-${move}`, run, captures, 0, undefined, site);
    steps.compareTraces('1366x768', run, native);
    steps.comparePictures(native, captures);
    const bare = replay(`laptop-no-meanings-${move}`, run, captures, 0);
    if (!bare.picture(captures[0]).rgba.equals(captures[0].pixels)) break;
    assert.ok(move < 6, `1366x768: the panel named no meaning of ${move} words laid`);
  }

  // The mouse on rack tiles of the panel and on a square.
  await tapRackTiles(browser, '1366x768', 'mouse');
  const before = await steps.capture(browser, 'laptop-game');
  await steps.tapPicture(browser, 75, 45, 'mouse');
  await steps.settle(browser);
  const clicked = await steps.capture(browser, 'laptop-clicked');
  assert.ok(!clicked.pixels.equals(before.pixels), '1366x768: the click on a square did not move the cursor');
  say(`1366x768: the picture at ${shown}x, the panel beside it at ${(text / 11).toFixed(2)}x; the word's meaning ` +
    'in the panel; rack tiles and a square clicked');
}

// The phones the whole game is played on.
const Phones = [
  { width: 360, height: 740 },
  { width: 390, height: 844 },
  { width: 844, height: 390 },
];

// The panel shown: in a drawer (sideways) its button opens or closes it.
async function showPanel(browser, shown) {
  const status = await steps.status(browser);
  if (status.layout.panelPlace === 'drawer' && status.drawerOpen !== shown) await steps.tap(browser, 'panel');
}

async function wholeGame(browser, server, phone) {
  const name = `${phone.width}x${phone.height}`;
  const query = 'record=1&meanings=1';
  await useWindow(browser, phone.width, phone.height, true);
  // Each phone's player comes new: nothing of the phone before it kept.
  await browser.devtools('Storage.clearDataForOrigin', { origin: new URL(server.url).origin, storageTypes: 'all' });
  await load(browser, server, query);
  await checkControls(browser, name, 18);
  const layout = (await steps.status(browser)).layout;
  if (layout.panelPlace === 'drawer')
    assert.strictEqual(await panelTextSize(browser), 0, `${name}: the drawer is open before its button is tapped`);
  // The menu opens the page's tools, each a control a thumb can take.
  await steps.tap(browser, 'menu');
  const tools = await checkControls(browser, `${name} menu`);
  assert.ok(tools > 18, `${name}: the menu shows no tools`);
  await browser.run("document.getElementById('menu-close').click();");
  await checkControls(browser, name, 18);
  await showPanel(browser, true);
  const text = await panelTextSize(browser);
  assert.ok(text >= 12, `${name}: the panel's text is ${text.toFixed(1)} px`);

  // The rules, naming the touch buttons; the pace; the options: English,
  // and back by CIRCLE (which saves it).
  await steps.tap(browser, 'DOWN', 'CROSS');
  await steps.settle(browser);
  const captures = [await steps.capture(browser, `${name}-rules`)];
  await steps.tap(browser, 'CIRCLE', 'PACE', 'DOWN', 'CROSS', 'UP', 'RIGHT');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-options`));
  await steps.tap(browser, 'CIRCLE');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-title`), await steps.capture(browser, `${name}-title-panel`, true));
  // A game.
  await steps.tap(browser, 'UP', 'UP', 'CROSS', 'CROSS');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-game`), await steps.capture(browser, `${name}-game-panel`, true));
  const started = await steps.status(browser);
  assert.ok(started.touchShown, `${name}: the touch buttons are not shown`);
  await checkControls(browser, `${name} game`);
  // The rack's order (R held, a tile picked up and put down further on),
  // the move's direction (R held: CIRCLE, an arrow, CIRCLE), a joker's
  // letter (L held).
  for (const [held, tapped] of [['R', 'CROSS'], ['R', 'RIGHT'], ['R', 'CROSS'], ['R', 'CIRCLE'], ['R', 'DOWN'],
    ['R', 'CIRCLE'], ['L', 'RIGHT']])
    await steps.touchChord(browser, held, tapped);
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-arranged`), await steps.capture(browser, `${name}-arranged-panel`, true));
  // The first press of the hint shows it in the panel, the second sets it up.
  await steps.tap(browser, 'HINT', 'HINT');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-hint`), await steps.capture(browser, `${name}-hint-panel`, true));
  const from = await steps.traceLength(browser);
  await steps.tap(browser, 'CROSS');
  await steps.computerMovedAfter(browser, from, `${name}: the hint committed`);
  // The word's meaning: its table fetched on the panel's first ask.
  await meaningsArrived(browser, name);
  await steps.settle(browser, 30);
  captures.push(await steps.capture(browser, `${name}-answered-panel`, true));
  await steps.tap(browser, 'UNSEEN');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-answered`), await steps.capture(browser, `${name}-unseen-panel`, true));
  // The unseen tiles off and the pace round to normal again (what a headless
  // run keeps, so the native run continues the same game); pause, and leave.
  await steps.tap(browser, 'UNSEEN', 'PACE', 'PACE', 'START', 'CIRCLE');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-left`));
  const run = await steps.runSoFar(browser);
  const native = replay(name, run, captures, 0, '', site);
  steps.compareTraces(`${name} by touch`, run, native);
  steps.comparePictures(native, captures);
  const turns = (text) => text.split('\n').filter((line) => line.startsWith('turn ')).length;
  const kept = await steps.storedFile(browser, '.local/state/lexitura/kept-game.txt');
  assert.ok(kept !== null && turns(kept.toString('latin1')) >= 2, `${name}: the game by touch kept no committed turns: ${kept}`);

  // The reload (a new tab: see newTab), and the kept game continued by its touch button.
  await steps.saveNow(browser);
  await useWindow(browser, phone.width, phone.height, true);
  await load(browser, server, query);
  await showPanel(browser, true);
  await steps.tap(browser, 'CONTINUE');
  await meaningsArrived(browser, name);
  await steps.settle(browser, 30);
  const continued = [await steps.capture(browser, `${name}-continued`),
    await steps.capture(browser, `${name}-continued-panel`, true)];
  const continuedRun = await steps.runSoFar(browser);
  steps.comparePictures(replay(`${name}-continued`, continuedRun, continued, 1, kept.toString('latin1'), site),
    continued);
  // A finger on rack tiles of the panel takes them into the move; one on a
  // square of the picture moves the cursor there, as a click in the window does.
  await tapRackTiles(browser, name, 'touch');
  await showPanel(browser, false);
  const before = await steps.capture(browser, `${name}-continued-before-tap`);
  await steps.tapPicture(browser, 75, 45);
  await steps.settle(browser);
  const tapped = await steps.capture(browser, `${name}-continued-tapped`);
  assert.ok(!tapped.pixels.equals(before.pixels), `${name}: the tap on a square did not move the cursor`);
  say(`${name}: a game by touch (${turns(kept.toString('latin1'))} turns kept), continued after a reload; the ` +
    `panel's text ${text.toFixed(1)} px (${layout.panelPlace}), the picture at ${layout.pictureScale.toFixed(2)}x`);
}

// Waits until the page has the English meanings' table.
async function meaningsArrived(browser, name) {
  await browser.waitFor("return Lexitura.status().siteFiles['/meanings/meanings.eng'] === 'there';",
    `${name}: the word meanings`);
}

async function main() {
  const server = await startServer(site);
  const browser = await Browser.start({ touch: true });
  try {
    await laptop(browser, server);
    for (const phone of Phones) await wholeGame(browser, server, phone);
  } finally {
    await browser.stop();
    server.stop();
    if (!process.env.LEXITURA_KEEP_WORK) fs.rmSync(work, { recursive: true, force: true });
  }
  say('passed');
}

main().catch((error) => {
  console.error(`phone test: ${error.stack || error}`);
  process.exit(1);
});
