// SPDX-License-Identifier: GPL-3.0-or-later
// The README's server (tools/serve-site.py) started on a free port of the loopback address, for
// the tests and the benchmark that need the site served exactly as a person trying it gets it.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const SERVER = new URL('../serve-site.py', import.meta.url).pathname;

// A port of the loopback address no one listens on now.
export function freePort() {
    return new Promise(resolve => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Resolves to { url, folder, stop } once the server serves `folder`; url is the folder's address.
export async function startSiteServer(folder) {
    const port = await freePort();
    const server = spawn('python3', [SERVER, '--port', `${port}`, folder],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    await new Promise((resolve, reject) => {
        server.stdout.once('data', resolve);
        server.once('exit', code => reject(new Error(`serve-site.py ended (${code})`)));
    });
    return { url: `http://127.0.0.1:${port}/`, folder, stop: () => server.kill() };
}
