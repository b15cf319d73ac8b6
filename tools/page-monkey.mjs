#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Random actions against the web page in Debian's headless Chromium, as an unlucky person might
// take them: the part tools/wine-monkey.py plays for the Windows build.
//
//     node tools/page-monkey.mjs SITE SECONDS SEED [SHOTS]
//
// SITE is a built site folder (build/web/site). For SECONDS, each step, chosen by SEED, presses
// keypad and other keys, presses an access key, clicks a random point of a shown window, answers a
// message box, types an odd text into a range field, types a burst of keys with no pause at all
// or presses two keys together, at a random moment, or waits. After each step it checks that the
// browser's focus is inside the program's windows while one is shown (else the next key is lost),
// that the console has no error and the program did not abort, that the program dropped no key
// typed ahead, that the browser opened no page of its own (F1's help), and that at most one test
// window and one results window are shown. Each finding is printed with the seed, the last actions
// and a screenshot (in SHOTS, by default the system's temporary folder). A program ended through
// Exit is started again. The last line is 'focus losses: N, errors: N, dropped keys: N, new
// pages: N, doubled windows: N'; the exit status is 1 when any is not 0. For function names in an
// abort's stack, link the page with -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs.
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium } from './browser/chromium.mjs';
import { serveFolder } from './browser/serve.mjs';
import { isLeavingThePage, ProgramPage } from '../tests/web/ProgramPage.mjs';

const TEXTS = ['', 'abc', '5', '-5', '0', '10', '1e9', '99999999999', '-2147483648', '3e4', ' 7 ',
               '0x10', '1.5', '9999', '-0', 'nan', '32767'];
