// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the page's windows at every device pixel ratio: each frame line a window shows at
// 100 % is drawn at every ratio from 125 % to 300 %, one device pixel or more, where it was,
// whether the browser is zoomed while the program runs or the page opens at the ratio. Each window
// is scanned, as a person's eye runs over it, along fixed lines across its frames.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from '../../tools/browser/chromium.mjs';
import { serveFolder } from '../../tools/browser/serve.mjs';
import { ProgramPage } from './ProgramPage.mjs';

const RATIOS = [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3];
// The page in CSS pixels, at every ratio: the windows stay where they are, in view.
const VIEWPORT = { width: 1280, height: 900 };
// How much darker than what lies around it a pixel of a frame line is, at the least.
const LINE_CONTRAST = 24;
// A line drawn again keeps this share of its darkness; one spread over two pixels has half.
const KEPT_DARKNESS = 0.6;
// A second on the program's clock, with room to spare.
const WHOLE_SECOND_MS = 1100;

// The lines scanned in each window, as shares of its client area: `down` at a share of its width
// (from `from` of its height on), `across` at a share of its height; each crosses `lines` frame
// lines at 100 % and no text.
const WINDOWS = {
    main: [
        { down: 0.085, lines: 9, through: 'the menu bar and the four buttons' },
        { down: 0.88, lines: 9, through: 'the range group and its three boxes' },
        { across: 0.33, lines: 4, through: 'the range group and the Minimum box' },
    ],
    // Its raised border's dark edges: the bottom and the right.
    about: [
        { down: 0.2, lines: 1, through: 'the border' },
        { down: 0.4, from: 0.75, lines: 3, through: 'the OK button and the border' },
        { across: 0.815, lines: 3, through: 'the OK button and the border' },
    ],
    test: [
        { down: 0.62, lines: 6, through: 'the input box, the entered-numbers list and the Results button' },
        { across: 0.47, lines: 5, through: 'the source list, its scroll bar and the entered-numbers list' },
    ],
    messageBox: [
        { down: 0.78, from: 0.45, lines: 2, through: 'the OK button' },
        { across: 0.83, lines: 2, through: 'the OK button' },
    ],
    results: [
        { down: 0.885, lines: 10, through: 'the results group and its right-hand boxes' },
        { down: 0.13, from: 0.75, lines: 2, through: 'the Reset button' },
        { across: 0.56, lines: 2, through: 'the results group' },
        { across: 0.8, lines: 4, through: 'the Reset and Exit buttons' },
    ],
};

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

// The page's device pixel ratio changed to `ratio` as it runs, and the resize event that zooming
// the browser sends with it, which the protocol's emulation leaves out. The protocol's captures see
// the new ratio too.
async function zoom(program, ratio) {
    await program.cdp.send('Emulation.setDeviceMetricsOverride',
                           { ...VIEWPORT, deviceScaleFactor: ratio, mobile: false });
    await program.page.evaluate(() => window.dispatchEvent(new Event('resize')));
}

async function openAt(ratio) {
    const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: ratio });
    const program = await ProgramPage.open(context, `${site.url}quorvane.html`);
    await zoom(program, ratio);
    await program.waitForWindow('Quorvane');
    return program;
}

// Resolves to the box, in CSS pixels, of the client area of the window on top, once its canvas
// has a bitmap of its size at `ratio` and the program has painted all of it.
async function paintedTopWindowAt(program, ratio) {
    const handle = await program.page.waitForFunction(wanted => {
        const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot)?.shadowRoot;
        const [top] = [...(root?.querySelectorAll('.qt-window') ?? [])]
            .filter(shown => shown.style.display !== 'none')
            .sort((one, other) => Number(other.style.zIndex) - Number(one.style.zIndex));
        const canvas = top?.querySelector('canvas');
        const box = canvas?.parentElement.getBoundingClientRect();
        if (!box || canvas.width !== Math.round(box.width * wanted) ||
            canvas.height !== Math.round(box.height * wanted))
            return null;
        // A bitmap made anew is clear until the program paints it, its last corner last.
        const [, , , alpha] = canvas.getContext('2d').getImageData(canvas.width - 1, canvas.height - 1, 1, 1).data;
        return alpha === 255 && { x: box.x, y: box.y, width: box.width, height: box.height };
    }, ratio, { timeout: 10000 }).catch(() => {
        throw new Error(`the window on top has no canvas painted at ${ratio * 100} % within 10 s`);
    });
    const box = await handle.jsonValue();
    await program.settle();
    return box;
}

