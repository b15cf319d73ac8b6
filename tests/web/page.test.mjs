// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's Chromium, as a person meets it: it loads cleanly, takes a practice from
// the keypad and scores it exactly, refuses what the keys would not type, asks its questions and
// waits for the answer, keeps the test window's place across a reload, says in words what it
// needs or that it has ended, and can be read and used with a screen reader from the start.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium, launchChromiumProfile } from '../../tools/browser/chromium.mjs';
import { serveFolder } from '../../tools/browser/serve.mjs';
import { runMonkey } from '../../tools/page-monkey.mjs';
import { ProgramPage } from './ProgramPage.mjs';

const AXE_SCRIPT = createRequire(import.meta.url).resolve('../../tools/browser/node_modules/axe-core/axe.min.js');

const MAIN = 'Quorvane';
const TEST = 'Quorvane';
const RESULTS = 'Quorvane Results';
const HELP = 'Quorvane Help';
// The program's message boxes carry its name.
const BOX = 'Quorvane';
const TEST_OR_PROMPT = [TEST, 'Error'];
// More prompts than any start of a test brings, on the desktop too.
const MOST_PROMPTS = 10;

let browser;
let site;

before(async () => {
    site = await serveFolder(process.env.QUORVANE_SITE);
    browser = await launchChromium();
});
after(async () => {
    await browser?.close();
    await site?.close();
});

async function openProgram(contextOptions = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...contextOptions });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
    await program.waitForWindow(MAIN);
    return program;
}

// An untimed practice in which every source number is 5.
async function startPracticeOfFives(program) {
    await program.fill('txtMin', '5');
    await program.fill('txtMax', '5');
    await program.press('u', ['Alt']);
    return program.waitForWindow(TEST, { sizable: true });
}

// Answers the error prompt at a practice's start Yes, then No: the same text fails again, so the
// prompt comes back until the answer is No, and the test window opens.
async function answerYesThenNo(program) {
    await program.markWindowsSeen();
    await program.press('y');
    await program.waitForWindow('Error', { seen: false });
    await program.press('n');
    await program.waitForWindow(TEST, { sizable: true });
    await program.waitForNoWindow('Error');
}

const MAIN_WINDOW = 'main window';
const TEST_WINDOW = 'test window';

// An untimed practice started from the main window by its access key.
async function startFromKeys(program) {
    await program.press('u', ['Alt']);
    return program.waitForWindow(TEST, { sizable: true });
}

// Qt's default double-click interval, and a second, with room to spare.
const DOUBLE_CLICK_MS = 600;
const WHOLE_SECOND_MS = 1100;
const FIGURES = ['txtKeystrokes', 'txtStrokesmin', 'txterrors', 'txtAccuracy',
                 'txtNumbers', 'txtNummin', 'txtNumErrors', 'txtNumAccuracy'];

async function readFigures(program) {
    await program.waitForWindow(RESULTS);
    // A window shown under the pointer ignores clicks for the double-click interval; a person
    // takes longer than that to reach for the first figure.
    await program.page.waitForTimeout(DOUBLE_CLICK_MS);
    const figures = {};
    for (const name of FIGURES)
        figures[name] = await program.copy(name);
    return figures;
}

