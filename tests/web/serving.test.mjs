// SPDX-License-Identifier: GPL-3.0-or-later
// The site as web servers hand it out: through the README's own server and through Debian's nginx
// with the configuration the site ships, each file comes as the encoding the browser accepts,
// with its own type (the program's as application/wasm, which browsers need to compile it while
// it downloads), decodes to the very bytes built, and a repeat request gets 304.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir, userInfo } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { freePort, startSiteServer } from '../../tools/browser/site-server.mjs';

const SITE = process.env.QUORVANE_SITE;
const SOURCE = new URL('../../', import.meta.url).pathname;

function get(url, headers) {
    return new Promise((resolve, reject) => {
        request(url, { headers }, response => {
            const chunks = [];
            response.on('data', chunk => chunks.push(chunk));
            response.on('end', () => resolve({ status: response.statusCode,
                                               headers: response.headers,
                                               body: Buffer.concat(chunks) }));
        }).on('error', reject).end();
    });
}

// Tries `url` until the server answers, for a server just started.
async function waitForServer(url) {
    for (let tries = 0; tries < 100; ++tries) {
        try {
            return await get(url, {});
        } catch {
            await new Promise(resolve => setTimeout(resolve, 100));
        }
    }
    throw new Error(`no server answered at ${url}`);
}

async function startNginx() {
    const port = await freePort();
    const folder = await mkdtemp(join(tmpdir(), 'quorvane-nginx-'));
    const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
        .map(kind => `${kind}_temp_path ${folder}/${kind};`).join('\n    ');
    // Its workers run as the test's user (as root, root), who can read the site wherever it is.
    await writeFile(join(folder, 'nginx.conf'), `
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
user ${userInfo().username};
daemon off;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events {}
http {
    include /etc/nginx/mime.types;
    access_log off;
    ${temporary}
    server {
        listen 127.0.0.1:${port};
        root ${SITE};
        include ${join(SOURCE, 'packaging/web/servers/nginx.conf')};
    }
}
`);
    const server = spawn(process.env.NGINX, ['-p', folder, '-e', `${folder}/error.log`,
                                             '-c', join(folder, 'nginx.conf')], { stdio: 'ignore' });
    return {
        url: `http://127.0.0.1:${port}/`,
        stop: async () => {
            server.kill();
            await rm(folder, { recursive: true, force: true });
        },
    };
}

const DECODERS = { br: brotliDecompressSync, gzip: gunzipSync, identity: body => body };
const SERVERS = [['the README\'s server', () => startSiteServer(SITE)], ['nginx', startNginx]];
const FILES = [['quorvane.wasm', 'application/wasm'], ['quorvane.html', 'text/html']];

for (const [serverName, start] of SERVERS) {
    describe(`served by ${serverName}`, () => {
        let server;
        before(async () => {
            server = await start();
            await waitForServer(server.url);
        });
        after(async () => server?.stop());

        for (const [file, type] of FILES) {
            for (const encoding of Object.keys(DECODERS)) {
                test(`${file} as ${encoding}: its type, its bytes, then 304`, async () => {
                    const url = `${server.url}${file}`;
                    const first = await get(url, { 'Accept-Encoding': encoding });
                    assert.equal(first.status, 200);
                    assert.equal(first.headers['content-type'].split(';')[0], type);
                    assert.equal(first.headers['content-encoding'] ?? 'identity', encoding);
                    assert.match(first.headers.vary ?? '', /Accept-Encoding/i);
                    assert.ok(DECODERS[encoding](first.body).equals(await readFile(join(SITE, file))));
                    const etag = first.headers.etag;
                    assert.ok(etag, 'an ETag');
                    const repeat = await get(url, { 'Accept-Encoding': encoding, 'If-None-Match': etag });
                    assert.equal(repeat.status, 304);
                    assert.equal(repeat.body.length, 0);
                });
            }
        }

        test('refuses the twins themselves and what lies outside the site', async () => {
            for (const path of ['quorvane.wasm.br', 'quorvane.html.gz', '..%2FCMakeCache.txt'])
                assert.ok([400, 404].includes((await get(`${server.url}${path}`, {})).status), path);
        });
    });
}
