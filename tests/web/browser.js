// A headless browser for the page's tests and benchmark: Debian's chromium
// driven through chromedriver's WebDriver interface (plain HTTP on the
// loopback), Debian's firefox-esr through its own remote protocol
// (Marionette: JSON over a loopback socket), and the page's own server. No
// package beyond Debian's.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

const chromium = process.env.LEXITURA_CHROMIUM || '/usr/bin/chromium';
const chromedriver = process.env.LEXITURA_CHROMEDRIVER || '/usr/bin/chromedriver';
const firefox = process.env.LEXITURA_FIREFOX || '/usr/bin/firefox-esr';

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

function firefoxAvailable() {
  return fs.existsSync(firefox);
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
      browserName: 'chrome', 'goog:chromeOptions': Object.assign({ binary: chromium, args },
        options.prefs ? { prefs: options.prefs } : {}) } } });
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
  // The page in a new tab, the old one closed: touches reach only the first
  // page a tab loads, so a test that taps again after a navigation opens a tab.
  async newTab() {
    const tab = await this.call('POST', '/window/new', { type: 'tab' });
    await this.call('DELETE', '/window');
    await this.call('POST', '/window', { handle: tab.handle });
  }
  // A DevTools command (network emulation, the cache, the page's viewport).
  devtools(cmd, params = {}) {
    return this.call('POST', '/goog/cdp/execute', { cmd, params });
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

// What Firefox must not do in a test: reach any host but the loopback one
// (updates, telemetry, remote settings, safe browsing, captive portals).
const FirefoxPrefs = {
  'app.update.disabledForTesting': true, 'app.normandy.enabled': false, 'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false, 'browser.safebrowsing.downloads.enabled': false,
  'browser.safebrowsing.blockedURIs.enabled': false, 'browser.safebrowsing.provider.mozilla.updateURL': '',
  'browser.safebrowsing.provider.google4.updateURL': '', 'browser.safebrowsing.provider.google.updateURL': '',
  'browser.shell.checkDefaultBrowser': false, 'browser.startup.page': 0, 'browser.newtabpage.enabled': false,
  'browser.startup.homepage_override.mstone': 'ignore', 'browser.topsites.contile.enabled': false,
  'browser.region.network.url': '', 'browser.region.update.enabled': false, 'browser.aboutwelcome.enabled': false,
  'browser.newtabpage.activity-stream.feeds.system.topstories': false, 'browser.ping-centre.telemetry': false,
  'datareporting.policy.dataSubmissionEnabled': false, 'datareporting.healthreport.uploadEnabled': false,
  'toolkit.telemetry.enabled': false, 'toolkit.telemetry.unified': false, 'toolkit.telemetry.server': '',
  'toolkit.telemetry.archive.enabled': false, 'extensions.update.enabled': false,
  'extensions.getAddons.cache.enabled': false, 'extensions.systemAddon.update.enabled': false,
  'extensions.blocklist.enabled': false, 'media.gmp-manager.url': '', 'media.gmp-gmpopenh264.enabled': false,
  'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false,
  'network.dns.disablePrefetch': true, 'network.prefetch-next': false, 'network.http.speculative-parallel-limit': 0,
  'network.trr.mode': 5, 'geo.provider.network.url': '', 'services.settings.server': 'http://127.0.0.1:9/',
  'messaging-system.rsexperimentloader.enabled': false, 'browser.discovery.enabled': false,
  'security.OCSP.enabled': 0, 'identity.fxaccounts.enabled': false, 'signon.rememberSignons': false,
  'marionette.port': 0, 'dom.disable_open_during_load': false, 'browser.tabs.warnOnClose': false,
  'dom.serviceWorkers.testing.enabled': true,
};

// Firefox ESR, headless, through Marionette, its built-in remote protocol: a
// message is its length, a colon and a JSON array [0, id, command, params];
// the answer is [1, id, error, result]. Nothing beyond the browser is used.
class Firefox {
  static async start(options = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lexitura-firefox-'));
    fs.writeFileSync(path.join(profile, 'user.js'), Object.entries(FirefoxPrefs).map(([name, value]) =>
      `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`).join('\n') + '\n');
    const child = childProcess.spawn(firefox, ['--headless', '--marionette', '--no-remote', '--profile', profile,
      `--window-size=${options.width || 1280},${options.height || 800}`, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'ignore'], env: Object.assign({}, process.env, { MOZ_CRASHREPORTER_DISABLE: '1' }) });
    const browser = new Firefox();
    browser.child = child;
    browser.profile = profile;
    browser.nextId = 1;
    browser.pending = new Map();
    // Firefox writes the port it listens on into the profile.
    const portFile = path.join(profile, 'MarionetteActivePort');
    const end = Date.now() + 30000;
    while (!fs.existsSync(portFile) || fs.readFileSync(portFile, 'utf8').trim() === '') {
      if (Date.now() > end || child.exitCode !== null) {
        await browser.stop();
        throw new Error('firefox did not start its remote protocol');
      }
      await sleep(50);
    }
    await browser.connect(Number(fs.readFileSync(portFile, 'utf8').trim()));
    await browser.call('WebDriver:NewSession', { capabilities: { alwaysMatch: { acceptInsecureCerts: true } } });
    return browser;
  }

  connect(port) {
    return new Promise((resolve, reject) => {
      let buffer = Buffer.alloc(0);
      let greeted = false;
      this.socket = net.connect(port, '127.0.0.1');
      this.socket.on('error', (error) => {
        reject(error);
        for (const waiting of this.pending.values()) waiting.reject(error);
        this.pending.clear();
      });
      this.socket.on('data', (part) => {
        buffer = Buffer.concat([buffer, part]);
        for (;;) {
          const colon = buffer.indexOf(':');
          if (colon < 0) return;
          const length = Number(buffer.subarray(0, colon).toString());
          if (buffer.length < colon + 1 + length) return;
          const message = JSON.parse(buffer.subarray(colon + 1, colon + 1 + length).toString('utf8'));
          buffer = buffer.subarray(colon + 1 + length);
          if (!greeted) {
            greeted = true;
            resolve();
            continue;
          }
          const waiting = this.pending.get(message[1]);
          if (!waiting) continue;
          this.pending.delete(message[1]);
          if (message[2]) waiting.reject(new Error(`${waiting.command}: ${message[2].error}: ${message[2].message}`));
          else waiting.resolve(message[3]);
        }
      });
    });
  }

  call(command, params = {}) {
    const id = this.nextId++;
    const data = Buffer.from(JSON.stringify([0, id, command, params]));
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, command });
      this.socket.write(`${data.length}:`);
      this.socket.write(data);
    });
  }
  go(url) {
    return this.call('WebDriver:Navigate', { url });
  }
  refresh() {
    return this.call('WebDriver:Refresh', {});
  }
  async run(script, ...args) {
    const answer = await this.call('WebDriver:ExecuteScript', { script, args });
    return answer.value;
  }
  waitFor(script, what, timeout = 20000) {
    return Browser.prototype.waitFor.call(this, script, what, timeout);
  }
  actions(actions) {
    return this.call('WebDriver:PerformActions', { actions });
  }
  releaseActions() {
    return this.call('WebDriver:ReleaseActions', {});
  }
  async stop() {
    if (this.socket) {
      try {
        await Promise.race([this.call('Marionette:Quit', { flags: ['eForceQuit'] }), sleep(5000)]);
      } catch (error) {
        // The browser may be gone already.
      }
      this.socket.destroy();
    }
    if (this.child.exitCode === null) {
      const exited = new Promise((resolve) => this.child.once('exit', resolve));
      this.child.kill();
      await Promise.race([exited, sleep(5000)]);
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Browser, Firefox, browserAvailable, firefoxAvailable, startServer, sleep };
