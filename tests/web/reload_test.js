// The player's files survive reloads: in Firefox ESR (through its own remote
// protocol), and in Chromium on a slow line with its cache off (so the
// program arrives well after the browser's storage has been read). A first
// visit chooses English and plays a turn, in a recorded run that the native
// game repeats to the pixel; then the page is reloaded five times, and each
// time the language file and the kept game are those of the first visit,
// byte for byte, and the title is the English one; K then continues the
// game, as a native run continues the same file.
//   node tests/web/reload_test.js SITE_DIR NATIVE_GAME_DIR firefox|slow-chromium
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser, Firefox, startServer } = require('./browser.js');
const steps = require('./page_steps.js');

const site = path.resolve(process.argv[2]);
const nativeDir = path.resolve(process.argv[3]);
const kind = process.argv[4];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-reload-test-'));
const Reloads = 5;
const LanguageFile = '.config/lexitura/lang.cfg';
const KeptGame = '.local/state/lexitura/kept-game.txt';
const PanelSettings = '.config/lexitura/panel.cfg';
const say = (text) => console.log(`reload test (${kind}): ${text}`);

async function startBrowser() {
  if (kind === 'firefox') {
    try {
      return await Firefox.start();
    } catch (error) {
      if (!/did not start/.test(error.message)) throw error;
      return null;
    }
  }
  if (kind !== 'slow-chromium') throw new Error(`no such browser: ${kind}`);
  const browser = await Browser.start();
  // 16 Mbit/s with 40 ms each way and no cache: the program takes a second
  // to arrive, long after the storage was read.
  await browser.devtools('Network.enable');
  await browser.devtools('Network.setCacheDisabled', { cacheDisabled: true });
  await browser.devtools('Network.emulateNetworkConditions', { offline: false, latency: 40,
    downloadThroughput: 2e6, uploadThroughput: 2e6 });
  return browser;
}

async function main() {
  const server = await startServer(site);
  const browser = await startBrowser();
  if (browser === null) {
    console.error(`reload test (${kind}): SKIPPED: ${kind} is installed but cannot start here`);
    server.stop();
    return;
  }
  const replay = (...args) => steps.replay(work, nativeDir, ...args);
  try {
    // The offline copy would answer the reloads from the browser, not the line.
    await browser.go(`${server.url}?record=1&touch=0&offline=0`);
    await steps.settle(browser, 10);
    // The computer's pace quick (kept in panel.cfg); the options, English,
    // back (which saves it); a game; R held and TRIANGLE exchanges the rack,
    // and the computer answers.
    await steps.press(browser, 'pace', 'down', 'down', 'cross', 'up', 'right', 'circle', 'up', 'up', 'cross', 'cross');
    await steps.settle(browser);
    // On a busy machine a chord's keys can reach the game out of step:
    // then it is made again, until the game keeps a turn.
    for (let attempt = 1; ; ++attempt) {
      const from = await steps.traceLength(browser);
      await steps.chord(browser, 'r', 'triangle');
      await steps.computerMovedAfter(browser, from, 'the exchange');
      await steps.settle(browser, 30);
      await steps.saveNow(browser);
      const keptSoFar = await steps.storedFile(browser, KeptGame);
      if ((keptSoFar !== null && keptSoFar.toString('latin1').includes('\nturn ')) || attempt === 3) break;
      say(`the exchange was not taken (attempt ${attempt}), again`);
    }
    const captures = [await steps.capture(browser, 'game')];
    const run = await steps.runSoFar(browser);
    const native = replay('first-visit', run, captures, 0, '');
    steps.compareTraces('first visit', run, native);
    steps.comparePictures(native, captures);

    await steps.saveNow(browser);
    const language = await steps.storedFile(browser, LanguageFile);
    const kept = await steps.storedFile(browser, KeptGame);
    const panel = await steps.storedFile(browser, PanelSettings);
    if (language === null || kept === null || !kept.toString('latin1').includes('\nturn ')) {
      const names = Object.entries(run.status.buttons);
      console.error(`reload test (${kind}): the first visit's buttons: ` + run.status.heldChanges.map(([frame, held]) =>
        `${frame} ${names.filter(([, mask]) => (held & mask) !== 0).map(([button]) => button).join('+')}`).join(', '));
    }
    assert.ok(language !== null && language.length > 0, 'the first visit wrote no language file');

    assert.ok(panel !== null && panel.length > 0, 'the first visit wrote no panel.cfg');
    let title = null;
    for (let reload = 1; reload <= Reloads; ++reload) {
      await steps.reload(browser);
      const files = await steps.status(browser).then((s) => s.files);
      assert.ok(files.restored, `reload ${reload}: the stored files were not put back: ${files.readFailure}`);
      assert.deepStrictEqual(await steps.storedFile(browser, LanguageFile), language,
        `reload ${reload}: the language file is not the one stored`);
      assert.deepStrictEqual(await steps.storedFile(browser, KeptGame), kept,
        `reload ${reload}: the kept game is not the one stored`);
      assert.deepStrictEqual(await steps.storedFile(browser, PanelSettings), panel,
        `reload ${reload}: panel.cfg is not the one stored`);
      const shot = await steps.capture(browser, `title-${reload}`);
      if (title === null) {
        title = shot;
        const reloadRun = await steps.runSoFar(browser);
        try {
          steps.comparePictures(replay('reload', reloadRun, [shot], 1, kept.toString('latin1')), [shot]);
        } catch (error) {
          // What the page saw of its start, for the one who reads the failure.
          const seen = reloadRun.status;
          console.error(`reload test (${kind}): the page's messages: ${JSON.stringify(seen.errorLines)}; its start: ` +
            `${JSON.stringify(seen.marks)}; its files: ${JSON.stringify(seen.files)}`);
          throw error;
        }
      } else {
        assert.ok(shot.pixels.equals(title.pixels), `reload ${reload}: another title than the English one`);
      }
    }
    say(`the language, panel.cfg and the kept game (${kept.length} bytes) are the stored ones after ${Reloads} reloads`);

    await steps.press(browser, 'continue');
    await steps.settle(browser, 30);
    const continued = [await steps.capture(browser, 'continued')];
    const continuedRun = await steps.runSoFar(browser);
    steps.comparePictures(replay('continue', continuedRun, continued, 1, kept.toString('latin1')), continued);
    say('K continues the kept game');
  } finally {
    await browser.stop();
    server.stop();
    if (!process.env.LEXITURA_KEEP_WORK) fs.rmSync(work, { recursive: true, force: true });
  }
  say('passed');
}

main().catch((error) => {
  console.error(`reload test (${kind}): ${error.stack || error}`);
  process.exit(1);
});
