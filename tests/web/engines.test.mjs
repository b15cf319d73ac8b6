// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in the two other engines a person may open it in, chosen by QUORVANE_ENGINE:
// Firefox ESR, headless, over WebDriver BiDi, and WebKitGTK's MiniBrowser through
// WebKitWebDriver, under an Xvfb of its own. In each, the page shows the main window, takes a
// practice from the keypad and scores it exactly, refuses letters, asks at the error prompt and
// goes on after No, opens the program's help on F1, ends by every Exit with a way to start again,
// and starts with the server out of reach once visited. The program is seen through its windows'
// title bars and the page's screen-reader mirror, which holds each control's text and place.
//
// What an engine cannot do here, and what is done instead:
// - The keypad decimal on a layout whose decimal sign is a comma, in Firefox: its WebDriver makes
//   keys from a fixed US table, whatever the system's layout, so the case is skipped. WebKitGTK
//   takes the layout of its display, which the case sets to German.
// - Going offline, in WebKitGTK: its WebDriver has no network conditions (nor throttling), so
//   the server is stopped instead. Firefox goes offline through BiDi.
// - The browser's own F1 help, in both: a driver's F1 never reaches it, so the case checks that
//   the page keeps F1 from the browser, as a person's F1 needs.
// - The page's console, in WebKitGTK: its WebDriver does not report it, nor runs a script before
//   the page's own, so errors count from the end of the test's load or reload on. Firefox
//   reports the console from the page's first script on.
// - The keypad's own Enter, in WebKitGTK: its WebDriver sends the main Enter for it.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';

import { serveFolder } from '../../tools/browser/serve.mjs';
import { launchFirefox, launchWebKit } from '../../tools/browser/webdriver.mjs';
import { windowsOfThePage } from './windowsOfThePage.mjs';

const SITE = process.env.QUORVANE_SITE;
const VIEWPORT = { width: 1280, height: 900 };
const WAIT_MS = 20000;
// The program keeps times in whole seconds, and a practice ended within its first second
// divides by zero: a person takes longer than this.
const WHOLE_SECOND_MS = 1100;
// Qt's default double-click interval, with room to spare.
const DOUBLE_CLICK_MS = 600;
const MAIN = 'Quorvane';
// The test window, which can be sized, as the main window cannot.
const TEST = 'Quorvane';
const RESULTS = 'Quorvane Results';
const HELP = 'Quorvane Help';
const FIGURES = ['txtKeystrokes', 'txtStrokesmin', 'txterrors', 'txtAccuracy',
                 'txtNumbers', 'txtNummin', 'txtNumErrors', 'txtNumAccuracy'];

// WebDriver's keys: the keypad's digits and Enter, and the others the program answers.
const KEYS = { '\n': '\uE007', Escape: '\uE00C', F1: '\uE031', Alt: '\uE00A', Control: '\uE009',
               // The keypad's decimal key on a German layout, which types a comma there.
               KeypadComma: '\uE026' };
for (const digit of '0123456789')
    KEYS[digit] = String.fromCharCode(0xE01A + Number(digit));

const ENGINES = {
    firefox: { name: 'Firefox ESR', launch: () => launchFirefox(VIEWPORT),
               cutOff: tab => tab.setOffline() },
    webkit: { name: 'WebKitGTK', launch: () => launchWebKit(VIEWPORT),
              cutOff: (tab, server) => server.close(),
              setLayout: (display, layout) =>
                  promisify(execFile)('setxkbmap', ['-display', display, layout]) },
};
const engine = ENGINES[process.env.QUORVANE_ENGINE];

let browser;
let site;

before(async () => {
    site = await serveFolder(SITE);
    browser = await engine.launch();
});
after(async () => {
    await browser?.close();
    await site?.close();
});

// The key actions of '5', '\n', 'a' or 'Alt+u': modifiers down, the key down and up, modifiers up.
function keyActions(written) {
    const names = written.length > 1 ? written.split('+') : [written];
    const values = names.map(name => KEYS[name] ?? name);
    const actions = [...values.map(value => ({ type: 'keyDown', value })),
                     ...values.reverse().map(value => ({ type: 'keyUp', value }))];
    return [{ type: 'key', id: 'keyboard', actions }];
}

