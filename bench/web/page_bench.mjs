// SPDX-License-Identifier: GPL-3.0-or-later
// What the page costs a person opening it, in Debian's headless Chromium, the site served by the
// README's server (tools/serve-site.py) as a production server serves it:
// - the bytes a visit fetches, as brotli, gzip and uncompressed;
// - the time from navigation to the first paint of the main window, cold (a fresh profile), warm
//   (a second visit) and offline (a second visit with the network cut), on two lines the
//   browser emulates, beside the line's floor: the brotli bytes at the line's rate, plus the
//   splash's two seconds;
// - the program's page against a bare Qt window's page built with the same kit and linked alike
//   (bench/web/CMakeLists.txt), on the first line: bytes and time to its first window's paint;
// - Lighthouse's four scores and its byte weight, desktop and mobile.
// Each time is the median of ROUNDS loads. It exits non-zero when a budget is missed.
//
//   npm ci --prefix bench/web && node bench/web/page_bench.mjs [PROGRAM_SITE [BARE_SITE]]
//
// The sites default to build/web/site and build/web/bare-site.
import { stat } from 'node:fs/promises';
import { join } from 'node:path';

import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { launchChromium } from '../../tools/browser/chromium.mjs';
import { freePort, startSiteServer } from '../../tools/browser/site-server.mjs';

// Lighthouse's own settings for each form; its default is a phone on a slow line.
const LIGHTHOUSE_FORMS = { desktop: desktopConfig, mobile: undefined };

const ROUNDS = 3;
const SPLASH_MS = 2000;
const MB = 1e6;
const LINES = [
    { name: '(a) 10 Mbit/s, 40 ms, CPU x1', bitsPerSecond: 10e6, latencyMs: 40, cpuSlowdown: 1,
      coldBudgetMs: 4300, warmBudgetMs: 2600 },
    { name: '(b) 1.6 Mbit/s, 150 ms, CPU x4', bitsPerSecond: 1.6e6, latencyMs: 150, cpuSlowdown: 4,
      coldBudgetMs: 14500 },
];
const BYTE_BUDGETS = { br: 2.2 * MB, gzip: 2.8 * MB };
const BARE_BUDGET = 1.3;
const [programSite = 'build/web/site', bareSite = 'build/web/bare-site'] = process.argv.slice(2);

// In the page: when a window of this title (the first window when null), drawn by Qt, first
// shows a painted pixel at its centre, from the start of the navigation.
function watchFirstPaint(title) {
    const look = () => {
        const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot)?.shadowRoot;
        for (const shown of root?.querySelectorAll('.qt-window') ?? []) {
            const named = shown.querySelector('.window-name')?.textContent ?? '';
            const canvas = shown.querySelector('canvas');
            if ((title !== null && named !== title) || !canvas || canvas.width === 0)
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

async function emulate(page, line) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: line.latencyMs,
        downloadThroughput: line.bitsPerSecond / 8, uploadThroughput: line.bitsPerSecond / 8,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: line.cpuSlowdown });
}

async function timeToPaint(page) {
    await page.waitForFunction(() => window.firstPaintMs !== undefined, null, { timeout: 180000 });
    return page.evaluate(() => window.firstPaintMs);
}

// One fresh profile's visits on `line`: cold, then (unless `coldOnly`) warm and offline, in ms;
// and the site's files the cold visit fetched.
async function visits(browser, site, line, title, { coldOnly = false } = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(watchFirstPaint, title);
    const page = await context.newPage();
    const fetched = new Set();
    page.on('request', request => fetched.add(new URL(request.url()).pathname.slice(1)));
    await emulate(page, line);
    await page.goto(`${site.url}quorvane.html`);
    const cold = await timeToPaint(page);
    if (coldOnly) {
        await context.close();
        return { cold };
    }
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForLoadState('networkidle');
    await page.reload();
    const warm = await timeToPaint(page);
    await context.setOffline(true);
    await page.reload();
    const offline = await timeToPaint(page);
    await context.close();
    return { cold, warm, offline, fetched: [...fetched].filter(name => name && !name.includes('/')) };
}