describe('the page', () => {
    test('shows the splash, then the main window, with no error in the console', async () => {
        const context = await browser.newContext();
        const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
        assert.equal(await program.page.title(), 'Quorvane');
        const splash = await program.waitForWindow('', { frameless: true });
        assert.deepEqual((await program.windows()).filter(window => window.shown), [splash],
                         'the splash is the first window');
        await program.waitForWindow(MAIN);
        await program.waitForNoWindow('');
        assert.deepEqual(program.errors, []);
        await context.close();
    });

    // Qt asks only for a face older Macs have; a browser elsewhere would fall back to its serif one.
    test('titles the windows in the systems\' own caption faces, ending in sans-serif', async () => {
        const program = await openProgram();
        const titleFaces = await program.page.evaluate(() => {
            const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot).shadowRoot;
            return [...root.querySelectorAll('.title-bar .window-name')].map(title => getComputedStyle(title).fontFamily);
        });
        assert.ok(titleFaces.length > 0, 'a window with a title bar');
        for (const faces of titleFaces)
            assert.match(faces, /^["']?Segoe UI["']?, .*, sans-serif$/);
        await program.page.context().close();
    });

    const keyStates = [
        { name: 'without WebAssembly', options: {}, prepare: 'delete window.WebAssembly;',
          says: /needs a browser that runs WebAssembly/ },
        { name: 'with JavaScript off', options: { javaScriptEnabled: false }, prepare: null,
          says: /Turn JavaScript on/ },
    ];
    for (const { name, options, prepare, says } of keyStates) {
        test(`says what it needs ${name}`, async () => {
            const context = await browser.newContext(options);
            if (prepare)
                await context.addInitScript(prepare);
            const page = await context.newPage();
            await page.goto(`${site.url}quorvane.html`);
            await page.waitForFunction(pattern => new RegExp(pattern).test(document.body.innerText),
                                       says.source, { timeout: 10000 }).catch(() => {});
            assert.match(await page.evaluate(() => document.body.innerText), says);
            await context.close();
        });
    }
});

describe('a practice', () => {
    test('typed on the keypad is scored as typed; a letter and a paste are refused', async () => {
        const program = await openProgram();
        await startPracticeOfFives(program);
        await program.page.evaluate(() => navigator.clipboard.writeText('555'));
        await program.type('5\n5\n');
        await program.press('a');
        await program.press('v', ['Control']);
        await program.type('6\n5\n');
        // Times are kept in whole seconds: a practice ended within its first second divides by
        // zero, which the error prompt reports, on the desktop too. A person takes longer.
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        const figures = await readFigures(program);
        // Four keys typed, one of them wrong, in four numbers.
        assert.deepEqual({ ...figures, txtStrokesmin: undefined, txtNummin: undefined }, {
            txtKeystrokes: '4', txterrors: '1', txtAccuracy: '75.00',
            txtNumbers: '4', txtNumErrors: '1', txtNumAccuracy: '75.00',
            txtStrokesmin: undefined, txtNummin: undefined });
        for (const perMinute of [figures.txtStrokesmin, figures.txtNummin])
            assert.match(perMinute, /^\d+\.\d\d$/);
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });
});

describe('the keys', () => {
    for (const key of ['KeypadHome', 'KeypadClear']) {
        test(`the keypad with Num Lock off (${key}) shows the hint in the test window`, async () => {
            const program = await openProgram();
            await startPracticeOfFives(program);
            await program.markWindowsSeen();
            await program.press(key);
            const hint = await program.waitForWindow('', { seen: false });
            const box = await program.placeOf('txtInput');
            assert.ok(hint.y >= box.y + box.height && hint.x <= box.x + box.width,
                      `the hint ${JSON.stringify(hint)} is below the input box ${JSON.stringify(box)}`);
            await program.page.context().close();
        });
    }

    // A Mac has no Num Lock; Safari sends its arrow keys with the keypad's location.
    for (const key of ['MacArrowLeft', 'MacClear']) {
        test(`a Mac keyboard's ${key.slice(3)} key shows no Num Lock hint`, async () => {
            const program = await openProgram();
            await startPracticeOfFives(program);
            await program.markWindowsSeen();
            await program.type('5');
            await program.press(key);
            await program.type('6');
            // The keys go in order: once the 6 is in, the Mac's key has been taken.
            const typed = async () => findOne(await program.accessibleTree(), 'textbox', 'User Input').value;
            for (const deadline = Date.now() + 20000; (await typed()).length < 2 && Date.now() < deadline;)
                await program.page.waitForTimeout(50);
            assert.equal(await typed(), key === 'MacArrowLeft' ? '65' : '56');
            assert.deepEqual((await program.windows()).filter(window => window.shown && !window.seen), []);
            await program.page.context().close();
        });
    }

    test('the keypad decimal types a full stop on a layout whose decimal sign is a comma', async () => {
        const program = await openProgram();
        await startPracticeOfFives(program);
        await program.type('5');
        await program.press('KeypadComma');
        await program.type('\n');
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        const figures = await readFigures(program);
        // A comma would be refused and not counted; a full stop is typed and counted.
        assert.equal(figures.txtKeystrokes, '2');
        assert.equal(figures.txtNumbers, '1');
        await program.page.context().close();
    });
});

// Each route starts in the main window, set for a practice of fives, and leaves the program in
// the main window or in the test window, which it returns; from there a practice goes on by the
// keyboard alone, so a focus left outside the windows shows. A route that changes the numbers
// says what the first one is like then, or null where it does not matter.
const FOCUS_ROUTES = [
    // Two decimals of a number from 5 up to 6, rounded: 5.995 and above show as 6.00.
    { name: 'a menu choice from the keyboard', firstSource: /^(5\.\d\d|6\.00)$/, take: async program => {
        // Alt+O is One Minute Test's as well: the menus are reached through Help's.
        await program.markWindowsSeen();
        await program.press('h', ['Alt']);
        await program.waitForWindow('', { seen: false });
        await program.press('ArrowLeft');
        await program.press('d');
        await program.press('ArrowDown');
        await program.press('ArrowDown');
        await program.press('Enter');
        await program.waitForNoWindow('');
        return MAIN_WINDOW;
    } },
    { name: 'a menu choice with the mouse', take: async program => {
        // A window shown under the pointer ignores clicks for the double-click interval.
        await program.page.waitForTimeout(DOUBLE_CLICK_MS);
        await program.clickNamed('menuitem', 'Options');
        await program.clickNamed('menuitem', 'Font');
        await program.clickNamed('menuitemradio', '12');
        return MAIN_WINDOW;
    } },
    { name: 'the Num Lock hint, come and gone', take: async program => {
        await startFromKeys(program);
        await program.markWindowsSeen();
        await program.press('KeypadHome');
        await program.waitForWindow('', { seen: false });
        await program.waitForNoWindow('');
        return TEST_WINDOW;
    } },
    { name: 'the error prompt answered Yes, then No', firstSource: null, take: async program => {
        await program.fill('txtMin', 'x');
        await program.press('u', ['Alt']);
        await program.waitForWindow('Error');
        await answerYesThenNo(program);
        return TEST_WINDOW;
    } },
    { name: '"No numbers entered." answered OK', take: async program => {
        await startFromKeys(program);
        await program.markWindowsSeen();
        await program.press('r', ['Alt']);
        await program.waitForWindow(BOX, { seen: false });
        await program.press('Enter');
        await program.waitForWindow(MAIN, { seen: true });
        return MAIN_WINDOW;
    } },
    { name: 'the results window, left by Reset', take: async program => {
        await startFromKeys(program);
        await program.type('5\n');
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        await program.waitForWindow(RESULTS);
        await program.press('r', ['Alt']);
        await program.waitForNoWindow(RESULTS);
        return MAIN_WINDOW;
    } },
    // The main window comes back from the About box as it first opened.
    { name: 'the About box, closed', firstSource: null, take: async program => {
        await program.markWindowsSeen();
        await program.press('h', ['Alt']);
        await program.press('a');
        await program.waitForWindow('', { frameless: true, seen: false });
        await program.press('Enter');
        await program.waitForNoWindow('');
        return MAIN_WINDOW;
    } },
    { name: 'the help viewer, opened by F1 and closed', take: async program => {
        await program.press('F1');
        await program.waitForWindow(HELP);
        await program.press('Escape');
        await program.waitForNoWindow(HELP);
        return MAIN_WINDOW;
    } },
    // As Firefox leaves it when a tool tip goes: on the page, with no focus event to tell.
    { name: 'the focus taken by the page without a word', take: async program => {
        await startFromKeys(program);
        await program.page.evaluate(() => {
            document.body.tabIndex = -1;
            document.body.focus();
        });
        return TEST_WINDOW;
    } },
    { name: 'a click beside the windows, then one back in the test window', take: async program => {
        const testWindow = await startFromKeys(program);
        await program.clickBesideTheWindows();
        await program.clickAt({ ...testWindow, height: 24 });
        return TEST_WINDOW;
    } },
];

describe('the keys stay the program\'s', () => {
    for (const { name, take, firstSource = /^5$/ } of FOCUS_ROUTES) {
        test(`after ${name}`, async () => {
            const program = await openProgram();
            await program.fill('txtMin', '5');
            await program.fill('txtMax', '5');
            if (await take(program) === MAIN_WINDOW)
                await startFromKeys(program);
            let testWindow = findOne(await program.accessibleTree(), 'region', TEST);
            if (firstSource !== null)
                assert.match(entriesOf(findOne(testWindow, 'list', 'Source List'))[0], firstSource);
            await program.type('5');
            assert.equal(findOne(await program.accessibleTree(), 'textbox', 'User Input').value, '5');
            await program.type('\n');
            testWindow = findOne(await program.accessibleTree(), 'region', TEST);
            assert.equal(entriesOf(findOne(testWindow, 'list', 'Entered numbers')).at(-1), '5');
            assert.deepEqual(program.errors, []);
            await program.page.context().close();
        });
    }
});

// The entered numbers in the test window and what its input box holds, once they are `entries`
// and '', or what they are at the deadline.
async function waitForEntries(program, entries) {
    const deadline = Date.now() + 20000;
    for (;;) {
        const testWindow = findAll(await program.accessibleTree(), node => node.role === 'region' && node.name === TEST)
            .find(region => findAll(region, node => node.name === 'Entered numbers').length === 1);
        const seen = testWindow && {
            entries: entriesOf(findOne(testWindow, 'list', 'Entered numbers')),
            input: findOne(testWindow, 'textbox', 'User Input').value };
        if (Date.now() > deadline || JSON.stringify(seen) === JSON.stringify({ entries, input: '' }))
            return seen;
        await program.page.waitForTimeout(100);
    }
}

async function practiceOfFivesStarted(program) {
    await startPracticeOfFives(program);
    await program.type('5\n');
    await program.page.waitForTimeout(WHOLE_SECOND_MS);
}

// Each route types its keys with no pause at all from the main window set for a practice of fives
// (or from the splash), ahead of every window they open and close, and ends with a 5 and Enter
// for the new test window they lead to: that window takes the 5, once, and nothing else does.
const TYPE_AHEAD_ROUTES = [
    { name: 'the splash giving way to the main window', fromTheSplash: true, keys: ['Alt+u', '5', '\n'] },
    { name: 'Three Minute Test by its access key', keys: ['Alt+t', '5', '\n'] },
    { name: 'Untimed Practice by its access key', keys: ['Alt+u', '5', '\n'] },
    // Alt+O is the Options menu's as well, which only moves the focus; Maximum is left with the
    // focus, One Minute Test four controls back.
    { name: 'One Minute Test by Enter on its button', prepare: async program => {
        for (let back = 0; back < 4; back++)
            await program.press('Tab', ['Shift']);
    }, keys: ['\n', '5', '\n'] },
    { name: 'Results, then Reset', prepare: practiceOfFivesStarted, keys: ['Alt+r', 'Alt+r', 'Alt+u', '5', '\n'] },
    { name: 'the error prompt answered Yes, then No', prepare: program => program.fill('txtMax', 'abc'),
      keys: ['Alt+u', 'y', 'n', '5', '\n'] },
    { name: '"No numbers entered." answered OK', prepare: startPracticeOfFives,
      keys: ['Alt+r', '\n', 'Alt+u', '5', '\n'] },
    { name: 'the help viewer, opened by F1 and closed by Escape', keys: ['F1', 'Escape', 'Alt+u', '5', '\n'] },
    { name: 'the About box, opened from the Help menu and closed by Enter', keys: ['Alt+h', 'a', 'Enter', 'Alt+u', '5', '\n'] },
    // The keys typed after Exit are for a program that has ended: only the page takes keys then.
    { name: 'Exit, then "Start Quorvane again"', keys: ['Alt+x', '1', 'Alt+u'], then: async program => {
        await program.page.getByRole('button', { name: 'Start Quorvane again' }).waitFor({ state: 'visible', timeout: 10000 });
        await program.startAgain();
        await program.waitForWindow('', { frameless: true });
        await program.typeAhead(['Alt+u', '5', '\n']);
    } },
];

describe('keys typed ahead', () => {
    for (const { name, fromTheSplash = false, prepare = async () => {}, keys, then = async () => {} } of TYPE_AHEAD_ROUTES) {
        test(`reach the window they are for, in order, once: ${name}`, async () => {
            let program;
            if (fromTheSplash) {
                program = await ProgramPage.open(await browser.newContext(), `${site.url}quorvane.html`);
                await program.waitForWindow('', { frameless: true });
            } else {
                program = await openProgram();
                await program.fill('txtMin', '5');
                await program.fill('txtMax', '5');
                await prepare(program);
            }
            await program.markWindowsSeen();
            await program.typeAhead(keys);
            await then(program);
            await program.waitForWindow(TEST, { sizable: true, seen: false });
            assert.deepEqual(await waitForEntries(program, ['5']), { entries: ['5'], input: '' });
            assert.deepEqual({ errors: program.errors, dropped: program.droppedKeys }, { errors: [], dropped: [] });
            await program.page.context().close();
        });
    }

    // Yes answers at once, and the text fails again: No is typed ahead of the prompt that Yes brings
    // back.
    test('Y and N together at the error prompt: Yes answers it, No the prompt that comes back', async () => {
        const program = await openProgram();
        await program.fill('txtMax', 'abc');
        await program.press('u', ['Alt']);
        await program.waitForWindow('Error');
        await program.recordWindowsShown();
        await program.pressTogether(['y', 'n']);
        await program.waitForWindow(TEST, { sizable: true });
        await program.waitForNoWindow('Error');
        const prompts = (await program.titlesShown()).filter(title => title === 'Error');
        assert.equal(prompts.length, 2, 'the prompt, and the one Yes brings back');
        assert.deepEqual({ errors: program.errors, dropped: program.droppedKeys }, { errors: [], dropped: [] });
        await program.page.context().close();
    });
});

describe('F1', () => {
    // The page's focus, as a click beside the windows or a closed popup leaves it: on the body.
    const focusStates = [
        { name: 'in the window', lose: async () => {} },
        { name: 'fallen to the page', lose: program => program.page.evaluate(() => document.activeElement.blur()) },
    ];
    const windows = [
        { name: 'the main window', open: async () => {} },
        { name: 'the test window', open: startFromKeys },
    ];
    for (const window of windows) {
        for (const focus of focusStates) {
            test(`in ${window.name}, the focus ${focus.name}, opens the program's help and no browser tab`, async () => {
                const program = await openProgram();
                await window.open(program);
                const cdp = await browser.newBrowserCDPSession();
                const pages = async () => (await cdp.send('Target.getTargets')).targetInfos
                    .filter(target => target.type === 'page').length;
                const before = await pages();
                await focus.lose(program);
                await program.press('F1');
                await program.waitForWindow(HELP);
                await program.page.waitForTimeout(500);
                assert.equal(await pages(), before, 'the browser opened no page of its own');
                await cdp.detach();
                await program.page.context().close();
            });
        }
    }
});

// The nodes below `node`, itself included, that `matches`.
function findAll(node, matches) {
    return [...(matches(node) ? [node] : []), ...node.children.flatMap(child => findAll(child, matches))];
}

function findOne(node, role, name) {
    const found = findAll(node, each => each.role === role && each.name === name);
    assert.equal(found.length, 1, `one ${role} "${name}" in ${JSON.stringify(node, null, 1)}`);
    return found[0];
}

// A list item is read by its text, or by its name.
const itemsOf = list => list.children.filter(child => child.role === 'listitem');
const entriesOf = list => itemsOf(list).map(item =>
    findAll(item, node => node.role === 'StaticText').map(text => text.name).join(''));
const namesOf = list => itemsOf(list).map(item => item.name);

describe('a screen reader', () => {
    test('reads every control of the test and results windows and hears the next number', async () => {
        const program = await openProgram();
        let tree = await program.accessibleTree();
        assert.deepEqual(findAll(tree, node => /Screen Reader/.test(node.name)), [],
                         'nothing to press before the program can be read');
        findOne(findOne(tree, 'region', MAIN), 'textbox', 'Minimum:');

        await program.fill('txtMin', '1');
        await program.fill('txtMax', '99');
        await program.press('u', ['Alt']);
        await program.waitForWindow(TEST, { sizable: true });
        await program.page.waitForFunction(() => document.getElementById('announcement').textContent);
        tree = await program.accessibleTree();
        let testWindow = findOne(tree, 'region', TEST);
        const source = entriesOf(findOne(testWindow, 'list', 'Source List'));
        assert.ok(source.length > 2, JSON.stringify(source));
        assert.equal(await program.announcement(), `Next: ${source[0]}`);
        findOne(testWindow, 'button', 'Results');
        assert.equal(findOne(testWindow, 'textbox', 'User Input').value, '');

        await program.type(source[0]);
        tree = await program.accessibleTree();
        assert.equal(findOne(tree, 'textbox', 'User Input').value, source[0]);
        await program.type('\n');
        assert.equal(await program.announcement(), `Next: ${source[1]}`);
        // A wrong number moves the list on as well.
        await program.type('0\n');
        assert.equal(await program.announcement(), `Next: ${source[2]}`);
        testWindow = findOne(await program.accessibleTree(), 'region', TEST);
        assert.deepEqual(entriesOf(findOne(testWindow, 'list', 'Source List')), source.slice(2));
        assert.deepEqual(entriesOf(findOne(testWindow, 'list', 'Entered numbers')), [source[0], '0']);
        // Named by their numbers too: Firefox reads the mirror's names, not its unrendered text.
        assert.deepEqual(namesOf(findOne(testWindow, 'list', 'Source List')), source.slice(2));
        assert.deepEqual(namesOf(findOne(testWindow, 'list', 'Entered numbers')), [source[0], '0']);

        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.pressAsScreenReader('button', 'Results');
        const figures = await readFigures(program);
        const [results] = findAll(findOne(await program.accessibleTree(), 'region', RESULTS),
                                  node => node.role === 'group');
        assert.match(results.name, /^Results for \d+ Seconds? Test$/);
        const spoken = {
            txtKeystrokes: 'Keystrokes:', txtStrokesmin: 'Keys/min:', txterrors: 'Keystroke errors',
            txtAccuracy: 'Keystroke accuracy (%)', txtNumbers: 'Numbers:', txtNummin: 'Num./min:',
            txtNumErrors: 'Number errors', txtNumAccuracy: 'Number accuracy (%)',
        };
        for (const [box, name] of Object.entries(spoken))
            assert.equal(findOne(results, 'textbox', name).value, figures[box], name);
        findOne(tree = await program.accessibleTree(), 'button', 'Reset');
        findOne(tree, 'button', 'Exit');
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });

    test('hears which number of decimals is ticked in the Options menu, and ticks another', async () => {
        const program = await openProgram();
        await program.pressAsScreenReader('menuitem', 'Options');
        await program.pressAsScreenReader('menuitem', 'Decimals');
        await program.page.getByRole('menuitemradio', { name: '4', exact: true })
            .waitFor({ state: 'attached' });
        const ticked = async () => findAll(await program.accessibleTree(), node =>
            node.role === 'menuitemradio' && node.checked === 'true').map(choice => choice.name);
        assert.deepEqual(await ticked(), ['0']);
        await program.pressAsScreenReader('menuitemradio', '2');
        for (const deadline = Date.now() + 5000; Date.now() < deadline && (await ticked())[0] !== '2';)
            await program.settle();
        assert.deepEqual(await ticked(), ['2']);
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });
});

describe('the error prompt', () => {
    test('waits for Yes, asks again, and goes on after No', async () => {
        const program = await openProgram();
        await program.fill('txtMin', 'x');
        await program.press('u', ['Alt']);
        await program.waitForWindow('Error');
        const prompt = findOne(await program.accessibleTree(), 'alertdialog', 'Error');
        for (const answer of ['Yes', 'No'])
            findOne(prompt, 'button', answer);
        assert.match(await program.announcement(), /^Error number \d+ unknown\. Try again\?$/);
        await answerYesThenNo(program);
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });
});

// A practice of one number, scored, ended by Results and left by Reset.
async function practiceOfOneNumber(program) {
    await startFromKeys(program);
    await program.type('5\n');
    const testWindow = findOne(await program.accessibleTree(), 'region', TEST);
    assert.deepEqual(entriesOf(findOne(testWindow, 'list', 'Entered numbers')), ['5']);
    await program.page.waitForTimeout(WHOLE_SECOND_MS);
    await program.press('r', ['Alt']);
    await program.waitForWindow(RESULTS);
    assert.equal(await program.copy('txtKeystrokes'), '1');
    await program.press('r', ['Alt']);
    await program.waitForNoWindow(RESULTS);
}

// Each waits for the user's answer on the page's one event loop: no box or menu of the program
// has a loop of its own, so the page needs no asyncify.
describe('every box and menu, one after another', () => {
    test('the error prompt, "No numbers entered." and the help viewer\'s menu each leave the next practice scored', async () => {
        const program = await openProgram();
        await program.fill('txtMin', '5');
        await program.fill('txtMax', '5');
        await practiceOfOneNumber(program);

        await program.fill('txtMin', 'x');
        await program.press('u', ['Alt']);
        await program.waitForWindow('Error');
        await program.markWindowsSeen();
        await program.press('n');
        await program.waitForWindow(TEST, { sizable: true });
        await program.waitForNoWindow('Error');
        await program.markWindowsSeen();
        await program.press('r', ['Alt']);
        await program.waitForWindow(BOX, { seen: false });
        await program.press('Enter');
        await program.waitForWindow(MAIN, { seen: true });
        await program.fill('txtMin', '5');
        await practiceOfOneNumber(program);

        await program.press('F1');
        const help = await program.waitForWindow(HELP);
        await program.markWindowsSeen();
        await program.page.mouse.click(help.x + help.width / 2, help.y + help.height / 2, { button: 'right' });
        await program.waitForWindow('', { seen: false });
        await program.press('Escape');
        await program.waitForNoWindow('');
        await program.press('Escape');
        await program.waitForNoWindow(HELP);
        await practiceOfOneNumber(program);
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });
});

describe('the test window', () => {
    test('comes back where the user left it after a reload', async () => {
        const program = await openProgram();
        const first = await startPracticeOfFives(program);
        const titleBar = { x: first.x + first.width / 2, y: first.y + 12 };
        await program.page.mouse.move(titleBar.x, titleBar.y);
        await program.page.mouse.down();
        await program.page.mouse.move(titleBar.x + 150, titleBar.y + 80, { steps: 5 });
        await program.page.mouse.up();
        await program.type('5\n');
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        await program.waitForWindow(RESULTS);
        await program.page.reload();
        await program.waitForWindow(MAIN);
        await program.press('u', ['Alt']);
        // The window's frame is known once it shows, and the window takes its saved place then.
        await program.waitForWindow(TEST, { sizable: true, x: first.x + 150, y: first.y + 80,
                                            width: first.width, height: first.height });
        await program.page.context().close();
    });

    // What the page holds when the test window opens, by its local storage: refused, or a value
    // spoilt by hand, which the error prompt reports as on the desktop.
    const storageStates = [
        { name: 'the browser refuses storage', prompted: false,
          prepare: () => Object.defineProperty(window, 'localStorage', {
              get() { throw new DOMException('The user denied storage', 'SecurityError'); } }) },
        { name: 'a kept value is spoilt', prompted: true,
          prepare: () => localStorage.setItem('qt-v0-Quorvane-Quorvane-CFG/left', 'spoilt') },
    ];
    for (const { name, prompted, prepare } of storageStates) {
        test(`opens where it is designed to when ${name}`, async () => {
            const fresh = await openProgram();
            const designed = await startPracticeOfFives(fresh);
            await fresh.page.context().close();

            const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
            await context.addInitScript(prepare);
            const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
            await program.waitForWindow(MAIN);
            await program.press('u', ['Alt']);
            // Each step that meets the spoilt value asks; No goes on without it.
            let prompts = 0;
            for (;;) {
                const shown = await program.waitForWindow(TEST_OR_PROMPT, { seen: false, sizable: true });
                if (shown.title !== 'Error' || prompts === MOST_PROMPTS)
                    break;
                prompts++;
                await program.markWindowsSeen();
                await program.press('n');
            }
            assert.equal(prompts > 0, prompted, `${prompts} prompts`);
            const opened = await program.waitForWindow(TEST, { sizable: true });
            assert.deepEqual(opened, designed);
            await program.type('1\n');
            await program.page.waitForTimeout(WHOLE_SECOND_MS);
            await program.press('r', ['Alt']);
            await program.waitForWindow(RESULTS);
            assert.deepEqual(program.errors, []);
            await context.close();
        });
    }
});

// Keys and clicks, as an impatient person goes on pressing while the program ends: the keypad,
// Untimed Practice's access key, where the main window's Exit button sits, and other points.
async function keepPressing(program, exit, count) {
    for (let i = 0; i < count; i++) {
        await program.press('1');
        await program.clickAt(exit);
        await program.press('u', ['Alt']);
        await program.page.mouse.click(300 + i * 7, 300 + i * 5);
    }
}

// Each way out, from the window it is taken in.
const EXITS = [
    { name: 'the main window\'s Exit button', prepare: async () => {},
      exit: program => program.click('cmdExit') },
    { name: 'File > Exit', prepare: async () => {}, exit: async program => {
        await program.press('f', ['Alt']);
        await program.press('x');
    } },
    { name: 'the results window\'s Exit', prepare: async program => {
        await startPracticeOfFives(program);
        await program.type('5\n');
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        await readFigures(program);
    }, exit: program => program.press('x', ['Alt']) },
];

describe('Exit', () => {
    for (const { name, prepare, exit } of EXITS) {
        test(`by ${name}, while keys and clicks keep coming, ends cleanly; the program starts again`, async () => {
            const program = await openProgram();
            await program.page.waitForTimeout(DOUBLE_CLICK_MS);
            const exitButton = await program.placeOf('cmdExit');
            await prepare(program);
            await Promise.all([exit(program), keepPressing(program, exitButton, 30)]);
            const again = program.page.getByRole('button', { name: 'Start Quorvane again' });
            await again.waitFor({ state: 'visible', timeout: 10000 });
            await program.startAgain();
            await program.waitForWindow(MAIN);
            await practiceTakesKeys(program);
            assert.deepEqual(program.errors, []);
            await program.page.context().close();
        });
    }

    test('ends the program, and the page offers to start it again', async () => {
        const program = await openProgram();
        await program.press('x', ['Alt']);
        const again = program.page.getByRole('button', { name: 'Start Quorvane again' });
        await again.waitFor({ state: 'visible', timeout: 10000 });
        assert.match(await program.page.evaluate(() => document.body.innerText), /Quorvane has ended/);
        assert.ok(await again.evaluate(button => button === document.activeElement));
        await program.startAgain();
        await program.waitForWindow(MAIN);
        await program.page.context().close();
    });
});

// Entered numbers of the test window, once a practice of fives has taken a 5 and Enter.
async function practiceTakesKeys(program) {
    await startPracticeOfFives(program);
    await program.type('5\n');
    const testWindow = findOne(await program.accessibleTree(), 'region', TEST);
    assert.deepEqual(entriesOf(findOne(testWindow, 'list', 'Entered numbers')), ['5']);
}

// Records, from the page's first script on, each value the download's progress bar shows and
// each sentence the page says while it loads.
// Watches from before the page's first element: the page's script, at the end of its body, runs
// before DOMContentLoaded, and on the loopback line the whole download may be over by then.
function recordLoading() {
    window.loadingSeen = { progress: [], said: [] };
    const record = () => {
        const bar = document.getElementById('download');
        const status = document.getElementById('status');
        const seen = window.loadingSeen;
        if (bar && !bar.hidden && seen.progress.at(-1) !== bar.getAttribute('aria-valuenow'))
            seen.progress.push(bar.getAttribute('aria-valuenow'));
        if (status?.textContent && seen.said.at(-1) !== status.textContent)
            seen.said.push(status.textContent);
    };
    new MutationObserver(record).observe(document,
                                         { attributes: true, childList: true, subtree: true,
                                           characterData: true });
}

const BROKEN_DOWNLOADS = [
    { name: 'missing', says: /does not have it right now/,
      serve: route => route.fulfill({ status: 404, body: 'Not found' }) },
    { name: 'interrupted', says: /download of Quorvane was interrupted/,
      serve: route => route.abort('connectionreset') },
    { name: 'damaged', says: /arrived damaged/,
      serve: async route => {
          const whole = await (await route.fetch()).body();
          await route.fulfill({ status: 200, contentType: 'application/wasm', body: whole.subarray(0, 4096) });
      } },
];

describe('the download', () => {
    test('shows its progress to the end, then that the program starts, then goes away', async () => {
        const context = await browser.newContext();
        await context.addInitScript(recordLoading);
        const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
        await program.waitForWindow(MAIN);
        const { progress, said } = await program.page.evaluate(() => window.loadingSeen);
        const percents = progress.map(Number);
        assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'the bar only grows');
        assert.equal(percents.at(-1), 100);
        assert.deepEqual(said, ['Loading Quorvane\u2026', 'Starting Quorvane\u2026']);
        assert.ok(await program.page.locator('#loading').isHidden());
        assert.deepEqual(program.errors, []);
        await context.close();
    });

    for (const { name, says, serve } of BROKEN_DOWNLOADS) {
        test(`${name}, says so in plain words, and "Try again" starts the program once it is back`, async () => {
            const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
            await context.route('**/quorvane.wasm', serve);
            const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
            const tryAgain = program.page.getByRole('button', { name: 'Try again' });
            await tryAgain.waitFor({ state: 'visible', timeout: 20000 });
            const said = await program.page.locator('#status').textContent();
            assert.match(said, says);
            assert.doesNotMatch(said, /Aborted|ASSERTIONS|wasm|RuntimeError/);
            assert.ok(await tryAgain.evaluate(button => button === document.activeElement));
            await context.unroute('**/quorvane.wasm');
            const box = await tryAgain.boundingBox();
            await program.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            await program.waitForWindow(MAIN);
            await practiceTakesKeys(program);
            await context.close();
        });
    }
});