// Reads until `done(value)` holds or the deadline passes; gives the last value read either way,
// for the caller's assertion to show.
async function until(read, done, deadline = Date.now() + WAIT_MS) {
    for (;;) {
        const value = await read();
        if (done(value) || Date.now() > deadline)
            return value;
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}


class Program {
    constructor(tab) {
        this.tab = tab;
    }

    static async open(url = `${site.url}quorvane.html`) {
        const program = new Program(await browser.newTab());
        await program.tab.goto(url);
        await program.waitForWindow(MAIN);
        // A window just shown ignores presses for the double-click interval; a person takes
        // longer than that to reach for its first button.
        await new Promise(resolve => setTimeout(resolve, DOUBLE_CLICK_MS));
        return program;
    }

    // None while the page loads again.
    windows() {
        return this.tab.evaluate(windowsOfThePage).catch(() => []);
    }

    async waitForWindow(title, like = {}) {
        const matches = window => window.shown && window.title === title &&
            Object.entries(like).every(([property, value]) => window[property] === value);
        const windows = await until(() => this.windows(), shown => shown.some(matches));
        const window = windows.find(matches);
        assert.ok(window, `a window "${title}" like ${JSON.stringify(like)} among ${JSON.stringify(windows)}`);
        return window;
    }

    async waitForNoWindow(title) {
        const isShown = windows => windows.some(window => window.shown && window.title === title);
        const windows = await until(() => this.windows(), shown => !isShown(shown));
        assert.ok(!isShown(windows), `"${title}" still shown`);
    }

    press(written) {
        return this.tab.perform(keyActions(written));
    }

    async type(keys) {
        for (const key of keys)
            await this.press(key);
    }

    // The mirror's element of the control with this object name, in the window mirrored last:
    // its text, its entries (a list's) and its place, or null where there is none.
    mirrored(objectName) {
        return this.tab.evaluate(name => {
            const element = [...document.querySelectorAll(`[data-object-name="${name}"]`)].at(-1);
            return element ? { text: element.textContent, rect: element.dataset.rect,
                               entries: [...element.children].map(item => item.textContent) } : null;
        }, objectName);
    }

    async text(objectName) {
        return (await this.mirrored(objectName))?.text ?? null;
    }

    async entries(objectName) {
        return (await this.mirrored(objectName))?.entries ?? [];
    }

    async placeOf(objectName) {
        const rect = (await until(() => this.mirrored(objectName), mirrored => mirrored?.rect))?.rect;
        assert.ok(rect, `no control "${objectName}" in the mirror`);
        const [x, y, width, height] = rect.split(' ').map(Number);
        return { x, y, width, height };
    }

    async clickAt({ x, y, width, height }) {
        const middle = { x: Math.round(x + width / 2), y: Math.round(y + height / 2) };
        await this.tab.perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                                  actions: [{ type: 'pointerMove', ...middle, origin: 'viewport' },
                                            { type: 'pointerDown', button: 0 },
                                            { type: 'pointerUp', button: 0 }] }]);
        // Qt takes the pointer's events on its next turn, keys at once: the keys after a click
        // wait for that turn, as they would behind a person's hand.
        await this.tab.evaluate(() => new Promise(done => requestAnimationFrame(() => setTimeout(done))));
    }

    async click(objectName) {
        await this.clickAt(await this.placeOf(objectName));
    }

    // Replaces the text of the field with this object name, as typed.
    async fill(objectName, keys) {
        await this.click(objectName);
        await this.press('Control+a');
        await this.type(keys);
        const shown = await until(() => this.text(objectName), text => text === keys);
        assert.equal(shown, keys, objectName);
    }

    // The eight figures of the results window, once it shows them all.
    async results() {
        await this.waitForWindow(RESULTS);
        const read = async () => Object.fromEntries(await Promise.all(
            FIGURES.map(async name => [name, await this.text(name)])));
        return until(read, figures => Object.values(figures).every(Boolean));
    }

    // What the page says once the program has ended, and where its focus is.
    ended() {
        return this.tab.evaluate(() => {
            const ended = document.getElementById('ended');
            return { said: ended.hidden ? '' : ended.querySelector('p').textContent,
                     focused: document.activeElement?.textContent ?? '' };
        });
    }
}

