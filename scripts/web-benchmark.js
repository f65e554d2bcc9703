#!/usr/bin/env node
// The browser build's figures, on this machine's loopback:
//   node scripts/web-benchmark.js [WEB_BUILD_DIR] [NATIVE_BUILD_DIR]   (build-web, build-web/native)
// - start: from navigation to the first title frame (frame 3) in headless
//   Chromium, a fresh browser each run, against the native window's launch
//   to its frame 3 (the test build's frame-time seam, under Xvfb), same run;
// - frames a second through a computer-against-computer game in the page;
// - the computer's search per move, node against native, on the best-move
//   benchmark's positions (tools/search_timing);
// - the first visit's transfer, gzipped, as the page's server counted it
//   (the offline copy's requests included).
// Needs the web build, a native build with the window's test seams (LEXITURA_TESTS or LEXITURA_BENCH)
// and Xvfb; the medians of a few runs are printed, with the targets.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser, startServer, sleep } = require('../tests/web/browser.js');

const root = path.resolve(__dirname, '..');
const web = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const native = path.resolve(process.argv[3] || path.join(root, 'build-web/native'));
const runs = Number(process.env.LEXITURA_BENCH_RUNS || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function nativeWindowStart() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-bench-'));
  const messages = path.join(scratch, 'messages');
  // The launch moment by the same monotonic clock the game reports with.
  const launched = process.hrtime.bigint();
  const result = childProcess.spawnSync(path.join(root, 'scripts/with-display.sh'), ['1280x800', 'bash', '-c',
    `LEXITURA_TEST_FRAME_TIMES=1 LEXITURA_TEST_QUIT_FRAME=4 "$0" --data "$1" >/dev/null 2>"$2"`,
    path.join(native, 'test-seams/lexitura-with-seams'), path.join(native, 'game'), messages]);
  const text = fs.existsSync(messages) ? fs.readFileSync(messages, 'utf8') : '';
  fs.rmSync(scratch, { recursive: true, force: true });
  const match = /frame 3 shown at (\d+) us/.exec(text);
  if (result.status !== 0 || !match) throw new Error(`the native window did not start: ${result.stderr}${text}`);
  return (Number(match[1]) - Number(launched / 1000n)) / 1000;
}

async function pageStart(url, logFile) {
  const browser = await Browser.start();
  try {
    fs.writeFileSync(logFile, '');
    await browser.go(url);
    const at = await browser.waitFor('const s = Lexitura.status(); return s.titleFrameAt > 0 && s.titleFrameAt;',
      'the title frame');
    // The offline copy is part of a first visit.
    await browser.waitFor('return navigator.serviceWorker.controller !== null', 'the offline copy');
    await sleep(300);
    const bytes = fs.readFileSync(logFile, 'utf8').trim().split('\n').filter(Boolean)
      .reduce((sum, line) => sum + Number(line.split(' ').pop()), 0);
    return { at, bytes };
  } finally {
    await browser.stop();
  }
}

async function framesPerSecond(url) {
  const browser = await Browser.start();
  try {
    await browser.go(`${url}?offline=0`);
    await browser.waitFor('return Lexitura.status().lastFrame > 10', 'the title');
    // Both seats to the computer, and the game started.
    const keys = ['\uE015', '\uE015', 'z', '\uE012', 'x', '\uE013', '\uE013', 'z', 'z'];
    const actions = [];
    for (const key of keys)
      actions.push({ type: 'keyDown', value: key }, { type: 'pause', duration: 70 }, { type: 'keyUp', value: key },
        { type: 'pause', duration: 120 });
    await browser.actions([{ type: 'key', id: 'keyboard', actions }]);
    await sleep(2000);
    await browser.run('Lexitura.restartFrameGaps()');
    const first = await browser.run('const s = Lexitura.status(); return [s.lastFrame, s.lastFrameAt];');
    await sleep(Number(process.env.LEXITURA_BENCH_GAME_SECONDS || 30) * 1000);
    const last = await browser.run('const s = Lexitura.status(); return [s.lastFrame, s.lastFrameAt, ' +
      's.longestFrameGap, Lexitura.traceBytes().reduce((n, p) => n + p.length, 0)];');
    return { fps: (last[0] - first[0]) / ((last[1] - first[1]) / 1000), longestGap: last[2], trace: last[3] };
  } finally {
    await browser.stop();
  }
}

