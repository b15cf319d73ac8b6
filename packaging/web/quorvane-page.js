// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Quorvane in the page: downloads the program with a progress bar, says in plain words
// when it cannot (with a way to try again), keeps it for offline use once it runs, and says so
// once it has ended (a page cannot close its own tab).
'use strict';
(() => {
    const PROGRAM = 'quorvane.wasm';
    // The program's size in bytes, as the browser hands it over once decompressed; filled in when
    // the site is made.
    const PROGRAM_BYTES = Number('@PROGRAM_BYTES@');
    const OFFLINE_WORKER = 'quorvane-sw.js';
    // Where the first visit leaves the program it downloaded, for the offline worker to keep
    // instead of downloading it once more.
    const HANDED_OVER = 'quorvane-handed-over';
    let handedOver = Promise.resolve();

    const screen = document.getElementById('screen');
    const loading = document.getElementById('loading');
    const status = document.getElementById('status');
    const download = document.getElementById('download');
    const downloadDone = document.getElementById('download-done');
    const tryAgain = document.getElementById('try-again');
    const ended = document.getElementById('ended');
    const startAgain = document.getElementById('start-again');

    const say = (text, { progress = false, retry = null } = {}) => {
        status.textContent = text;
        download.hidden = !progress;
        tryAgain.hidden = retry === null;
        tryAgain.onclick = retry;
        loading.hidden = false;
        if (retry)
            tryAgain.focus();
    };
    const showProgress = received => {
        const percent = Math.min(100, Math.floor(100 * received / PROGRAM_BYTES));
        if (download.getAttribute('aria-valuenow') === `${percent}`)
            return;
        download.setAttribute('aria-valuenow', `${percent}`);
        downloadDone.style.width = `${percent}%`;
    };

    if (typeof WebAssembly !== 'object' || typeof window.quorvane_entry !== 'function') {
        say('Quorvane needs a browser that runs WebAssembly. Turn WebAssembly on for this site, ' +
            'or open the page in a current Chrome, Edge, Firefox or Safari.');
        return;
    }

    // Why a start failed, in the words a typist reads.
    class StartFailure extends Error {}
    const MISSING = 'Quorvane could not be downloaded: this site does not have it right now. ' +
        'Try again in a while.';
    const INTERRUPTED = 'The download of Quorvane was interrupted. Check the connection to the ' +
        'internet, then try again.';
    const DAMAGED = 'Quorvane arrived damaged and cannot start. Try again; if that does not ' +
        'help, try again later.';

    // The program, compiled while it downloads, counting the bytes as they come.
    async function downloadProgram() {
        let response;
        try {
            response = await fetch(PROGRAM);
        } catch {
            throw new StartFailure(INTERRUPTED);
        }
        if (!response.ok)
            throw new StartFailure(MISSING);
        const reader = handOverCopy(response.body).getReader();
        let received = 0;
        let interrupted = false;
        const counted = new ReadableStream({
            async pull(controller) {
                let chunk;
                try {
                    chunk = await reader.read();
                } catch (error) {
                    interrupted = true;
                    controller.error(error);
                    return;
                }
                if (chunk.done) {
                    controller.close();
                    say('Starting Quorvane\u2026');
                    return;
                }
                received += chunk.value.length;
                showProgress(received);
                controller.enqueue(chunk.value);
            },
        });
        try {
            return await WebAssembly.compileStreaming(
                new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
        } catch {
            throw new StartFailure(interrupted ? INTERRUPTED : DAMAGED);
        }
    }

    // The program's bytes as they come; on a first visit, a copy of them goes to the offline
    // worker's hand-over cache as well.
    function handOverCopy(body) {
        if (navigator.serviceWorker?.controller || !('caches' in window))
            return body;
        const [forProgram, forWorker] = body.tee();
        handedOver = caches.open(HANDED_OVER)
            .then(cache => cache.put(PROGRAM, new Response(forWorker, {
                headers: { 'Content-Type': 'application/wasm' } })))
            .catch(() => forWorker.cancel());
        return forProgram;
    }

    // Qt draws its windows in a shadow root of an element it puts in the screen as it starts;
    // `use` gets that root once it is there.
    function withWindowsRoot(use) {
        const root = [...screen.querySelectorAll('*')].find(element => element.shadowRoot)?.shadowRoot;
        if (root)
            use(root);
        else if (screen.isConnected)
            requestAnimationFrame(() => withWindowsRoot(use));
    }

    // Qt draws its title bars' icons as images; they say nothing the title does not.
    function keepWindowImagesSilent(root) {
        const silence = () => {
            for (const image of root.querySelectorAll('img:not([alt])'))
                image.alt = '';
        };
        new MutationObserver(silence).observe(root, { childList: true, subtree: true });
        silence();
    }

    // Qt names one face for the titles, 'Lucida Grande', which only older Macs have; elsewhere a
    // browser would fall back to its serif face. These are the faces of the systems' own window
    // captions, all installed with them, so nothing is downloaded for them.
    const TITLE_FACES = "'Segoe UI', system-ui, -apple-system, 'Lucida Grande', 'Helvetica Neue', " +
        "Cantarell, 'Noto Sans', Ubuntu, 'DejaVu Sans', 'Liberation Sans', Arial, sans-serif";
    function setTitleFaces(root) {
        const style = document.createElement('style');
        style.textContent = `.title-bar .window-name { font-family: ${TITLE_FACES}; }`;
        root.append(style);
    }

    // Once the program runs, the browser keeps this version of the site for offline use.
    function keepForOffline() {
        handedOver.then(() => navigator.serviceWorker?.register(OFFLINE_WORKER)).catch(() => {
            // Not kept (a private window, or no https): the page still works online.
        });
    }

    // The program dispatches this when the user chooses Exit and its windows are closed.
    window.addEventListener('quorvane-ended', () => {
        screen.remove();
        loading.hidden = true;
        ended.hidden = false;
        startAgain.focus();
    });
    startAgain.addEventListener('click', () => location.reload());

    function start() {
        say('Loading Quorvane\u2026', { progress: true });
        showProgress(0);
        let failedToStart = false;
        const program = downloadProgram().catch(failure => {
            failedToStart = true;
            throw failure;
        });
        // Handled where Qt's loader waits for it; until then the browser need not report it.
        program.catch(() => {});
        qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: window.quorvane_entry,
                module: program,
                onLoaded: () => {
                    loading.hidden = true;
                    withWindowsRoot(root => {
                        keepWindowImagesSilent(root);
                        setTitleFaces(root);
                    });
                    keepForOffline();
                },
                onExit: exit => {
                    if (exit.crashed && !failedToStart) {
                        console.error('Quorvane stopped:', exit.text);
                        say('Quorvane stopped because of an error. Start it again to go on.',
                            { retry: () => location.reload() });
                    }
                },
            },
        }).catch(error => {
            if (error instanceof StartFailure)
                say(error.message, { retry: start });
        });
    }
    start();
})();
