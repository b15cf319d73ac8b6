// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR over WebDriver BiDi and WebKitGTK's MiniBrowser over classic WebDriver
// (WebKitWebDriver), behind one small interface for the page's tests: a tab of its own for each
// test, scripts run in the page, and input as the keyboard and mouse send it, in WebDriver's
// actions, which both protocols share. Nothing but Node's own fetch and WebSocket.
import { spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

import { freePort } from './site-server.mjs';

const START_MS = 30000;
// As long as WebKitWebDriver lets a script run: a page that never answers fails the test, in
// either engine, rather than holding it up.
const COMMAND_MS = 30000;
const MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The browser's own traffic off: the machine's network is closed.
const FIREFOX_PREFS = {
    'app.update.disabledForTesting': true,
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'datareporting.policy.dataSubmissionEnabled': false,
    'extensions.update.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'toolkit.telemetry.reportingpolicy.firstRun': false,
};

// Resolves to the first match of `pattern` in the lines `stream` gives, within START_MS.
function lineMatching(stream, pattern, what) {
    return new Promise((resolve, reject) => {
        const lines = createInterface({ input: stream });
        const timer = setTimeout(() => reject(new Error(`no ${what} within ${START_MS} ms`)), START_MS);
        lines.on('line', line => {
            const match = pattern.exec(line);
            if (match) {
                clearTimeout(timer);
                resolve(match);
            }
        });
    });
}

function stopped(child) {
    if (child.exitCode !== null || child.signalCode !== null)
        return Promise.resolve();
    const exited = new Promise(resolve => child.once('exit', resolve));
    child.kill();
    return exited;
}

// A function run in the page with JSON arguments, its result handed back as JSON text.
const inPage = fn => `async json => JSON.stringify(await (${fn})(...JSON.parse(json)))`;
const fromPage = text => (text === undefined || text === null ? undefined : JSON.parse(text));

// --- Firefox, WebDriver BiDi -------------------------------------------------------------------

class BiDiConnection {
    constructor(socket) {
        this.socket = socket;
        this.sent = 0;
        this.pending = new Map();
        this.listeners = new Set();
        socket.addEventListener('message', ({ data }) => {
            const message = JSON.parse(data);
            const waiting = this.pending.get(message.id);
            if (!waiting) {
                for (const listener of this.listeners)
                    listener(message);
                return;
            }
            this.pending.delete(message.id);
            if (message.type === 'error')
                waiting.reject(new Error(`${message.error}: ${message.message}`));
            else
                waiting.resolve(message.result);
        });
    }

    static async open(url) {
        const socket = new WebSocket(url);
        await new Promise((resolve, reject) => {
            socket.addEventListener('open', resolve, { once: true });
            socket.addEventListener('error', () => reject(new Error(`cannot reach ${url}`)), { once: true });
        });
        return new BiDiConnection(socket);
    }

    send(method, params = {}) {
        const id = ++this.sent;
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.pending.delete(id);
                reject(new Error(`${method}: no answer within ${COMMAND_MS} ms`));
            }, COMMAND_MS);
            const settled = settle => value => {
                clearTimeout(timer);
                settle(value);
            };
            this.pending.set(id, { resolve: settled(resolve), reject: settled(reject) });
            this.socket.send(JSON.stringify({ id, method, params }));
        });
    }
}

class FirefoxTab {
    constructor(bidi, context, userContext) {
        this.bidi = bidi;
        this.context = context;
        this.userContext = userContext;
        this.logged = [];
        this.listener = ({ method, params }) => {
            if (method === 'log.entryAdded' && params.level === 'error' && params.source.context === context)
                this.logged.push(params.text);
        };
        bidi.listeners.add(this.listener);
    }

    // The errors in the page's console, from its first script on, across its loads.
    async errors() {
        return this.logged;
    }

    async goto(url) {
        await this.bidi.send('browsingContext.navigate', { context: this.context, url, wait: 'complete' });
    }

    async reload() {
        await this.bidi.send('browsingContext.reload', { context: this.context, wait: 'complete' });
    }

    async evaluate(fn, ...args) {
        const { result } = await this.bidi.send('script.callFunction', {
            functionDeclaration: inPage(fn), arguments: [{ type: 'string', value: JSON.stringify(args) }],
            target: { context: this.context }, awaitPromise: true });
        return fromPage(result.value);
    }

    async perform(actions) {
        await this.bidi.send('input.performActions', { context: this.context, actions });
        await this.bidi.send('input.releaseActions', { context: this.context });
    }

    async setOffline() {
        await this.bidi.send('emulation.setNetworkConditions', {
            contexts: [this.context], networkConditions: { type: 'offline' } });
    }

    async close() {
        this.bidi.listeners.delete(this.listener);
        await this.bidi.send('browsingContext.close', { context: this.context });
        await this.bidi.send('browser.removeUserContext', { userContext: this.userContext });
    }
}