const KEYS = ['1', '5', '9', '0', '.', '\n', '\n', 'Enter', 'Backspace', 'a', 'Escape', 'Tab', 'F1',
              'KeypadHome', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
// The windows' access keys: the three tests, Results, Exit, the menus, Reset, OK.
const ACCESS_KEYS = ['o', 't', 'u', 'r', 'x', 'f', 'h', 'd', 'a', 'y', 'n'];
const ANSWERS = ['y', 'n', 'Enter', 'Escape'];
// What a burst or a chord is made of.
const TYPED_AHEAD = [...KEYS, ...ACCESS_KEYS.map(key => `Alt+${key}`), ...ANSWERS];
const LONGEST_BURST = 6;
// A burst comes this long after the step before at most: while a window is still on its way.
const BURST_MOMENT_MS = 150;
const RANGE_FIELDS = ['txtMin', 'txtMax', 'txtSourceNum'];
const TEST = 'Quorvane';
const RESULTS = 'Quorvane Results';
const LAST_ACTIONS = 8;

// A small seeded generator (mulberry32): the same seed takes the same steps.
function randomFrom(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function focusIsInTheProgram(page) {
    return page.evaluate(() => document.activeElement?.closest?.('#screen') != null);
}

function programEnded(page) {
    return page.evaluate(() => !document.getElementById('ended')?.hidden);
}

// Resolves to { focusLosses, errors, droppedKeys, newPages, doubledWindows, steps }, printing each
// finding.
export async function runMonkey({ browser, url, seconds, seed, shots = tmpdir(), log = console.log }) {
    const random = randomFrom(seed);
    const pick = list => list[Math.floor(random() * list.length)];
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const program = await ProgramPage.open(context, url);
    await program.waitForWindow('Quorvane');
    // A key typed once the program has ended can press "Start Quorvane again" itself.
    let loads = 0;
    program.page.on('load', () => loads++);
    const found = { focusLosses: 0, errors: 0, droppedKeys: 0, newPages: 0, doubledWindows: 0, steps: 0 };
    const actions = [];
    let errorsSeen = 0;
    let droppedSeen = 0;

    const report = async (kind, what) => {
        found[kind]++;
        const shot = join(shots, `page-monkey-${seed}-${found.steps}.png`);
        await program.page.screenshot({ path: shot }).catch(() => {});
        log(`seed ${seed}, step ${found.steps}: ${what}\n  last actions: ${actions.join(' | ')}\n  screenshot: ${shot}`);
    };

    const atARandomMoment = async (what, action) => {
        const moment = Math.floor(random() * BURST_MOMENT_MS);
        actions.push(`after ${moment} ms, ${what}`);
        await program.page.waitForTimeout(moment);
        await action();
    };

    const steps = [
        async () => { const key = pick(KEYS); actions.push(`key ${JSON.stringify(key)}`); await program.press(key); },
        async () => { const key = pick(ACCESS_KEYS); actions.push(`Alt+${key}`); await program.press(key, ['Alt']); },
        async () => {
            const shown = (await program.windows()).filter(window => window.shown);
            if (shown.length === 0)
                return;
            const window = pick(shown);
            const point = { x: window.x + random() * window.width, y: window.y + random() * window.height };
            actions.push(`click ${window.title || 'untitled'} at ${Math.round(point.x)},${Math.round(point.y)}`);
            await program.page.mouse.click(point.x, point.y);
            await program.settle();
        },
        async () => { const answer = pick(ANSWERS); actions.push(`answer ${answer}`); await program.press(answer); },
        async () => {
            const field = pick(RANGE_FIELDS);
            const text = pick(TEXTS);
            const mirrored = program.page.locator(`[data-object-name="${field}"]`).first();
            // The field's window may close between a look and a click: then there is nothing to type in.
            const rect = await mirrored.getAttribute('data-rect', { timeout: 500 }).catch(() => null);
            if (rect === null)
                return;
            const [x, y, width, height] = rect.split(' ').map(Number);
            actions.push(`type ${JSON.stringify(text)} into ${field}`);
            await program.clickAt({ x, y, width, height });
            await program.press('a', ['Control']);
            for (const character of text)
                await program.press(character);
        },
        async () => {
            const keys = Array.from({ length: 2 + Math.floor(random() * (LONGEST_BURST - 1)) }, () => pick(TYPED_AHEAD));
            await atARandomMoment(`burst ${JSON.stringify(keys)}`, () => program.typeAhead(keys));
        },
        async () => {
            const keys = [pick(TYPED_AHEAD), pick(TYPED_AHEAD)];
            await atARandomMoment(`together ${JSON.stringify(keys)}`, () => program.pressTogether(keys));
        },
        async () => { const wait = Math.floor(random() * 400); actions.push(`wait ${wait} ms`); await program.page.waitForTimeout(wait); },
    ];

    const check = async () => {
        if (program.errors.length > errorsSeen) {
            await report('errors', `console: ${program.errors.slice(errorsSeen).join('; ')}`);
            errorsSeen = program.errors.length;
        }
        if (program.droppedKeys.length > droppedSeen) {
            await report('droppedKeys', `console: ${program.droppedKeys.slice(droppedSeen).join('; ')}`);
            droppedSeen = program.droppedKeys.length;
        }
        if (context.pages().length > 1) {
            await report('newPages', `the browser opened ${context.pages().length - 1} page(s) of its own`);
            for (const extra of context.pages().slice(1))
                await extra.close();
        }
        if (await programEnded(program.page)) {
            actions.push('Start Quorvane again');
            await program.startAgain();
            await program.waitForWindow('Quorvane');
            return;
        }
        const shown = (await program.windows()).filter(window => window.shown);
        const testWindows = shown.filter(window => window.title === TEST && window.sizable).length;
        const resultsWindows = shown.filter(window => window.title === RESULTS).length;
        if (testWindows > 1 || resultsWindows > 1)
            await report('doubledWindows', `${testWindows} test and ${resultsWindows} results windows shown`);
        if (shown.length > 0 && !await focusIsInTheProgram(program.page)) {
            // The focus goes back on the browser's next turn; only a focus still outside is lost.
            await program.page.waitForTimeout(100);
            if (!await focusIsInTheProgram(program.page) && !await programEnded(program.page))
                await report('focusLosses', 'the focus is outside the program\'s windows');
        }
    };

    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
        found.steps++;
        const loadsBefore = loads;
        let leftThePage = false;
        try {
            await pick(steps)();
            actions.splice(0, Math.max(0, actions.length - LAST_ACTIONS));
            await program.settle();
            if (loads === loadsBefore)
                await check();
        } catch (error) {
            leftThePage = isLeavingThePage(error);
            // A step that cannot be taken, or a window that never comes: the program is stuck.
            if (!leftThePage)
                await report('errors', `the step failed: ${error.message.split('\n')[0]}`);
        }
        if (leftThePage || loads !== loadsBefore) {
            actions.push('the page loaded again');
            await program.waitForWindow('Quorvane').catch(error => report('errors', error.message));
        }
    }
    await context.close();
    return found;
}

async function main([site, seconds, seed, shots]) {
    if (!site || !(Number(seconds) > 0) || !Number.isInteger(Number(seed))) {
        console.error('usage: node tools/page-monkey.mjs SITE SECONDS SEED [SHOTS]');
        process.exit(2);
    }
    const served = await serveFolder(resolve(site));
    const browser = await launchChromium();
    const found = await runMonkey({ browser, url: `${served.url}quorvane.html`, seconds: Number(seconds),
                                    seed: Number(seed), shots });
    await browser.close();
    await served.close();
    console.log(`steps: ${found.steps}`);
    console.log(`focus losses: ${found.focusLosses}, errors: ${found.errors}, dropped keys: ${found.droppedKeys}, new pages: ${found.newPages}, doubled windows: ${found.doubledWindows}`);
    process.exit(found.focusLosses + found.errors + found.droppedKeys + found.newPages + found.doubledWindows > 0 ? 1 : 0);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href)
    await main(process.argv.slice(2));
