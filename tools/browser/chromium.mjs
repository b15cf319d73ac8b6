// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, through the pinned playwright-core: no browser of its own is
// downloaded. The machine's network is closed, so Chromium's own background traffic is off.
import { createRequire } from 'node:module';

const { chromium } = createRequire(import.meta.url)('playwright-core');

export function launchChromium() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
}