// The luminance of the pixels along each scan as the page shows them, from device pixel `from` of
// the page on, and where the window's client area starts along it, in CSS pixels.
async function scanAt(program, ratio, scans) {
    const box = await paintedTopWindowAt(program, ratio);
    // The protocol's own capture: the page's pixels at the ratio it has now, which the browser's
    // driver knows nothing of once the protocol has zoomed the page.
    const { data: png } = await program.cdp.send('Page.captureScreenshot', {
        format: 'png',
        clip: { x: 0, y: 0, width: box.x + box.width + 1, height: box.y + box.height + 1, scale: 1 } });
    return program.page.evaluate(async ({ png, box, ratio, scans }) => {
        const bytes = Uint8Array.from(atob(png), character => character.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                               { colorSpaceConversion: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data, width } = context.getImageData(0, 0, bitmap.width, bitmap.height);
        const luminance = (x, y) => {
            const at = (y * width + x) * 4;
            return Math.round(0.299 * data[at] + 0.587 * data[at + 1] + 0.114 * data[at + 2]);
        };
        const device = length => Math.floor(length * ratio);
        return scans.map(scan => {
            const from = device(scan.down !== undefined ? box.y + (scan.from ?? 0) * box.height
                                                        : box.x);
            const to = device(scan.down !== undefined ? box.y + box.height : box.x + box.width);
            const at = device(scan.down !== undefined ? box.x + scan.down * box.width
                                                      : box.y + scan.across * box.height);
            const pixels = [];
            for (let along = from; along < to; ++along)
                pixels.push(scan.down !== undefined ? luminance(at, along) : luminance(along, at));
            return { from, edge: scan.down !== undefined ? box.y : box.x, pixels };
        });
    }, { png, box, ratio, scans });
}

// The frame lines along a scan at 100 %: each run of pixels darker than what lies around it, with
// the page's pixel it starts at, how many pixels, its darkest and the lightest around it, and how
// far into the window it is.
function linesAlong({ from, edge, pixels }) {
    const around = index => Math.max(...pixels.slice(Math.max(0, index - 3), index + 4));
    const lines = [];
    for (let index = 0; index < pixels.length; ++index) {
        if (around(index) - pixels[index] < LINE_CONTRAST)
            continue;
        const line = lines.at(-1);
        if (line && line.start + line.length === from + index) {
            line.length += 1;
            line.darkest = Math.min(line.darkest, pixels[index]);
        } else {
            lines.push({ start: from + index, length: 1, darkest: pixels[index], around: around(index),
                         into: from + index - edge });
        }
    }
    return lines;
}

// Whether `line`, found at 100 %, is drawn along the same scan at `ratio`: a pixel as dark as most
// of it, within a device pixel of its place scaled.
function isDrawn(line, scan, ratio) {
    const first = Math.floor(line.start * ratio) - 1 - scan.from;
    const last = Math.ceil((line.start + line.length) * ratio) + 1 - scan.from;
    const darkest = Math.min(...scan.pixels.slice(Math.max(0, first), Math.max(0, last)));
    return darkest <= line.darkest + (1 - KEPT_DARKNESS) * (line.around - line.darkest);
}

function scanName(scan) {
    return scan.down !== undefined ? `down at ${scan.down * 100} % (${scan.through})`
                                   : `across at ${scan.across * 100} % (${scan.through})`;
}

// The frame lines along each of `scans` at 100 %, checked to be as many as each scan crosses.
function framesAtFull(scanned, scans) {
    const atFull = scanned.map(linesAlong);
    assert.deepEqual(atFull.map(lines => lines.length), scans.map(scan => scan.lines),
                     `at 100 % the scans cross other lines than their frames: ${JSON.stringify(atFull)}`);
    return atFull;
}

// What of the lines found at 100 % along `scans` is not drawn along them at `ratio`, in words.
function framesMissing(atFull, scanned, scans, ratio) {
    return atFull.flatMap((lines, index) => lines
        .filter(line => !isDrawn(line, scanned[index], ratio))
        .map(line => `${ratio * 100} %: ${scanName(scans[index])} has no line ${line.into} px in`));
}

function tally(atFull, missing, ratio) {
    return `${ratio * 100} %: ${atFull.flat().length - missing.length} of ${atFull.flat().length}`;
}

// Scans the window on top at 100 % and at each of `ratios`, zooming the page to each; resolves to
// what is missing at each ratio, [] where nothing is, and the lines found per ratio.
async function framesMissingWhileZoomed(program, scans, ratios) {
    await zoom(program, 1);
    const atFull = framesAtFull(await scanAt(program, 1, scans), scans);
    const missing = [];
    const found = [];
    for (const ratio of ratios) {
        await zoom(program, ratio);
        const missingAtRatio = framesMissing(atFull, await scanAt(program, ratio, scans), scans, ratio);
        missing.push(...missingAtRatio);
        found.push(tally(atFull, missingAtRatio, ratio));
    }
    return { missing, found };
}

describe('frame lines, the browser zoomed while the program runs', () => {
    let program;
    before(async () => {
        program = await openAt(1);
    });
    after(() => program?.page.context().close());

    // One after another, each from where the one before left the program.
    const windows = [
        { name: 'the main window', scans: WINDOWS.main, open: async () => {}, close: async () => {} },
        { name: 'the About box', scans: WINDOWS.about,
          open: async () => {
              await program.markWindowsSeen();
              await program.press('h', ['Alt']);
              await program.press('a');
              await program.waitForWindow('', { frameless: true, seen: false });
          },
          close: async () => {
              await program.press('Enter');
              await program.waitForNoWindow('');
          } },
        { name: 'the test window', scans: WINDOWS.test,
          open: async () => {
              await program.press('u', ['Alt']);
              await program.waitForWindow('Quorvane', { sizable: true });
          },
          close: async () => {} },
        // "No numbers entered." when Results is pressed before any number.
        { name: 'a message box', scans: WINDOWS.messageBox,
          open: async () => {
              await program.markWindowsSeen();
              await program.press('r', ['Alt']);
              await program.waitForWindow('Quorvane', { seen: false });
          },
          // Answered, it brings the main window back.
          close: async () => {
              await program.press('Enter');
              await program.waitForWindow('Quorvane', { sizable: false });
          } },
        { name: 'the results window', scans: WINDOWS.results,
          open: async () => {
              await program.press('u', ['Alt']);
              await program.waitForWindow('Quorvane', { sizable: true });
              await program.type('5\n');
              // The program times a practice in whole seconds: one ended within its first second
              // divides by zero, which it reports instead of the results, on the desktop too.
              await program.page.waitForTimeout(WHOLE_SECOND_MS);
              await program.press('r', ['Alt']);
              await program.waitForWindow('Quorvane Results');
          },
          close: async () => {} },
    ];
    for (const { name, scans, open, close } of windows) {
        test(`${name}: every frame line of 100 % at each ratio`, async t => {
            await open();
            let scanned;
            try {
                scanned = await framesMissingWhileZoomed(program, scans, RATIOS.slice(1));
            } finally {
                await zoom(program, 1);
                await close();
            }
            const { missing, found } = scanned;
            t.diagnostic(found.join('; '));
            assert.deepEqual(missing, [], `${name} misses frame lines:\n${missing.join('\n')}`);
        });
    }
});

// The test window of a page opened at `ratio`, scanned.
async function testWindowOpenedAt(ratio) {
    const program = await openAt(ratio);
    await program.press('u', ['Alt']);
    await program.waitForWindow('Quorvane', { sizable: true });
    const scanned = await scanAt(program, ratio, WINDOWS.test);
    await program.page.context().close();
    return scanned;
}

describe('frame lines of the test window, the page opened at each ratio', () => {
    let atFull;
    before(async () => {
        atFull = framesAtFull(await testWindowOpenedAt(1), WINDOWS.test);
    });
    for (const ratio of RATIOS.slice(1)) {
        test(`at ${ratio * 100} %: every frame line of a page opened at 100 %`, async t => {
            const missing = framesMissing(atFull, await testWindowOpenedAt(ratio), WINDOWS.test, ratio);
            t.diagnostic(tally(atFull, missing, ratio));
            assert.deepEqual(missing, [], `the test window misses frame lines:\n${missing.join('\n')}`);
        });
    }
});
