// The page in a headless browser, over the page's own loopback server. A
// recorded run (the page's "record" parameter) has a headless run's clocks
// and hands back the buttons of every frame, so the same run is repeated
// natively afterwards: each picture the page showed must equal the native
// picture of that frame to the pixel, and the page's trace must be where the
// native trace was at that frame. Keys reach the options, the rules and a
// game; a move is made by keys and one by the touch buttons, each accepted
// (the turn passes to the computer, which then plays); the language chosen
// is still there after a reload, and so is the game, which K continues; the
// page starts again with no server (its offline copy), with the word
// meanings it fetched before.
//   node tests/web/browser_test.js SITE_DIR NATIVE_GAME_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser, startServer, sleep } = require('./browser.js');
const { press, type, tapPicture, chord, touchChord, settle, capture, runSoFar, replay: replayIn, comparePictures, compareTraces,
  computerMovedAfter, traceLength, reload: reloadPage } = require('./page_steps.js');

const site = path.resolve(process.argv[2]);
const nativeDir = path.resolve(process.argv[3]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-browser-test-'));
const replay = (...args) => replayIn(work, nativeDir, ...args);

async function main() {
  // The server's log of what it sent: the first visit stays small, and
  // fetches no word meanings.
  const requests = path.join(work, 'requests.log');
  const server = await startServer(site, requests);
  let browser = await Browser.start({ touch: true });
  try {
    const page = `${server.url}?record=1&touch=1`;
    await browser.go(page);
    await settle(browser, 10);
    const captures = [await capture(browser, 'title')];

    await press(browser, 'down', 'down', 'cross');
    await settle(browser);
    captures.push(await capture(browser, 'options'));
    // The language row, English, and back (which saves it).
    await press(browser, 'up', 'right', 'circle');
    await settle(browser);
    // Entry 1: the rules.
    await press(browser, 'up', 'cross');
    await settle(browser);
    captures.push(await capture(browser, 'rules'));
    await press(browser, 'circle', 'up', 'cross', 'cross');
    await settle(browser);
    captures.push(await capture(browser, 'game'));
    captures.push(await capture(browser, 'game-panel', true));

    // A move by keys: R held, TRIANGLE changes the rack and passes the turn.
    let from = await traceLength(browser);
    await chord(browser, 'r', 'triangle');
    await computerMovedAfter(browser, from, 'the move by keys');
    await settle(browser, 30);
    captures.push(await capture(browser, 'after-keys-move'));
    // The same by the touch buttons.
    from = await traceLength(browser);
    await touchChord(browser, 'R', 'TRIANGLE');
    await computerMovedAfter(browser, from, 'the move by touch');
    await settle(browser, 30);
    captures.push(await capture(browser, 'after-touch-move'));
    captures.push(await capture(browser, 'panel-after-touch-move', true));
    // T opens the word line and the letters typed go onto it, as on the
    // desktop (a headless TYPE of the word so far); a letter is no button then.
    await press(browser, 'wordLine');
    await type(browser, 'rE/s');
    await settle(browser);
    captures.push(await capture(browser, 'typed'), await capture(browser, 'typed-panel', true));

    const run = await runSoFar(browser);
    const native = replay('first-visit', run, captures, 0, '');
    compareTraces('first visit', run, native);
    comparePictures(native, captures);

    // A tap on a square of the picture reaches the game as a press and a
    // release there: the word line's word moves to the square tapped.
    await tapPicture(browser, 75, 45);
    await settle(browser);
    const tapped = await capture(browser, 'tapped');
    assert.ok(!tapped.pixels.equals(captures[captures.length - 2].pixels), 'the tap on a square changed nothing');

    // The language chosen is kept: after a reload the title is in English.
    await sleep(1500);  // the page keeps its files in the browser every second
    await reloadPage(browser);
    const reloaded = [await capture(browser, 'title-after-reload')];
    const secondRun = await runSoFar(browser);
    const nativeEnglish = replay('reload', secondRun, reloaded, 1);
    compareTraces('reload', secondRun, nativeEnglish);
    comparePictures(nativeEnglish, reloaded);
    assert.ok(!reloaded[0].pixels.equals(captures[0].pixels), 'the title after the reload is still the first one');

    // The game of the first visit is kept in the browser's storage: K on
    // the title continues it, as a native run continues the same file.
    const kept = await browser.run(`return FS.readFile(Lexitura.homeFolder + '/.local/state/lexitura/kept-game.txt',
      { encoding: 'utf8' });`);
    // Its turns and its position (board, racks, scores, bag, seat to move)
    // are those the native run of the first visit kept; the clock and the
    // moment it was saved are the page's own.
    const position = (text) => text.split('\n').filter((line) =>
      /^(turn|row|player|bag|current|turn-count|first-move) /.test(line)).join('\n');
    assert.strictEqual(position(kept), position(native.kept()), 'the page kept another game than the native run');
    const keptTurns = kept.split('\n').filter((line) => line.startsWith('turn ')).length;
    assert.ok(keptTurns >= 3, `the kept game holds ${keptTurns} turns, not the first visit's moves and the replies`);
    await press(browser, 'continue');
    await settle(browser, 30);
    const continued = [await capture(browser, 'continued'), await capture(browser, 'continued-panel', true)];
    const continuedRun = await runSoFar(browser);
    const nativeContinued = replay('continue', continuedRun, continued, 1, kept);
    compareTraces('continue', continuedRun, nativeContinued);
    comparePictures(nativeContinued, continued);
    assert.ok(!continued[0].pixels.equals(reloaded[0].pixels), 'K left the title as it was');
    console.log(`browser test: the kept game (${keptTurns} turns) is continued after the reload`);

    // Offline: the page starts from its own copy with the server gone.
    await browser.waitFor('return navigator.serviceWorker && navigator.serviceWorker.controller !== null',
      'the offline copy');
    const sent = fs.readFileSync(requests, 'utf8').trim().split('\n').filter(Boolean).map((line) => line.split(' '));
    const total = sent.reduce((sum, line) => sum + Number(line[line.length - 1]), 0);
    assert.ok(total <= 2.5e6, `the visits so far took ${total} bytes`);
    assert.ok(!sent.some((line) => line[0].includes('meanings')), 'the first visit fetched word meanings');
    console.log(`browser test: the visits so far took ${(total / 1e6).toFixed(2)} MB gzipped, no word meanings`);
    // The word meanings are not in the copy until asked for once; then they are.
    const meanings = "return fetch('meanings.ita').then((r) => r.ok ? r.text() : '').then((t) => t.length, () => -1);";
    const online = await browser.run(meanings);
    assert.ok(online > 0, `the Italian meanings' table came as ${online} bytes`);
    server.stop();
    await reloadPage(browser);
    const offline = await capture(browser, 'title-offline');
    assert.ok(offline.pixels.equals(reloaded[0].pixels), 'the page started offline shows another title');
    assert.strictEqual(await browser.run(meanings), online, 'the offline copy kept no word meanings once fetched');
    console.log('browser test: the page starts again with no server, and has the word meanings fetched before');
  } finally {
    await browser.stop();
    server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
  console.log('browser test: passed');
}

main().catch((error) => {
  console.error(`browser test: ${error.stack || error}`);
  process.exit(1);
});
