// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder on the loopback address as a production web server does, for the page's test
// and benchmark: each file with its type, as its brotli or gzip twin where the browser accepts
// that encoding (the build writes the twins beside each file).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
};
const TWINS = [['br', '.br'], ['gzip', '.gz']];

// The file to send for `path` and its encoding: the best twin the request accepts, else the file.
async function representation(folder, path, acceptEncoding) {
    for (const [encoding, suffix] of TWINS) {
        if (!new RegExp(`\\b${encoding}\\b`).test(acceptEncoding))
            continue;
        try {
            return { body: await readFile(join(folder, path + suffix)), encoding };
        } catch {
            // No twin of this encoding: try the next.
        }
    }
    return { body: await readFile(join(folder, path)), encoding: undefined };
}

// Resolves to { url, bytesSent, served, close }: the address of `folder`, the bytes sent so far,
// the paths asked for so far. `extraHeaders` go with every file.
export async function serveFolder(folder, extraHeaders = {}) {
    let bytesSent = 0;
    const served = [];
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
        served.push(path);
        const type = TYPES[extname(path)];
        if (path.includes('..') || !type) {
            response.writeHead(404).end();
            return;
        }
        try {
            const { body, encoding } =
                await representation(folder, path, request.headers['accept-encoding'] ?? '');
            const headers = { 'Content-Type': type, 'Cache-Control': 'no-store', ...extraHeaders };
            if (encoding)
                headers['Content-Encoding'] = encoding;
            bytesSent += body.length;
            response.writeHead(200, headers).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        bytesSent: () => bytesSent,
        served: () => [...served],
        close: () => new Promise(resolve => server.close(resolve)),
    };
}