describe('offline', () => {
    test('a second visit fetches nothing; cut off, a reload shows the main window, which takes keys', async () => {
        const program = await openProgram();
        await program.page.evaluate(() => navigator.serviceWorker.ready);
        const servedBefore = site.served().length;
        await program.page.reload();
        await program.waitForWindow(MAIN);
        // The browser asks only whether the worker has changed.
        assert.deepEqual(site.served().slice(servedBefore).filter(path => path !== '/quorvane-sw.js'), []);
        await program.page.context().setOffline(true);
        await program.page.reload();
        await program.waitForWindow(MAIN);
        await practiceTakesKeys(program);
        assert.deepEqual(program.errors, []);
        await program.page.context().close();
    });

    test('the page can be installed as an app', async () => {
        const profile = await mkdtemp(join(tmpdir(), 'quorvane-profile-'));
        const context = await launchChromiumProfile(profile);
        try {
            const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
            await program.waitForWindow(MAIN);
            await program.page.evaluate(() => navigator.serviceWorker.ready);
            const { installabilityErrors } = await program.cdp.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
        } finally {
            await context.close();
            await rm(profile, { recursive: true, force: true });
        }
    });
});

// What axe-core finds against the page as it is now, by rule and the elements it names.
async function accessibilityViolations(program) {
    await program.page.addScriptTag({ path: AXE_SCRIPT });
    const violations = await program.page.evaluate(async () => (await window.axe.run(document)).violations);
    return violations.map(({ id, nodes }) => `${id}: ${nodes.map(node => node.target.join(' ')).join(', ')}`);
}