async function bytesOf(folder, names, suffix) {
    let total = 0;
    for (const name of names) {
        const twin = join(folder, name + suffix);
        total += (await stat(twin).catch(() => stat(join(folder, name)))).size;
    }
    return total;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = ms => (ms / 1000).toFixed(2);
let missed = 0;
function verdict(holds) {
    missed += holds ? 0 : 1;
    return holds ? 'holds' : 'OVER';
}

async function measureLoads(browser, site) {
    let fetched = [];
    const rows = [];
    for (const line of LINES) {
        const rounds = [];
        for (let round = 0; round < ROUNDS; round++)
            rounds.push(await visits(browser, site, line, 'Quorvane'));
        fetched = rounds[0].fetched;
        rows.push({ line, rounds });
    }
    return { fetched, rows };
}

async function printBytes(site, fetched) {
    console.log(`files a visit fetches: ${fetched.join(', ')}`);
    console.log('| encoding | bytes | budget | verdict |');
    console.log('|---|---|---|---|');
    const bytes = {};
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz'], ['identity', '']]) {
        bytes[encoding] = await bytesOf(site.folder, fetched, suffix);
        const budget = BYTE_BUDGETS[encoding];
        console.log(`| ${encoding} | ${bytes[encoding]} | ${budget ? `${budget / MB} MB` : '-'} | ` +
                    `${budget ? verdict(bytes[encoding] <= budget) : '-'} |`);
    }
    if (Object.entries(BYTE_BUDGETS).some(([encoding, budget]) => bytes[encoding] > budget))
        console.log('to see what grew: tools/wasm-bytes.py on a build with names, against the ' +
                    'README\'s table ("Where the page\'s bytes go")');
    return bytes;
}

function printLoads(rows, brotliBytes) {
    console.log('| line | visit | main window painted, s (min-max) | floor, s | budget, s | verdict |');
    console.log('|---|---|---|---|---|---|');
    for (const { line, rounds } of rows) {
        const floorMs = (8 * brotliBytes / line.bitsPerSecond) * 1000 + SPLASH_MS;
        for (const visit of ['cold', 'warm', 'offline']) {
            const times = rounds.map(round => round[visit]);
            const budget = visit === 'cold' ? line.coldBudgetMs : line.warmBudgetMs;
            const floor = visit === 'cold' ? seconds(floorMs) : seconds(SPLASH_MS);
            console.log(`| ${line.name} | ${visit} | ${seconds(median(times))} ` +
                        `(${seconds(Math.min(...times))}-${seconds(Math.max(...times))}) | ${floor} | ` +
                        `${budget ? seconds(budget) : '-'} | ${budget ? verdict(median(times) <= budget) : '-'} |`);
        }
    }
}

// The program's page against the bare one: brotli bytes, and the cold time to the first window.
async function printAgainstBare(browser, program, bare) {
    const ratios = [];
    for (let round = 0; round < ROUNDS; round++) {
        const order = round % 2 === 0 ? [program, bare] : [bare, program];
        const times = new Map();
        for (const site of order)
            times.set(site, (await visits(browser, site, LINES[0], null, { coldOnly: true })).cold);
        ratios.push(times.get(program) / times.get(bare));
    }
    const ratio = median(ratios);
    console.log(`against the bare Qt page on ${LINES[0].name}: first window painted, ratio ` +
                `${ratio.toFixed(2)} (${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}), ` +
                `budget ${BARE_BUDGET}: ${verdict(ratio <= BARE_BUDGET)}`);
}

async function printLighthouse(site) {
    const port = await freePort();
    const browser = await launchChromium([`--remote-debugging-port=${port}`]);
    console.log('| Lighthouse | performance | accessibility | best practices | SEO | byte weight, KiB |');
    console.log('|---|---|---|---|---|---|');
    for (const [form, preset] of Object.entries(LIGHTHOUSE_FORMS)) {
        const { lhr } = await lighthouse(`${site.url}quorvane.html`, { port, output: 'json', logLevel: 'error' }, preset);
        const score = name => Math.round(100 * lhr.categories[name].score);
        const kib = Math.round(lhr.audits['total-byte-weight'].numericValue / 1024);
        console.log(`| ${form} | ${score('performance')} | ${score('accessibility')} | ` +
                    `${score('best-practices')} | ${score('seo')} | ${kib} |`);
        for (const [id, audit] of Object.entries(lhr.audits)) {
            if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary')
                console.log(`  ${form}: ${id}: ${audit.title}`);
        }
    }
    await browser.close();
}

async function main() {
    const program = await startSiteServer(programSite);
    const bare = await startSiteServer(bareSite);
    const browser = await launchChromium();
    try {
        const { fetched, rows } = await measureLoads(browser, program);
        const bytes = await printBytes(program, fetched);
        printLoads(rows, bytes.br);
        await printAgainstBare(browser, program, bare);
    } finally {
        await browser.close();
    }
    await printLighthouse(program);
    program.stop();
    bare.stop();
    console.log(`${missed} of the budgets missed`);
    process.exitCode = missed === 0 ? 0 : 1;
}

await main();
