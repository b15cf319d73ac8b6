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
// What the page left of its first download (quorvane-page.js): kept if it is of this version.
const HANDED_OVER = 'quorvane-handed-over';
const START_PAGE = 'quorvane.html';
const names = new Set(FILES.map(([name]) => name));

function hex(digest) {
    return [...new Uint8Array(digest)].map(byte => byte.toString(16).padStart(2, '0')).join('');
}

async function isOfThisVersion(response, sha256) {
    const bytes = await response.clone().arrayBuffer();
    return hex(await crypto.subtle.digest('SHA-256', bytes)) === sha256;
}

// Keeps `name` once its bytes are this version's: the page's copy where it left one, else
// fetched from the server past the browser's HTTP cache.
async function keep(cache, name, sha256) {
    const handedOver = await caches.match(name, { cacheName: HANDED_OVER });
    if (handedOver && await isOfThisVersion(handedOver, sha256)) {
        await cache.put(name, handedOver);
        return;
    }
    const response = await fetch(name, { cache: 'no-store' });
    if (!response.ok)
        throw new Error(`${name}: ${response.status}`);
    if (!await isOfThisVersion(response, sha256))
        throw new Error(`${name} is not of version ${VERSION}`);
    await cache.put(name, response);
}

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        await Promise.all(FILES.map(([name, sha256]) => keep(cache, name, sha256)));
        await caches.delete(HANDED_OVER);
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
