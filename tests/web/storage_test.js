// The page where the browser keeps nothing for it, in headless Chromium:
// with the site's data blocked (the browser's setting for the page's
// address) the page says once that games will not be kept and that offline
// play is not available; with a tiny quota (DevTools' override for another
// address) it says once that the files are no longer kept (once the game
// writes one: the computer's pace) and that there is no offline copy. Either way the game runs on, the page's notice holds each
// line once, and the console is not warned again every second.
//   node tests/web/storage_test.js SITE_DIR
'use strict';
const assert = require('assert');
const path = require('path');
const { Browser, startServer, sleep } = require('./browser.js');

const site = path.resolve(process.argv[2]);
const say = (text) => console.log(`storage test: ${text}`);

// Counts the page's console warnings from its first script on.
const CountWarnings = `window.lexituraWarnings = 0;
  const warn = console.warn.bind(console);
  console.warn = (...args) => { window.lexituraWarnings += 1; warn(...args); };`;

async function troubledPage(browser, server, name, expectedNotices, quota) {
  await browser.newTab();
  // The override holds for the tab's own DevTools session.
  if (quota) await browser.devtools('Storage.overrideQuotaForOrigin', { origin: new URL(server.url).origin, quotaSize: quota });
  await browser.devtools('Page.addScriptToEvaluateOnNewDocument', { source: CountWarnings });
  await browser.go(server.url);
  await browser.waitFor('return Lexitura.status().lastFrame > 10', `${name}: the title`);
  // P changes the computer's pace, which the game keeps: a file to save.
  await browser.actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: 'p' },
    { type: 'pause', duration: 60 }, { type: 'keyUp', value: 'p' }] }]);
  await browser.waitFor(`const s = Lexitura.status();
    return ${JSON.stringify(expectedNotices)}.every((kind) => s.notices[kind]) && s.lastFrame > 10;`,
  `${name}: the page to say what it cannot keep`, 15000).catch(async (error) => {
    throw new Error(`${error.message}: ${JSON.stringify(await browser.run('const s = Lexitura.status(); return [s.notices, s.files];'))}`);
  });
  // Three more seconds of saves, each refused: nothing more said.
  const before = await browser.run('return [window.lexituraWarnings, Lexitura.status().lastFrame];');
  await sleep(3000);
  const after = await browser.run(`const s = Lexitura.status();
    return [window.lexituraWarnings, s.lastFrame, Object.keys(s.notices),
      [...document.querySelectorAll('#notice p')].map((p) => p.textContent), document.getElementById('notice').hidden];`);
  assert.ok(after[1] > before[1] + 60, `${name}: the game stopped (frames ${before[1]} to ${after[1]})`);
  assert.strictEqual(after[0], before[0], `${name}: ${after[0] - before[0]} more console warnings in three seconds`);
  assert.ok(before[0] <= expectedNotices.length + 2, `${name}: ${before[0]} console warnings`);
  assert.deepStrictEqual(after[2].sort(), [...expectedNotices].sort(), `${name}: the page said ${after[2]}`);
  assert.strictEqual(after[3].length, expectedNotices.length, `${name}: the notice holds ${after[3]}`);
  assert.strictEqual(after[4], false, `${name}: the notice is hidden`);
  say(`${name}: said once each (${after[3].join(' / ')}); ${after[0]} console warnings in all`);
}

async function main() {
  const blocked = await startServer(site);
  const tiny = await startServer(site);
  // The browser's own setting: no site data for the first address.
  const origin = new URL(blocked.url).origin;
  const browser = await Browser.start({ prefs: { 'profile.content_settings.exceptions.cookies': {
    [`${origin},*`]: { setting: 2 } } } });
  try {
    await troubledPage(browser, blocked, 'site data blocked', ['files', 'offline']);
    // A quota too small for the page's files and for its offline copy.
    await troubledPage(browser, tiny, 'a tiny quota', ['files', 'offline'], 1);
  } finally {
    await browser.stop();
    blocked.stop();
    tiny.stop();
  }
  say('passed');
}

main().catch((error) => {
  console.error(`storage test: ${error.stack || error}`);
  process.exit(1);
});
