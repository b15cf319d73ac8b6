// SPDX-License-Identifier: GPL-3.0-or-later
// Run in the page: the program's windows as the page shows them, by their title bars: title,
// whether shown, frameless, sizable, marked seen (ProgramPage.markWindowsSeen), place and size.
export function windowsOfThePage() {
    const root = [...document.querySelectorAll('div')].find(div => div.shadowRoot)?.shadowRoot;
    return [...(root?.querySelectorAll('.qt-window') ?? [])].map(window => {
        const box = window.getBoundingClientRect();
        return { title: window.querySelector('.window-name')?.textContent ?? '',
                 shown: box.width > 0, frameless: window.classList.contains('frameless'),
                 sizable: !window.classList.contains('no-resize'),
                 seen: window.dataset.seen === 'yes',
                 x: box.x, y: box.y, width: box.width, height: box.height };
    });
}