// Each test has a tab of its own, closed after it whether it passes or not; it passes with no
// error in the page's console.
function withProgram(run, open = () => Program.open()) {
    return async () => {
        const program = await open();
        try {
            await run(program);
            assert.deepEqual(await program.tab.errors(), [], 'errors in the page\'s console');
        } finally {
            await program.tab.close();
        }
    };
}

async function startPracticeOfFives(program) {
    await program.fill('txtMin', '5');
    await program.fill('txtMax', '5');
    await program.press('Alt+u');
    await program.waitForWindow(TEST, { sizable: true });
}

// Types `keys` in the test window and waits until `count` numbers are entered.
async function enter(program, keys, count) {
    await program.type(keys);
    const entered = await until(() => program.entries('lstOutput'), entries => entries.length >= count);
    assert.equal(entered.length, count, `entered ${JSON.stringify(entered)}`);
    return entered;
}

// Results, once a second of the program's clock has passed.
async function endPractice(program) {
    await new Promise(resolve => setTimeout(resolve, WHOLE_SECOND_MS));
    await program.press('Alt+r');
    return program.results();
}

const PRACTICE_STARTS = [
    { name: 'Alt+U', start: program => program.press('Alt+u') },
    { name: 'a click on Untimed Practice', start: program => program.click('cmdPractice') },
];

