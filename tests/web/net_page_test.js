// The page takes a seat at a desktop's table: a nats-server of the test's
// own on free ports of the loopback, `lexitura --host` headless (its own
// seat laid from the hint by a script), and headless Chromium opening the
// link the host shows. The page's player asks for the hint and lays it, or
// exchanges, until the game is over; on the way a reload brings the page
// back to its seat with the token it kept. At the end the page's kept game
// and record are the host's, byte for byte (cmp).
//   node tests/web/net_page_test.js SITE_DIR NATIVE_GAME_DIR
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser, startServer, sleep } = require('./browser.js');
const steps = require('./page_steps.js');

const site = path.resolve(process.argv[2]);
const nativeDir = path.resolve(process.argv[3]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-net-page-test-'));
const started = Date.now();
const say = (text) => console.log(`net page test: ${text} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
// Where a game from afar is kept in the page's files.
const StateFolder = '.local/state/lexitura/net';

function natsServerProgram() {
  for (const program of ['/usr/sbin/nats-server', '/usr/bin/nats-server']) if (fs.existsSync(program)) return program;
  throw new Error('nats-server is missing: run scripts/install-deps.sh --test');
}

// The server picks its own free ports and names them in its log.
async function startNats() {
  const folder = path.join(work, 'nats');
  fs.mkdirSync(folder);
  const config = path.join(folder, 'nats.conf');
  const log = path.join(folder, 'nats.log');
  fs.writeFileSync(config, 'host: 127.0.0.1\nport: -1\nwebsocket {\n  host: 127.0.0.1\n  port: -1\n  no_tls: true\n}\n');
  const child = childProcess.spawn(natsServerProgram(), ['-c', config, '-l', log], { stdio: 'ignore' });
  const end = Date.now() + 10000;
  while (Date.now() < end) {
    const text = fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : '';
    const webSocket = /Listening for websocket clients on ws:\/\/127\.0\.0\.1:(\d+)/.exec(text);
    if (webSocket && text.includes('Server is ready')) return { webSocketPort: Number(webSocket[1]), child };
    if (child.exitCode !== null) break;
    await sleep(20);
  }
  child.kill();
  throw new Error(`nats-server did not start: ${fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : ''}`);
}

// The host's turns: the hint shown, set up and laid, twice, then an
// exchange; frames while the page is to move do nothing, and a headless
// host waits in them for the table's next line.
function hintingScript() {
  const lines = [];
  let frame = 10;
  for (let cycle = 0; cycle < 1500; ++cycle)
    for (const buttons of ['HINT', '', 'HINT', '', 'CROSS', '', 'HINT', '', 'HINT', '', 'CROSS', '', 'R',
      'R TRIANGLE', 'R', ''])
      lines.push(`${frame++}${buttons ? ' ' : ''}${buttons}`);
  return lines.join('\n') + '\n';
}

function startHost(webSocketPort, pageUrl) {
  const dir = path.join(work, 'host');
  fs.mkdirSync(path.join(dir, 'game'), { recursive: true });
  for (const part of ['sys', 'img'])
    fs.cpSync(path.join(nativeDir, part), path.join(dir, 'game', part), { recursive: true });
  fs.rmSync(path.join(dir, 'game/sys/lang.cfg'), { force: true });
  // The settings say where the page is served; the link adds the server.
  fs.writeFileSync(path.join(dir, 'game/sys/net.cfg'), `page ${pageUrl}\n`);
  fs.writeFileSync(path.join(dir, 'play.txt'), hintingScript());
  const child = childProcess.spawn(path.join(nativeDir, 'lexitura'), ['--headless', '--data', 'game', '--host',
    '--server', `127.0.0.1:${webSocketPort}`, '--state-dir', 'state', '--script', 'play.txt'],
  { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'], env: Object.assign({}, process.env, { HOME: path.join(dir, 'home') }) });
  let errors = '';
  child.stderr.on('data', (part) => {
    errors += part.toString();
  });
  const ended = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return { dir, child, ended, errors: () => errors };
}

// The page's standard error so far, joined.
const pageErrors = async (browser) => (await steps.status(browser)).errorLines.join('\n');

// One turn of the page's player at most: the hint shown, set up and laid.
// Presses while the host is to move do nothing.
async function layTheHint(browser) {
  await steps.press(browser, 'hint', 'hint', 'cross');
  await steps.frames(browser, 6);
}

async function main() {
  const nats = await startNats();
  const server = await startServer(site);
  const host = startHost(nats.webSocketPort, server.url);
  let browser;
  try {
    let link;
    for (const end = Date.now() + 20000; !link && Date.now() < end; await sleep(20))
      link = (/or in a browser at (\S+)/.exec(host.errors()) || [])[1];
    assert.ok(link, `the host shows no link: ${host.errors()}`);
    const code = /#join=([A-Z0-9]{4}-[A-Z0-9]{4})$/.exec(link);
    assert.ok(code, `the link names no game: ${link}`);
    assert.ok(link.startsWith(`${server.url}index.html?server=127.0.0.1:${nats.webSocketPort}#join=`), link);
    say(`the host shows ${link}`);

    browser = await Browser.start();
    // A recorded run, so each key waits until the game has read it.
    await browser.go(link.replace('#', '&offline=0&record=1#'));
    await browser.waitFor("return typeof Lexitura !== 'undefined' && " +
      "Lexitura.status().errorLines.some((line) => line.includes('joining the game'))", 'the page to join', 30000);
    say('the page joins by the link');

    let reloaded = false;
    const end = Date.now() + 90000;
    for (let cycle = 0; !(await pageErrors(browser)).includes('the game is over'); ++cycle) {
      assert.ok(Date.now() < end, `the game did not end: page: ${await pageErrors(browser)}\nhost: ${host.errors()}`);
      if (process.env.NET_PAGE_DEBUG) say(`cycle ${cycle}`);
      await layTheHint(browser);
      await layTheHint(browser);
      if (!reloaded && (await steps.storedFile(browser, `${StateFolder}/seat-token.txt`)) !== null) {
        // Back to the seat after a reload, with the token kept in the
        // browser's storage.
        reloaded = true;
        const token = await steps.storedFile(browser, `${StateFolder}/seat-token.txt`);
        assert.match(token.toString('latin1'), new RegExp(`^${code[1].replace('-', '')} [0-9a-f]{32}\n$`));
        await steps.saveNow(browser);
        await steps.reload(browser);
        await browser.waitFor("return Lexitura.status().errorLines.some((line) => line.includes('back in the game'))",
          'the page back in its seat', 30000);
        say('a reload brings the page back to its seat');
        continue;
      }
      await steps.chord(browser, 'r', 'triangle');
      await steps.frames(browser, 6);
    }
    assert.ok(reloaded, 'the page never kept its seat token');
    let timer;
    const status = await Promise.race([host.ended,
      new Promise((resolve) => { timer = setTimeout(() => resolve('still running'), 20000); })]);
    clearTimeout(timer);
    assert.strictEqual(status, 0, `the host ended with ${status}: ${host.errors()}`);

    const seat = path.join(work, 'seat');
    fs.mkdirSync(path.join(seat, 'records'), { recursive: true });
    const recordName = `records/game-${code[1].replace('-', '')}.txt`;
    for (const name of ['kept-game.txt', recordName]) {
      const bytes = await steps.storedFile(browser, `${StateFolder}/${name}`);
      assert.ok(bytes !== null, `the page kept no ${name}: ${await pageErrors(browser)}`);
      fs.writeFileSync(path.join(seat, name), bytes);
      const cmp = childProcess.spawnSync('cmp', [path.join(host.dir, 'state', name), path.join(seat, name)]);
      assert.strictEqual(cmp.status, 0, `the page's ${name} is not the host's: ${cmp.stdout}`);
    }
    const record = fs.readFileSync(path.join(seat, recordName), 'latin1');
    assert.ok(record.includes(' seat 2 person play '), `the page's player laid no move:\n${record}`);
    say("the page's kept game and record are the host's, byte for byte");
  } finally {
    if (browser) await browser.stop();
    server.stop();
    host.child.kill();
    nats.child.kill();
  }
}

main().then(() => {
  fs.rmSync(work, { recursive: true, force: true });
  say('passed');
}, (error) => {
  console.error(`net page test: FAILED: ${error.stack || error}`);
  console.error(`net page test: the files are in ${work}`);
  process.exitCode = 1;
});