// Firefox ESR, headless, with a fresh profile; each tab in a user context of its own, so that
// no storage or offline worker passes from one test to the next. The first tab stays open, as a
// window's last tab closes the window.
export async function launchFirefox(viewport) {
    const profile = await mkdtemp(join(tmpdir(), 'quorvane-firefox-'));
    await writeFile(join(profile, 'user.js'), Object.entries(FIREFOX_PREFS)
        .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
    const firefox = spawn(process.env.FIREFOX ?? '/usr/bin/firefox-esr',
                          ['--headless', '--no-remote', '--remote-debugging-port=0', '--profile', profile, 'about:blank'],
                          { stdio: ['ignore', 'ignore', 'pipe'] });
    const [, address] = await lineMatching(firefox.stderr, /WebDriver BiDi listening on (ws:\S+)/, 'BiDi address');
    const bidi = await BiDiConnection.open(`${address}/session`);
    await bidi.send('session.new', { capabilities: {} });
    await bidi.send('session.subscribe', { events: ['log.entryAdded'] });
    return {
        async newTab() {
            const { userContext } = await bidi.send('browser.createUserContext');
            const { context } = await bidi.send('browsingContext.create', { type: 'tab', userContext });
            await bidi.send('browsingContext.setViewport', { context, viewport });
            await bidi.send('browsingContext.activate', { context });
            return new FirefoxTab(bidi, context, userContext);
        },
        async close() {
            await bidi.send('browser.close').catch(() => {});
            await stopped(firefox);
            await rm(profile, { recursive: true, force: true });
        },
    };
}

// --- WebKitGTK, classic WebDriver --------------------------------------------------------------

async function request(base, method, path, body) {
    const response = await fetch(`${base}${path}`, {
        method, headers: { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok)
        throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
    return value;
}

// In the page: keeps its console's errors and uncaught exceptions from now on.
function keepErrors() {
    window.quorvaneErrors = [];
    const logError = console.error;
    console.error = (...parts) => {
        window.quorvaneErrors.push(parts.join(' '));
        logError.apply(console, parts);
    };
    addEventListener('error', event => window.quorvaneErrors.push(String(event.message)));
    addEventListener('unhandledrejection', event => window.quorvaneErrors.push(String(event.reason)));
}

class WebKitTab {
    constructor(base) {
        this.base = base;
    }

    command(method, path, body) {
        return request(this.base, method, path, body);
    }

    // The errors in the page's console, as far as a script of the test sees them: its driver
    // neither reports the console nor runs a script before the page's own, so they are kept from
    // the end of the test's last load or reload on, on that page.
    async errors() {
        return (await this.evaluate(() => window.quorvaneErrors)) ?? [];
    }

    async goto(url) {
        await this.command('POST', '/url', { url });
        await this.evaluate(keepErrors);
    }

    async reload() {
        await this.command('POST', '/refresh', {});
        await this.evaluate(keepErrors);
    }

    async evaluate(fn, ...args) {
        return fromPage(await this.command('POST', '/execute/sync', {
            script: `return (${inPage(fn)})(arguments[0]);`, args: [JSON.stringify(args)] }));
    }

    async perform(actions) {
        await this.command('POST', '/actions', { actions });
        await this.command('DELETE', '/actions');
    }

    async close() {
        await this.command('DELETE', '');
    }
}

// Xvfb on a display it finds free itself, for MiniBrowser, which needs one.
async function startXvfb() {
    const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    const [, display] = await lineMatching(server.stdout, /^(\d+)$/, 'display from Xvfb');
    return { display: `:${display}`, server };
}

// WebKitWebDriver on a free port of the loopback address, starting MiniBrowser, under Xvfb, for
// each tab: a session is one browser. The display is given for a test to set its keyboard layout.
export async function launchWebKit(viewport) {
    const { display, server } = await startXvfb();
    const port = await freePort();
    // Composited, WebKitGTK 2.52's web process now and then fails to compile Skia's own shaders
    // while the program loads, and crashes (one load in ten to twenty-five here); its errors go to
    // the test's output.
    const driver = spawn(process.env.WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                         { stdio: ['ignore', 'ignore', 'inherit'],
                           env: { ...process.env, DISPLAY: display, WEBKIT_DISABLE_COMPOSITING_MODE: '1' } });
    const base = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + START_MS;
    for (;;) {
        const ready = await request(base, 'GET', '/status').then(status => status.ready, () => false);
        if (ready)
            break;
        if (Date.now() > deadline)
            throw new Error(`WebKitWebDriver not ready within ${START_MS} ms`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
    const options = { binary: MINI_BROWSER, args: ['--automation'] };
    return {
        display,
        async newTab() {
            const { sessionId } = await request(base, 'POST', '/session', {
                capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': options } } });
            const tab = new WebKitTab(`${base}/session/${sessionId}`);
            // The window's rectangle holds MiniBrowser's tool bar as well as the page.
            await tab.command('POST', '/window/rect', viewport);
            const page = await tab.evaluate(() => ({ width: innerWidth, height: innerHeight }));
            await tab.command('POST', '/window/rect', { width: 2 * viewport.width - page.width,
                                                        height: 2 * viewport.height - page.height });
            return tab;
        },
        async close() {
            await stopped(driver);
            await stopped(server);
        },
    };
}
