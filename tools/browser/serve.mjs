// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder on the loopback address as any static web server would, for the page's test
// and benchmark: each file with its type, compressed with gzip where the browser asks for it.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
};

// Resolves to { url, bytesSent, close }: the address of `folder`, the bytes sent so far.
// `extraHeaders` go with every file.
export async function serveFolder(folder, extraHeaders = {}) {
    const compressed = new Map();
    let bytesSent = 0;
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
        const type = TYPES[extname(path)];
        if (path.includes('..') || !type) {
            response.writeHead(404).end();
            return;
        }
        try {
            let body = await readFile(join(folder, path));
            const headers = { 'Content-Type': type, 'Cache-Control': 'no-store', ...extraHeaders };
            if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
                if (!compressed.has(path))
                    compressed.set(path, gzipSync(body, { level: 9 }));
                body = compressed.get(path);
                headers['Content-Encoding'] = 'gzip';
            }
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
        close: () => new Promise(resolve => server.close(resolve)),
    };
}
