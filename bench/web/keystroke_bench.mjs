// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke's cost in the page, against a bare Qt window built with the same kit doing the same
// edit (bench/keystroke_window_probe.cpp, bench/web/CMakeLists.txt), in Debian's headless
// Chromium: from a keypad key's keydown to the end of the browser's rendering of the frame whose
// canvas drawing shows its change (the page's own elements restyled and laid out too), the wait
// for that frame left out: it depends on when in the frame the key came, not on the program. A
// digit is drawn in the input box; Enter in both lists and the box.
//
// The program's page and the bare one, each at 100 and at 30,000 source entries, stay open and
// are measured in turns: one warm-up round, discarded, then nine rounds, the order turning round
// each round; a round's figure for a page is the median of its keys; the verdict is on the median
// of the rounds' ratios, paired by round. The
// pages are served cross-origin isolated, which gives the page's clock its finest steps.
//
//   node bench/web/keystroke_bench.mjs [KEYSTROKE_SITE]
//
// The site defaults to build/web/keystroke-site. It exits non-zero when a budget is missed.
import { launchChromium } from '../../tools/browser/chromium.mjs';
import { press } from '../../tools/browser/keys.mjs';
import { serveFolder } from '../../tools/browser/serve.mjs';

const BUDGET = 1.1;
const SIZES = [100, 30000];
const ROUNDS = 9;
// Each turn types a number of four digits and Enter, this many times.
const NUMBERS_A_TURN = 5;
const WAIT_MS = 60000;
const [site = 'build/web/keystroke-site'] = process.argv.slice(2);

// In the page: each key's time from keydown to the end of the frame of the first canvas drawing
// after it, less the time that drawing waited for its frame.
function watchKeystrokes() {
    const watch = { keyAt: null, frame: null, samples: [], drawings: 0 };
    window.keystrokeWatch = watch;
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = callback => {
        const requestedAt = performance.now();
        return requestFrame(time => {
            watch.frame = { requestedAt, startedAt: performance.now() };
            try {
                callback(time);
            } finally {
                watch.frame = null;
            }
        });
    };
    const putImageData = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...drawing) {
        putImageData.apply(this, drawing);
        watch.drawings++;
        if (watch.keyAt === null)
            return;
        const keyAt = watch.keyAt;
        const waited = watch.frame ? watch.frame.startedAt - Math.max(watch.frame.requestedAt, keyAt) : 0;
        watch.keyAt = null;
        // A task queued in the frame runs once the browser has rendered it: the page's own
        // elements restyled and laid out, the canvas painted.
        setTimeout(() => watch.samples.push(performance.now() - keyAt - Math.max(waited, 0)));
    };
    window.addEventListener('keydown', () => { watch.keyAt = performance.now(); }, true);
}

// Two frames with nothing to do: what the last key started is on the canvas.
const quiet = page => page.evaluate(() => new Promise(done =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done)))));

async function openSide(browser, url, side, entries) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(watchKeystrokes);
    const page = await context.newPage();
    await page.goto(`${url}keystroke.html?arg=${side}&arg=${entries}`);
    await page.waitForFunction(() => window.keystrokeWatch.drawings > 0, null, { timeout: WAIT_MS });
    await page.waitForTimeout(1000);
    return { page, cdp: await context.newCDPSession(page), context };
}

// Presses `key` and resolves to its time, in milliseconds.
async function timeKey({ page, cdp }, key) {
    const before = await page.evaluate(() => window.keystrokeWatch.samples.length);
    await press(cdp, key);
    await page.waitForFunction(count => window.keystrokeWatch.samples.length > count, before,
                               { timeout: WAIT_MS });
    await quiet(page);
    return page.evaluate(() => window.keystrokeWatch.samples.at(-1));
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One side's turn: the median time of its digits and of its Enters.
async function turn(side) {
    await side.page.bringToFront();
    await quiet(side.page);
    const digits = [];
    const enters = [];
    for (let number = 0; number < NUMBERS_A_TURN; number++) {
        for (const digit of '1234')
            digits.push(await timeKey(side, digit));
        enters.push(await timeKey(side, '\n'));
    }
    return { digit: median(digits), enter: median(enters) };
}

// Each round gives every page a turn, in an order that turns round each round.
async function measure(browser, url) {
    const pages = [];
    for (const entries of SIZES) {
        for (const side of ['program', 'bare'])
            pages.push({ entries, side, opened: await openSide(browser, url, side, entries) });
    }
    const rounds = [];
    for (let round = 0; round <= ROUNDS; round++) {
        const result = { program: {}, bare: {} };
        const order = round % 2 === 0 ? pages : [...pages].reverse();
        for (const { entries, side, opened } of order)
            result[side][entries] = await turn(opened);
        if (round > 0)
            rounds.push(result);
    }
    for (const { opened } of pages)
        await opened.context.close();
    return rounds;
}

// Prints a row of the medians of `valueOf` and `baseOf` over the rounds and of their ratios,
// with a verdict where it has a budget; returns 1 when it misses the budget.
function row(name, rounds, valueOf, baseOf, budget) {
    const ratios = rounds.map(round => valueOf(round) / baseOf(round));
    const ratio = median(ratios);
    const holds = budget === undefined || ratio <= budget;
    console.log(`| ${name} | ${median(rounds.map(valueOf)).toFixed(3)} | ` +
                `${median(rounds.map(baseOf)).toFixed(3)} | ${ratio.toFixed(2)} ` +
                `(${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}) | ` +
                `${budget ?? '-'} | ${budget === undefined ? '-' : holds ? 'holds' : 'OVER'} |`);
    return holds ? 0 : 1;
}

async function main() {
    // Cross-origin isolated: the page's clock steps in microseconds rather than a tenth of a
    // millisecond.
    const served = await serveFolder(site, { 'Cross-Origin-Opener-Policy': 'same-origin',
                                             'Cross-Origin-Embedder-Policy': 'require-corp' });
    const browser = await launchChromium();
    const rounds = await measure(browser, served.url);
    await browser.close();
    await served.close();

    console.log('| key, source entries | program, ms | against, ms | ratio (min-max) | budget | verdict |');
    console.log('|---|---|---|---|---|---|');
    let missed = 0;
    for (const entries of SIZES) {
        for (const key of ['digit', 'enter'])
            missed += row(`${key}, ${entries} (against bare Qt)`, rounds,
                          round => round.program[entries][key], round => round.bare[entries][key], BUDGET);
    }
    const [few, many] = SIZES;
    missed += row(`enter, ${many} (against the program at ${few})`, rounds,
                  round => round.program[many].enter, round => round.program[few].enter, BUDGET);
    // For comparison: what the list's length costs bare Qt and the browser.
    row(`bare Qt's enter, ${many} against ${few}`, rounds,
        round => round.bare[many].enter, round => round.bare[few].enter);
    console.log(`${missed} of the budgets missed`);
    process.exitCode = missed === 0 ? 0 : 1;
}

await main();
