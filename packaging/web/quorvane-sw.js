// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one version of the site in the browser, so the page starts offline and without fetching
// the program again. A new version is fetched in the background, each file checked against this
// list, and takes over at the next start, once no page of the old one is open: one start never
// mixes files of two versions. Filled in when the site is made.
'use strict';
const VERSION = '@SITE_VERSION@';
// [name, SHA-256 in hex] of every file of this version.
const FILES = JSON.parse('@SITE_FILES@');
const CACHE = `quorvane-${VERSION}`;
const START_PAGE = 'quorvane.html';
const names = new Set(FILES.map(([name]) => name));

function hex(digest) {
    return [...new Uint8Array(digest)].map(byte => byte.toString(16).padStart(2, '0')).join('');
}

// Fetches `name`, asking the server whether the HTTP cache's copy is current (a 304 costs no
// download), and keeps it once its bytes are this version's.
async function keep(cache, name, sha256) {
    const response = await fetch(name, { cache: 'no-cache' });
    if (!response.ok)
        throw new Error(`${name}: ${response.status}`);
    const bytes = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== sha256)
        throw new Error(`${name} is not of version ${VERSION}`);
    await cache.put(name, response);
}

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        await Promise.all(FILES.map(([name, sha256]) => keep(cache, name, sha256)));
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith('quorvane-') && name !== CACHE)
                await caches.delete(name);
        }
    })());
});

// The name of a file of the site that `request` asks for, or null.
function siteFileOf(request) {
    if (request.method !== 'GET')
        return null;
    const url = new URL(request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
        return null;
    const name = url.pathname.slice(scope.pathname.length) || START_PAGE;
    return names.has(name) ? name : null;
}

self.addEventListener('fetch', event => {
    const name = siteFileOf(event.request);
    if (name === null)
        return;
    event.respondWith((async () => {
        const kept = await (await caches.open(CACHE)).match(name);
        return kept ?? fetch(event.request);
    })());
});
