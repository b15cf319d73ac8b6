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
    // Keypad 5 with Num Lock off.
    KeypadClear: { key: 'Clear', code: 'Numpad5', location: KEYPAD, keyCode: 12 },
    // As Safari on a Mac sends them: an arrow key with the keypad's location, and the Mac's Clear
    // key, where other keyboards have Num Lock.
    MacArrowLeft: { key: 'ArrowLeft', code: 'ArrowLeft', location: KEYPAD, keyCode: 37 },
    MacClear: { key: 'Clear', code: 'NumLock', location: KEYPAD, keyCode: 12 },
};
for (const digit of '0123456789')
    KEYS[digit] = { key: digit, code: `Numpad${digit}`, location: KEYPAD, keyCode: 96 + Number(digit), text: digit };

const MODIFIERS = { Alt: 1, Control: 2, Shift: 8 };

// A letter key of the main block, as on a US layout.
function letterKey(letter) {
    return { key: letter, code: `Key${letter.toUpperCase()}`, keyCode: letter.toUpperCase().charCodeAt(0), text: letter };
}

// The protocol's events that press and release `name` (a KEYS name, a keypad character or a
// letter) with `modifiers` (['Alt'], ['Control']) held.
function keyEvents(name, modifiers = []) {
    const key = KEYS[name] ?? letterKey(name);
    const mask = modifiers.reduce((sum, modifier) => sum | MODIFIERS[modifier], 0);
    const common = { key: key.key, code: key.code, location: key.location ?? 0,
                     isKeypad: key.location === KEYPAD, modifiers: mask,
                     windowsVirtualKeyCode: key.keyCode };
    const typesText = key.text !== undefined && (mask & (MODIFIERS.Alt | MODIFIERS.Control)) === 0;
    return [typesText ? { ...common, type: 'keyDown', text: key.text, unmodifiedText: key.text }
                      : { ...common, type: 'rawKeyDown' },
            { ...common, type: 'keyUp' }];
}

const MODIFIER_KEYS = {
    Alt: { key: 'Alt', code: 'AltLeft', location: 1, windowsVirtualKeyCode: 18 },
    Control: { key: 'Control', code: 'ControlLeft', location: 1, windowsVirtualKeyCode: 17 },
    Shift: { key: 'Shift', code: 'ShiftLeft', location: 1, windowsVirtualKeyCode: 16 },
};

// The events of a key written as in a table: '5', '\n', 'Escape', 'y', 'Alt+u'; with its
// modifiers' own keys going down before it and up after it, as a keyboard sends them (Alt's
// release no longer says Alt is held).
function eventsOf(written) {
    const [, writtenModifiers, name] = /^((?:(?:Alt|Control|Shift)\+)*)(.+)$/s.exec(written);
    const modifiers = writtenModifiers.split('+').filter(Boolean);
    const [down, up] = keyEvents(name, modifiers);
    const held = (count) => modifiers.slice(0, count).reduce((sum, modifier) => sum | MODIFIERS[modifier], 0);
    const modifierDowns = modifiers.map((modifier, index) =>
        ({ ...MODIFIER_KEYS[modifier], type: 'rawKeyDown', modifiers: held(index + 1) }));
    const modifierUps = modifiers.map((modifier, index) =>
        ({ ...MODIFIER_KEYS[modifier], type: 'keyUp', modifiers: held(index) })).reverse();
    return [...modifierDowns, down, up, ...modifierUps];
}

// Sends every event before the browser has handled the first: no pause at all between them.
function sendAtOnce(cdp, events) {
    return Promise.all(events.map(event => cdp.send('Input.dispatchKeyEvent', event)));
}

// Presses and releases `name` (a KEYS name, a keypad character or a letter), with `modifiers`
// (['Alt'], ['Control']) held.
export async function press(cdp, name, modifiers = []) {
    for (const event of keyEvents(name, modifiers))
        await cdp.send('Input.dispatchKeyEvent', event);
}

// Types `keys` on the keypad, "\n" being its Enter.
export async function typeOnKeypad(cdp, keys) {
    for (const key of keys)
        await press(cdp, key);
}

// Presses and releases each of `keys` ('5', 'Alt+u') in turn with no pause at all, as a typist
// who knows the program types ahead of its windows.
export function typeAhead(cdp, keys) {
    return sendAtOnce(cdp, keys.flatMap(eventsOf));
}

// Presses `keys` together: every key down, then every key up, with no pause at all.
export function pressTogether(cdp, keys) {
    const events = keys.flatMap(eventsOf);
    const isUp = event => event.type === 'keyUp';
    return sendAtOnce(cdp, [...events.filter(event => !isUp(event)), ...events.filter(isUp)]);
}
