// The page on phones and on a laptop, in Chromium with its touch emulation,
// one page load a window where it can: upright 360 x 740 and 390 x 844,
// sideways 844 x 390, touch only, and a 1366 x 768 laptop. On each, every
// control shown lies inside the window and is at least 44 px, and the
// panel's small text is at least 12 px. On 390 x 844 a whole game by touch,
// in a recorded run the native game repeats to the pixel: the computer's
// pace, the options (English) and back, a game, the rack's order and a
// joker's letter changed by two thumbs, the hint, the move committed and
// the computer's answer, the unseen tiles, pause and leave; then a reload
// and the kept game continued by its touch button, where a finger on a
// square moves the cursor. The panel names the touch buttons throughout.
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

// A window with touch only: its controls, its panel, and CIRCLE (the
// button the old layout left off a phone) taking the player out of the
// options, to the pixel of a native run.
async function smallWindow(browser, server, width, height) {
  const name = `${width}x${height}`;
  await useWindow(browser, width, height, true);
  await load(browser, server, 'record=1');
  const count = await checkControls(browser, name, 18);
  const layout = (await steps.status(browser)).layout;
  if (layout.panelPlace === 'drawer') {
    assert.strictEqual(await panelTextSize(browser), 0, `${name}: the drawer is open before its button is tapped`);
    await steps.tap(browser, 'panel');
  }
  const text = await panelTextSize(browser);
  assert.ok(text >= 12, `${name}: the panel's text is ${text.toFixed(1)} px`);
  await steps.tap(browser, 'DOWN', 'DOWN', 'CROSS');
  await steps.settle(browser);
  const captures = [await steps.capture(browser, `${name}-options`)];
  await steps.tap(browser, 'CIRCLE');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, `${name}-title`), await steps.capture(browser, `${name}-panel`, true));
  const run = await steps.runSoFar(browser);
  steps.comparePictures(replay(name, run, captures, 0), captures);
  assert.ok(!captures[0].pixels.equals(captures[1].pixels), `${name}: CIRCLE did not leave the options`);
  say(`${name}: ${count} controls inside the window, at least 44 px; the panel's text ${text.toFixed(1)} px` +
    ` (${layout.panelPlace}); the picture at ${layout.pictureScale.toFixed(2)}x`);
}

async function laptop(browser, server) {
  await useWindow(browser, 1366, 768, false);
  await load(browser, server, 'touch=0');
  const layout = (await steps.status(browser)).layout;
  const shown = await browser.run(`const r = document.getElementById('screen').getBoundingClientRect();
    return r.width / 480;`);
  assert.ok(shown >= 1.6, `1366x768: the picture at ${shown}x`);
  assert.strictEqual(layout.panelPlace, 'beside', '1366x768: the panel is not beside the picture');
  const text = await panelTextSize(browser);
  assert.ok(text >= 11, `1366x768: the panel's text is ${text} px`);
  await checkControls(browser, '1366x768', undefined, false);
  say(`1366x768: the picture at ${shown}x, the panel beside it at ${(text / 11).toFixed(2)}x`);
}

async function wholeGame(browser, server) {
  await useWindow(browser, 390, 844, true);
  await load(browser, server, 'record=1');
  await checkControls(browser, '390x844', 18);
  // The menu opens the page's tools, each a control a thumb can take.
  await steps.tap(browser, 'menu');
  const tools = await checkControls(browser, '390x844 menu');
  assert.ok(tools > 18, '390x844: the menu shows no tools');
  await browser.run("document.getElementById('menu-close').click();");
  await checkControls(browser, '390x844', 18);

  // The pace, the options: English, and back (which saves it); a game.
  await steps.tap(browser, 'PACE', 'DOWN', 'DOWN', 'CROSS', 'UP', 'RIGHT', 'CIRCLE', 'UP', 'UP', 'CROSS', 'CROSS');
  await steps.settle(browser);
  const captures = [await steps.capture(browser, 'game'), await steps.capture(browser, 'game-panel', true)];
  const panelText = (await steps.runSoFar(browser)).status;
  assert.ok(panelText.touchShown, 'the touch buttons are not shown');
  // The rack's order (R held, a tile picked up and put down further on),
  // a joker's letter (L held), then the hint, committed.
  await steps.touchChord(browser, 'R', 'CROSS');
  await steps.touchChord(browser, 'R', 'RIGHT');
  await steps.touchChord(browser, 'R', 'CROSS');
  await steps.touchChord(browser, 'L', 'RIGHT');
  // The first press of the hint shows it in the panel, the second sets it up.
  await steps.tap(browser, 'HINT', 'HINT');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, 'hint'), await steps.capture(browser, 'hint-panel', true));
  const from = await steps.traceLength(browser);
  await steps.tap(browser, 'CROSS');
  await steps.computerMovedAfter(browser, from, 'the hint committed');
  await steps.settle(browser, 30);
  await steps.tap(browser, 'UNSEEN');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, 'answered'), await steps.capture(browser, 'unseen-panel', true));
  // The unseen tiles off and the pace round to normal again (what a headless
  // run keeps, so the native run continues the same game); pause, and leave.
  await steps.tap(browser, 'UNSEEN', 'PACE', 'PACE', 'START', 'CIRCLE');
  await steps.settle(browser);
  captures.push(await steps.capture(browser, 'left'));
  const run = await steps.runSoFar(browser);
  const native = replay('whole-game', run, captures, 0, '');
  steps.compareTraces('390x844 by touch', run, native);
  steps.comparePictures(native, captures);
  const turns = (text) => text.split('\n').filter((line) => line.startsWith('turn ')).length;
  const kept = await steps.storedFile(browser, '.local/state/lexitura/kept-game.txt');
  assert.ok(kept !== null && turns(kept.toString('latin1')) >= 2, `the game by touch kept no committed turns: ${kept}`);

  // The reload (a new tab: see newTab), and the kept game continued by its touch button.
  await steps.saveNow(browser);
  await useWindow(browser, 390, 844, true);
  await load(browser, server, 'record=1');
  await steps.tap(browser, 'CONTINUE');
  await steps.settle(browser, 30);
  const continued = [await steps.capture(browser, 'continued'), await steps.capture(browser, 'continued-panel', true)];
  const continuedRun = await steps.runSoFar(browser);
  steps.comparePictures(replay('continued', continuedRun, continued, 1, kept.toString('latin1')), continued);
  // A finger on a square of the picture moves the cursor there, as a click in the window does.
  await steps.tapPicture(browser, 75, 45);
  await steps.settle(browser);
  const tapped = await steps.capture(browser, 'continued-tapped');
  assert.ok(!tapped.pixels.equals(continued[0].pixels), '390x844: the tap on a square did not move the cursor');
  say(`390x844: a game by touch (${turns(kept.toString('latin1'))} turns kept), continued after a reload`);
}

async function main() {
  const server = await startServer(site);
  const browser = await Browser.start({ touch: true });
  try {
    await smallWindow(browser, server, 360, 740);
    await smallWindow(browser, server, 844, 390);
    await laptop(browser, server);
    await wholeGame(browser, server);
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
