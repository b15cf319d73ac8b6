// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the keystroke window probe with the arguments the address gives.
'use strict';
qtLoad({
    arguments: new URLSearchParams(location.search).getAll('arg'),
    qt: {
        containerElements: [document.getElementById('screen')],
        entryFunction: window.quorvane_entry,
    },
});
