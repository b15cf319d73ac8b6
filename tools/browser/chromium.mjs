// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, through the pinned playwright-core: no browser of its own is
// downloaded. The machine's network is closed, so Chromium's own background traffic is off.
import { createRequire } from 'node:module';

const { chromium } = createRequire(import.meta.url)('playwright-core');

const options = extraArguments => ({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', ...extraArguments],
});

// `extraArguments` go on Chromium's command line after these.
export function launchChromium(extraArguments = []) {
    return chromium.launch(options(extraArguments));
}

// A browser context with a profile of its own in `folder`, as a person's browser has, not a
// private window's: what installing a page as an app needs.
export function launchChromiumProfile(folder) {
    return chromium.launchPersistentContext(folder, options([]));
}
