// SPDX-License-Identifier: GPL-3.0-or-later
// The page's cost to a person opening it, against a bare Qt window's page built with the same kit
// and linked alike (bench/web/CMakeLists.txt): the bytes the browser fetches (gzip, as a web
// server sends them) and the time from the start of the page's load to the first paint of its
// first window, in Debian's headless Chromium. The pages are measured in turns, one warm-up round
// each, discarded, then nine rounds, the side that goes first alternating; the verdict is on the
// median of the rounds' ratios.
//
//   node bench/web/page_bench.mjs [PROGRAM_SITE [BARE_SITE]]
//
// The sites default to build/web/site and build/web/bare-site. It exits non-zero when a budget is
// missed.
import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';

import { launchChromium } from '../../tools/browser/chromium.mjs';
import { serveFolder } from '../../tools/browser/serve.mjs';

const BUDGET = 1.3;
const ROUNDS = 9;
const [programSite = 'build/web/site', bareSite = 'build/web/bare-site'] = process.argv.slice(2);

// Records, in the page, when a canvas of its first window first holds a drawn pixel.
function watchFirstPaint() {
    const look = () => {
        const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot)?.shadowRoot;
        for (const canvas of root?.querySelectorAll('canvas') ?? []) {
            if (canvas.width === 0 || canvas.height === 0)
                continue;
            const centre = canvas.getContext('2d')
                .getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
            if (centre[3] !== 0) {
                window.firstPaintMs = performance.now();
                return;
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

async function rawBytes(folder) {
    let total = 0;
    for (const name of await readdir(folder))
        total += (await stat(join(folder, name))).size;
    return total;
}

// One load of the page served from `site`: the bytes fetched and the time to the first paint.
async function loadOnce(browser, site) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(watchFirstPaint);
    const page = await context.newPage();
    const sentBefore = site.bytesSent();
    await page.goto(`${site.url}quorvane.html`);
    await page.waitForFunction(() => window.firstPaintMs !== undefined, null, { timeout: 60000 });
    const firstPaintMs = await page.evaluate(() => window.firstPaintMs);
    await page.waitForLoadState('networkidle');
    const bytes = site.bytesSent() - sentBefore;
    await context.close();
    return { bytes, firstPaintMs };
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
    const sites = { program: await serveFolder(programSite), bare: await serveFolder(bareSite) };
    const browser = await launchChromium();
    const rounds = [];
    for (let round = 0; round <= ROUNDS; round++) {
        const order = round % 2 === 0 ? ['program', 'bare'] : ['bare', 'program'];
        const result = {};
        for (const side of order)
            result[side] = await loadOnce(browser, sites[side]);
        if (round > 0)
            rounds.push(result);
    }
    await browser.close();
    await Promise.all(Object.values(sites).map(site => site.close()));

    const rows = [
        ['transfer size (gzip), bytes', round => round.program.bytes / round.bare.bytes,
         side => median(rounds.map(round => round[side].bytes))],
        ['load to first paint, ms', round => round.program.firstPaintMs / round.bare.firstPaintMs,
         side => median(rounds.map(round => round[side].firstPaintMs)).toFixed(0)],
    ];
    let missed = 0;
    console.log(`raw size, bytes: program ${await rawBytes(programSite)}, bare ${await rawBytes(bareSite)}`);
    console.log('| figure | program | bare Qt | ratio (min-max) | budget | verdict |');
    console.log('|---|---|---|---|---|---|');
    for (const [name, ratioOf, valueOf] of rows) {
        const ratios = rounds.map(ratioOf);
        const ratio = median(ratios);
        const holds = ratio <= BUDGET;
        missed += holds ? 0 : 1;
        console.log(`| ${name} | ${valueOf('program')} | ${valueOf('bare')} | ${ratio.toFixed(2)} ` +
                    `(${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}) | ` +
                    `${BUDGET} | ${holds ? 'holds' : 'OVER'} |`);
    }
    console.log(`${missed} of the budgets missed`);
    process.exitCode = missed === 0 ? 0 : 1;
}

await main();
