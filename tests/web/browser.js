// A headless browser for the page's tests and benchmark: Debian's chromium
// driven through chromedriver's WebDriver interface (plain HTTP on the
// loopback), and the page's own server. No package beyond Debian's.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const chromium = process.env.LEXITURA_CHROMIUM || '/usr/bin/chromium';
const chromedriver = process.env.LEXITURA_CHROMEDRIVER || '/usr/bin/chromedriver';

function request(port, method, route, body) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? undefined : Buffer.from(JSON.stringify(body));
    const call = http.request({ host: '127.0.0.1', port, method, path: route,
      headers: data ? { 'Content-Type': 'application/json', 'Content-Length': data.length } : {} }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => {
        let answer;
        try {
          answer = JSON.parse(Buffer.concat(parts).toString('utf8'));
        } catch (error) {
          reject(new Error(`${method} ${route}: not JSON`));
          return;
        }
        if (response.statusCode >= 400) {
          const value = answer.value || {};
          reject(new Error(`${method} ${route}: ${value.error || response.statusCode}: ${value.message || ''}`));
        } else {
          resolve(answer.value);
        }
      });
    });
    call.on('error', reject);
    if (data) call.write(data);
    call.end();
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits for a process to print a line that matches; gives the match.
function waitForLine(child, stream, pattern, what) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${what} did not start: ${seen}`)), 20000);
    child[stream].on('data', (part) => {
      seen += part.toString();
      const match = pattern.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    });
    child.on('exit', (code) => reject(new Error(`${what} ended (${code}): ${seen}`)));
  });
}

// The page's server on a free port of the loopback interface.
async function startServer(site, logFile) {
  const env = Object.assign({}, process.env);
  if (logFile) env.LEXITURA_SERVE_LOG = logFile;
  const child = childProcess.spawn(process.execPath, [path.join(__dirname, '../../scripts/web-serve.js'), site, '0'],
    { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const match = await waitForLine(child, 'stdout', /serving (http:\S+)/, 'the page server');
  return { url: match[1], stop: () => child.kill() };
}

// True when chromium and chromedriver are there to run.
function browserAvailable() {
  return fs.existsSync(chromium) && fs.existsSync(chromedriver);
}

class Browser {
  static async start(options = {}) {
    const driver = childProcess.spawn(chromedriver, ['--port=0'], { stdio: ['ignore', 'pipe', 'pipe'] });
    const match = await waitForLine(driver, 'stdout', /successfully on port (\d+)/, 'chromedriver');
    const port = Number(match[1]);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-browser-'));
    const args = ['--headless=new', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-gpu', '--no-default-browser-check', '--disable-extensions',
      `--user-data-dir=${profile}`, `--window-size=${options.width || 1280},${options.height || 800}`];
    // The sandbox needs a user of its own: as root it cannot start.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    if (options.touch) args.push('--touch-events=enabled');
    const session = await request(port, 'POST', '/session', { capabilities: { alwaysMatch: {
      browserName: 'chrome', 'goog:chromeOptions': { binary: chromium, args } } } });
    const browser = new Browser();
    browser.driver = driver;
    browser.port = port;
    browser.profile = profile;
    browser.route = `/session/${session.sessionId}`;
    return browser;
  }

  call(method, route, body) {
    return request(this.port, method, this.route + route, body);
  }
  go(url) {
    return this.call('POST', '/url', { url });
  }
  refresh() {
    return this.call('POST', '/refresh', {});
  }
  // Runs a function's body in the page and gives its JSON-able result.
  run(script, ...args) {
    return this.call('POST', '/execute/sync', { script, args });
  }
  // Waits until the script gives a true value, or fails after `timeout` ms.
  async waitFor(script, what, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.run(script);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(20);
    }
  }
  actions(actions) {
    return this.call('POST', '/actions', { actions });
  }
  releaseActions() {
    return this.call('DELETE', '/actions');
  }
  async stop() {
    try {
      await this.call('DELETE', '');
    } catch (error) {
      // The browser may be gone already.
    }
    this.driver.kill();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Browser, browserAvailable, startServer, sleep };