describe(`the page in ${engine.name}`, () => {
    test('shows the splash, then the main window with its controls, with no error', withProgram(async program => {
        assert.equal(await program.tab.evaluate(() => document.title), 'Quorvane');
        for (const name of ['txtMin', 'txtMax', 'txtSourceNum', 'cmdOne', 'cmdThree', 'cmdPractice', 'cmdExit'])
            await program.placeOf(name);
        await program.waitForNoWindow('');
    }, async () => {
        const program = new Program(await browser.newTab());
        await program.tab.goto(`${site.url}quorvane.html`);
        await program.waitForWindow('', { frameless: true });
        await program.waitForWindow(MAIN);
        return program;
    }));

    for (const { name, start } of PRACTICE_STARTS) {
        test(`a practice started by ${name}, typed on the keypad, is scored as typed`, withProgram(async program => {
            await program.fill('txtMin', '10');
            await program.fill('txtMax', '99');
            await start(program);
            await program.waitForWindow(TEST, { sizable: true });
            const source = await until(() => program.entries('lstSource'), entries => entries.length >= 4);
            assert.ok(source.slice(0, 4).every(number => /^[1-9]\d$/.test(number)), JSON.stringify(source));
            // Three numbers as shown, the fourth with its last digit wrong.
            const [first, second, third, fourth] = source;
            const wrong = fourth.slice(0, 1) + String((Number(fourth.at(-1)) + 1) % 10);
            const entered = await enter(program, `${first}\n${second}\n${third}\n${wrong}\n`, 4);
            assert.deepEqual(entered, [first, second, third, wrong]);
            const figures = await endPractice(program);
            assert.deepEqual({ ...figures, txtStrokesmin: undefined, txtNummin: undefined }, {
                txtKeystrokes: '8', txterrors: '1', txtAccuracy: '87.50',
                txtNumbers: '4', txtNumErrors: '1', txtNumAccuracy: '75.00',
                txtStrokesmin: undefined, txtNummin: undefined });
            // Both per minute over the same time: twice as many keys as numbers, to the rounding.
            const [keys, numbers] = [figures.txtStrokesmin, figures.txtNummin].map(Number);
            assert.match(figures.txtStrokesmin, /^\d+\.\d\d$/);
            assert.match(figures.txtNummin, /^\d+\.\d\d$/);
            assert.ok(numbers > 0 && Math.abs(keys - 2 * numbers) <= 0.011, JSON.stringify(figures));
        }));
    }

    test('the input box refuses letters', withProgram(async program => {
        await startPracticeOfFives(program);
        await program.type('5ab5');
        const typed = await until(() => program.text('txtInput'), text => text?.length >= 2);
        assert.equal(typed, '55');
        await enter(program, '\n', 1);
    }));

    test('the error prompt at a practice\'s start, answered No, leads to the test window', withProgram(async program => {
        await program.fill('txtMin', '5');
        await program.fill('txtMax', 'abc');
        await program.press('Alt+u');
        await program.waitForWindow('Error');
        await program.press('n');
        await program.waitForWindow(TEST, { sizable: true });
        await program.waitForNoWindow('Error');
        await enter(program, '5\n', 1);
    }));

    const helpFrom = [
        { name: 'the main window', open: async () => {} },
        { name: 'the test window', open: startPracticeOfFives },
    ];
    for (const { name, open } of helpFrom) {
        // Neither driver's F1 reaches the browser's own help, which a person's would where the
        // page let it: the page is seen to keep it from the browser.
        test(`F1 in ${name} opens the program's help, kept from the browser`, withProgram(async program => {
            await open(program);
            await program.tab.evaluate(() => addEventListener('keydown', event => {
                if (event.key === 'F1')
                    setTimeout(() => { window.f1KeptFromTheBrowser = event.defaultPrevented; });
            }, true));
            await program.press('F1');
            await program.waitForWindow(HELP);
            assert.equal(await until(() => program.tab.evaluate(() => window.f1KeptFromTheBrowser), Boolean), true);
            await program.press('Escape');
            await program.waitForNoWindow(HELP);
        }));
    }

    const exits = [
        { name: 'the main window\'s Exit button', exit: program => program.click('cmdExit') },
        { name: 'File > Exit', exit: async program => {
            await program.press('Alt+f');
            await program.press('x');
        } },
        { name: 'the results window\'s Exit', exit: async program => {
            await startPracticeOfFives(program);
            await enter(program, '5\n', 1);
            await endPractice(program);
            await program.press('Alt+x');
        } },
    ];
    for (const { name, exit } of exits) {
        test(`Exit by ${name} ends the program; "Start Quorvane again" starts it`, withProgram(async program => {
            await exit(program);
            const ended = await until(() => program.ended(), ({ said }) => said !== '');
            assert.deepEqual(ended, { said: 'Quorvane has ended.', focused: 'Start Quorvane again' });
            assert.deepEqual((await program.windows()).filter(window => window.shown), []);
            await program.clickAt(await program.tab.evaluate(() => {
                const { x, y, width, height } = document.getElementById('start-again').getBoundingClientRect();
                return { x, y, width, height };
            }));
            await program.waitForWindow(MAIN);
            await startPracticeOfFives(program);
            await enter(program, '5\n', 1);
        }));
    }

    test('once visited, starts with the server out of reach and takes a practice', async () => {
        const server = await serveFolder(SITE);
        try {
            await withProgram(async program => {
                const kept = await program.tab.evaluate(deadline => Promise.race([
                    navigator.serviceWorker.ready.then(() => true),
                    new Promise(resolve => setTimeout(() => resolve(false), deadline))]), WAIT_MS);
                assert.ok(kept, 'the offline worker is ready');
                const servedBefore = server.served().length;
                await program.tab.reload();
                await program.waitForWindow(MAIN);
                // The browser asks at most whether the worker has changed.
                assert.deepEqual(server.served().slice(servedBefore).filter(path => path !== '/quorvane-sw.js'), []);
                await engine.cutOff(program.tab, server);
                await program.tab.reload();
                await program.waitForWindow(MAIN);
                await startPracticeOfFives(program);
                await enter(program, '5\n', 1);
            }, () => Program.open(`${server.url}quorvane.html`))();
        } finally {
            await server.close();
        }
    });

    test('the keypad decimal types a full stop on a layout whose decimal sign is a comma',
         { skip: engine.setLayout ? false : 'its WebDriver keeps to a US layout' }, withProgram(async program => {
        await engine.setLayout(browser.display, 'de');
        try {
            await startPracticeOfFives(program);
            await program.type('5');
            await program.press('KeypadComma');
            assert.equal(await until(() => program.text('txtInput'), text => text?.length >= 2), '5.');
            await enter(program, '\n', 1);
            const figures = await endPractice(program);
            // A comma would be refused and not counted; a full stop is typed and counted.
            assert.equal(figures.txtKeystrokes, '2');
            assert.equal(figures.txtNumbers, '1');
        } finally {
            await engine.setLayout(browser.display, 'us');
        }
    }));
});