const AXE_WINDOWS = [
    { name: 'main window', open: async () => {} },
    { name: 'test window', open: program => startPracticeOfFives(program) },
    { name: 'results window', open: async program => {
        await startPracticeOfFives(program);
        await program.type('5\n');
        await program.page.waitForTimeout(WHOLE_SECOND_MS);
        await program.press('r', ['Alt']);
        await readFigures(program);
    } },
];

describe('axe-core', () => {
    for (const { name, open } of AXE_WINDOWS) {
        test(`finds nothing to fault with the ${name}`, async () => {
            // The page's own policy admits no script but its own; axe is brought in for the check.
            const program = await openProgram({ bypassCSP: true });
            await open(program);
            assert.deepEqual(await accessibilityViolations(program), []);
            await program.page.context().close();
        });
    }
});

describe('a random run', () => {
    test('of a minute, with a fixed seed, keeps the keys in the program, with no error, no key dropped, no page of the browser\'s and no window twice', async () => {
        const findings = [];
        const found = await runMonkey({ browser, url: `${site.url}quorvane.html`, seconds: 60, seed: 20270102,
                                        log: finding => findings.push(finding) });
        assert.ok(found.steps > 100, `${found.steps} steps`);
        assert.deepEqual({ ...found, steps: undefined },
                         { focusLosses: 0, errors: 0, droppedKeys: 0, newPages: 0, doubledWindows: 0,
                           steps: undefined },
                         findings.join('\n'));
    });
});
