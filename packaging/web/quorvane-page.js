// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Quorvane in the page. Where the browser cannot run it, or once it has ended (a page
// cannot close its own tab), the page says so in words instead of leaving a blank window.
'use strict';
(() => {
    const screen = document.getElementById('screen');
    const status = document.getElementById('status');
    const ended = document.getElementById('ended');
    const startAgain = document.getElementById('start-again');

    const say = text => {
        status.textContent = text;
        status.hidden = false;
    };

    if (typeof WebAssembly !== 'object' || typeof window.quorvane_entry !== 'function') {
        say('Quorvane needs a browser that runs WebAssembly. Turn WebAssembly on for this site, ' +
            'or open the page in a current Chrome, Edge, Firefox or Safari.');
        return;
    }

    // The program dispatches this when the user chooses Exit and its windows are closed.
    window.addEventListener('quorvane-ended', () => {
        screen.remove();
        status.hidden = true;
        ended.hidden = false;
        startAgain.focus();
    });
    startAgain.addEventListener('click', () => location.reload());

    say('Loading Quorvane\u2026');
    qtLoad({
        qt: {
            containerElements: [screen],
            entryFunction: window.quorvane_entry,
            onLoaded: () => { status.hidden = true; },
            onExit: exit => {
                if (exit.crashed)
                    say(`Quorvane stopped with an error (${exit.text}). Reload the page to start it again.`);
            },
        },
    }).catch(error => say(`Quorvane could not start: ${error.message}`));
})();
