// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page in the browser, seen and used as a person does: its windows by their title
// bars, keys from the keyboard, the mouse on a control, a figure copied to the clipboard, and what
// a screen reader reads and hears.
import assert from 'node:assert/strict';

import { press, pressTogether, typeAhead } from '../../tools/browser/keys.mjs';
import { windowsOfThePage } from './windowsOfThePage.mjs';

const WAIT_MS = 20000;

// Whether a look into the page failed because the page was being left for a new load of it.
export function isLeavingThePage(error) {
    return /Execution context was destroyed/.test(error.message);
}

// A control's place as the page's screen-reader mirror records it: { x, y, width, height }.
async function placeIn(mirrored) {
    const [x, y, width, height] = (await mirrored.getAttribute('data-rect')).split(' ').map(Number);
    return { x, y, width, height };
}

export class ProgramPage {
    constructor(page, cdp) {
        this.page = page;
        this.cdp = cdp;
        this.errors = [];
        // The keys the program says it dropped, having no window to take them.
        this.droppedKeys = [];
        page.on('console', message => {
            if (message.type() === 'error')
                this.errors.push(message.text());
            else if (message.type() === 'warning' && message.text().startsWith('Quorvane dropped'))
                this.droppedKeys.push(message.text());
        });
        page.on('pageerror', error => this.errors.push(String(error)));
    }

    static async open(context, url) {
        const page = await context.newPage();
        const program = new ProgramPage(page, await context.newCDPSession(page));
        await page.goto(url);
        return program;
    }

    // The program's windows as the page shows them: title, whether shown, place and size; none
    // while the page loads again.
    windows() {
        return this.page.evaluate(windowsOfThePage).catch(error => {
            if (isLeavingThePage(error))
                return [];
            throw error;
        });
    }

    // Resolves to the shown window with this title (or one of these titles), and the properties in
    // `like`, once there is one.
    async waitForWindow(title, like = {}) {
        const deadline = Date.now() + WAIT_MS;
        const matches = window => window.shown && [title].flat().includes(window.title) &&
            Object.entries(like).every(([property, value]) => window[property] === value);
        for (;;) {
            const window = (await this.windows()).find(matches);
            if (window)
                return window;
            if (Date.now() > deadline)
                throw new Error(`no window "${title}" within ${WAIT_MS} ms: ${JSON.stringify(await this.windows())}`);
            await this.page.waitForTimeout(50);
        }
    }

