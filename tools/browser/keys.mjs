// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as a keyboard sends them, through the DevTools protocol: with the code and the location
// a real key has, so the page sees the keypad's keys as the keypad's.
const KEYPAD = 3;

const KEYS = {
    '\n': { key: 'Enter', code: 'NumpadEnter', location: KEYPAD, keyCode: 13, text: '\r' },
    '.': { key: '.', code: 'NumpadDecimal', location: KEYPAD, keyCode: 110, text: '.' },
    // The keypad's decimal key on a layout whose decimal sign is a comma (German, French, ...).
    KeypadComma: { key: ',', code: 'NumpadDecimal', location: KEYPAD, keyCode: 110, text: ',' },
    Enter: { key: 'Enter', code: 'Enter', keyCode: 13, text: '\r' },
    Escape: { key: 'Escape', code: 'Escape', keyCode: 27 },
    F1: { key: 'F1', code: 'F1', keyCode: 112 },
    Tab: { key: 'Tab', code: 'Tab', keyCode: 9 },
    ArrowDown: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40 },
    ArrowLeft: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37 },
    ArrowRight: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39 },
    Backspace: { key: 'Backspace', code: 'Backspace', keyCode: 8 },
    // Keypad 7 with Num Lock off.
    KeypadHome: { key: 'Home', code: 'Numpad7', location: KEYPAD, keyCode: 36 },
};
for (const digit of '0123456789')
    KEYS[digit] = { key: digit, code: `Numpad${digit}`, location: KEYPAD, keyCode: 96 + Number(digit), text: digit };

const MODIFIERS = { Alt: 1, Control: 2, Shift: 8 };

// A letter key of the main block, as on a US layout.
function letterKey(letter) {
    return { key: letter, code: `Key${letter.toUpperCase()}`, keyCode: letter.toUpperCase().charCodeAt(0), text: letter };
}

// Presses and releases `name` (a KEYS name, a keypad character or a letter), with `modifiers`
// (['Alt'], ['Control']) held.
export async function press(cdp, name, modifiers = []) {
    const key = KEYS[name] ?? letterKey(name);
    const mask = modifiers.reduce((sum, modifier) => sum | MODIFIERS[modifier], 0);
    const common = { key: key.key, code: key.code, location: key.location ?? 0,
                     isKeypad: key.location === KEYPAD, modifiers: mask,
                     windowsVirtualKeyCode: key.keyCode };
    const typesText = key.text !== undefined && (mask & (MODIFIERS.Alt | MODIFIERS.Control)) === 0;
    await cdp.send('Input.dispatchKeyEvent', typesText
        ? { ...common, type: 'keyDown', text: key.text, unmodifiedText: key.text }
        : { ...common, type: 'rawKeyDown' });
    await cdp.send('Input.dispatchKeyEvent', { ...common, type: 'keyUp' });
}

// Types `keys` on the keypad, "\n" being its Enter.
export async function typeOnKeypad(cdp, keys) {
    for (const key of keys)
        await press(cdp, key);
}