function searchTotals(command, args) {
  const result = childProcess.spawnSync(command, args, { stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8',
    env: Object.assign({}, process.env, { NODE_PATH: '/usr/share/nodejs' }) });
  const totals = {};
  for (const match of result.stderr.matchAll(/search_timing: (\w+): .*total ([\d.]+) ms, p50 ([\d.]+) ms/g))
    totals[match[1]] = { total: Number(match[2]), p50: Number(match[3]) };
  if (!totals.ita || !totals.eng) throw new Error(`${command}: ${result.stderr}`);
  return totals;
}

function gzippedSizes(site) {
  const zlib = require('zlib');
  const sizes = {};
  for (const file of fs.readdirSync(site))
    sizes[file] = { raw: fs.statSync(path.join(site, file)).size,
      gzip: zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length };
  return sizes;
}

async function main() {
  const site = path.join(web, 'site');
  const logFile = path.join(os.tmpdir(), `lexitura-bench-requests-${process.pid}`);
  const server = await startServer(site, logFile);
  const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  try {
    const pages = [], windows = [];
    let transfer = 0;
    for (let run = 0; run < runs; ++run) {
      const page = await pageStart(server.url, logFile);
      pages.push(page.at);
      transfer = page.bytes;
      windows.push(nativeWindowStart());
    }
    const pageMs = median(pages), windowMs = median(windows);
    console.log(`start to the first title frame: page ${pageMs.toFixed(0)} ms (runs ${pages.map((v) => v.toFixed(0))}),` +
      ` native window ${windowMs.toFixed(0)} ms (runs ${windows.map((v) => v.toFixed(0))}), ` +
      `${(pageMs / windowMs).toFixed(2)}x; targets 1500 ms and 3x`);
    console.log(`first visit's transfer: ${kb(transfer)} gzipped, the offline copy's requests included; target 2.5 MB`);
    const sizes = gzippedSizes(site);
    console.log('files: ' + Object.entries(sizes).map(([name, size]) =>
      `${name} ${kb(size.raw)} (${kb(size.gzip)} gzipped)`).join(', '));

    const game = await framesPerSecond(server.url);
    console.log(`computer against computer in the page: ${game.fps.toFixed(1)} frames a second, the longest ` +
      `frame ${game.longestGap.toFixed(1)} ms, trace ${kb(game.trace)} kept; target 60`);
  } finally {
    server.stop();
    fs.rmSync(logFile, { force: true });
  }
  const positions = process.env.LEXITURA_BENCH_POSITIONS || '1000';
  const nativeSearch = searchTotals(path.join(native, 'tools/search_timing'), [path.join(native, 'game'), positions]);
  const nodeSearch = searchTotals(process.execPath, ['--no-experimental-fetch',
    path.join(web, 'wasm/node/search-timing.js'), path.join(native, 'game'), positions]);
  for (const language of ['ita', 'eng']) {
    const n = nativeSearch[language], w = nodeSearch[language];
    console.log(`computer's search, ${language}, ${positions} positions: node ${(w.total / positions).toFixed(3)} ms ` +
      `a move (p50 ${w.p50} ms), native ${(n.total / positions).toFixed(3)} ms (p50 ${n.p50} ms), ` +
      `${(w.total / n.total).toFixed(2)}x; target 3x`);
  }
}

main().catch((error) => {
  console.error(`web benchmark: ${error.stack || error}`);
  process.exit(1);
});