    // Marks the windows there are now, so that waitForWindow(title, { seen: false }) waits for
    // a new one.
    markWindowsSeen() {
        return this.page.evaluate(() => {
            const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot)?.shadowRoot;
            for (const window of root?.querySelectorAll('.qt-window') ?? [])
                window.dataset.seen = 'yes';
        });
    }

    // From now on, records the title of each window the page shows, however briefly, and of those
    // shown now, by the window's element: what titlesShown() gives.
    recordWindowsShown() {
        return this.page.evaluate(() => {
            const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot).shadowRoot;
            window.windowsShown = new Map();
            const record = () => {
                for (const shown of root.querySelectorAll('.qt-window')) {
                    if (shown.style.display !== 'none')
                        window.windowsShown.set(shown.id, shown.querySelector('.window-name')?.textContent ?? '');
                }
            };
            record();
            new MutationObserver(record).observe(root, { subtree: true, childList: true, attributes: true,
                                                          characterData: true });
        });
    }

    titlesShown() {
        return this.page.evaluate(() => [...window.windowsShown.values()]);
    }

    async waitForNoWindow(title) {
        const deadline = Date.now() + WAIT_MS;
        while ((await this.windows()).some(shown => shown.shown && shown.title === title)) {
            if (Date.now() > deadline)
                throw new Error(`window "${title}" still shown after ${WAIT_MS} ms`);
            await this.page.waitForTimeout(50);
        }
    }

    press(key, modifiers) {
        return press(this.cdp, key, modifiers);
    }

    async type(keys) {
        for (const key of keys)
            await this.press(key);
    }

    // Each of `keys` ('5', 'Alt+u') in turn, with no pause at all: ahead of the windows they open.
    typeAhead(keys) {
        return typeAhead(this.cdp, keys);
    }

    // `keys` pressed together: all down, then all up.
    pressTogether(keys) {
        return pressTogether(this.cdp, keys);
    }

    // The page's accessibility tree as screen readers get it from the browser: each node that is
    // not ignored, with its role, name, value, whether it is checked, and children. The page
    // leaves the mirror of its windows out of its rendering while out of view; the browser
    // brings it in for a screen reader that reads it (Orca over AT-SPI does), the protocol's
    // tree alone does not, so it is rendered while the tree is read.
    async accessibleTree() {
        await this.page.evaluate(() => {
            const rendered = document.createElement('style');
            rendered.id = 'rendered-for-the-tree';
            rendered.textContent = '#screen-reader-view > section, #announcement { content-visibility: visible; }';
            document.head.append(rendered);
            // The browser brings its tree up to date with the page as it renders the next frame.
            return new Promise(done => requestAnimationFrame(() => setTimeout(done)));
        });
        const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
        await this.page.evaluate(() => document.getElementById('rendered-for-the-tree').remove());
        const byId = new Map(nodes.map(node => [node.nodeId, node]));
        const shown = node => {
            const children = (node.childIds ?? []).map(id => byId.get(id)).filter(Boolean).flatMap(shown);
            if (node.ignored)
                return children;
            const checked = node.properties?.find(property => property.name === 'checked');
            return [{ role: node.role?.value ?? '', name: node.name?.value ?? '',
                      value: node.value?.value ?? '', checked: checked?.value.value, children }];
        };
        return shown(nodes[0])[0];
    }

    // Presses the control a screen reader finds by this role and name, as it presses one: with a
    // click on the element, not the pointer or the keys.
    async pressAsScreenReader(role, name) {
        await this.page.getByRole(role, { name, exact: true }).dispatchEvent('click');
    }

    // What the program last said to screen readers.
    announcement() {
        return this.page.locator('#announcement').textContent();
    }

    // Where the control with this object name is, as its element in the page's screen-reader
    // mirror records it: { x, y, width, height }.
    placeOf(objectName) {
        return placeIn(this.page.locator(`[data-object-name="${objectName}"]`).first());
    }

    // Clicks the middle of the control with this object name, where a person would.
    async click(objectName) {
        await this.clickAt(await this.placeOf(objectName));
    }

    // Clicks the middle of the control a screen reader knows by this role and name (a menu, a
    // menu item), in the window shown last, where a person would.
    async clickNamed(role, name) {
        const mirrored = this.page.getByRole(role, { name, exact: true }).last();
        await mirrored.waitFor({ state: 'attached', timeout: WAIT_MS });
        await this.clickAt(await placeIn(mirrored));
    }

    // Clicks the page where no window of the program lies.
    async clickBesideTheWindows() {
        const { width, height } = this.page.viewportSize();
        const windows = (await this.windows()).filter(window => window.shown);
        const point = [[2, 2], [width - 2, 2], [2, height - 2], [width - 2, height - 2]].find(([x, y]) =>
            windows.every(window => x < window.x || x > window.x + window.width ||
                                    y < window.y || y > window.y + window.height));
        assert.ok(point, 'a corner of the page no window covers');
        await this.page.mouse.click(...point);
        await this.settle();
    }

    // Clicks "Start Quorvane again" where a person would (whatever lies on top there takes the
    // click), and returns once the page has loaded again.
    async startAgain() {
        const box = await this.page.getByRole('button', { name: 'Start Quorvane again' }).boundingBox();
        await Promise.all([this.page.waitForEvent('load'),
                           this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2)]);
    }

    async clickAt(box) {
        await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        await this.settle();
    }

    // Qt takes keys at once, but the pointer's events on its next turn: the keys after a click
    // wait for that turn, as they would behind a person's hand.
    settle() {
        return this.page.evaluate(() => new Promise(done => requestAnimationFrame(() => setTimeout(done))));
    }

    // Replaces the text of the field with this object name, as typed on the keypad.
    async fill(objectName, keys) {
        await this.click(objectName);
        await this.press('a', ['Control']);
        await this.type(keys);
    }

    // The text of the box with this object name, as the clipboard gets it when the user selects it
    // and copies it: what the program hands the browser's copy event.
    async copy(objectName) {
        await this.page.evaluate(() => {
            window.copiedText = undefined;
            window.addEventListener('copy', event => {
                window.copiedText = event.clipboardData.getData('text/plain');
            }, { once: true });
        });
        await this.click(objectName);
        await this.press('a', ['Control']);
        const copy = { key: 'c', code: 'KeyC', modifiers: 2, windowsVirtualKeyCode: 67 };
        await this.cdp.send('Input.dispatchKeyEvent', { ...copy, type: 'rawKeyDown', commands: ['copy'] });
        await this.cdp.send('Input.dispatchKeyEvent', { ...copy, type: 'keyUp' });
        const copied = await this.page.waitForFunction(() => window.copiedText, null, { timeout: WAIT_MS });
        return copied.jsonValue();
    }
}
