#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the web page's folder on this computer as a production web server does: each file with
its type (application/wasm, so the browser compiles the program while it downloads), its
brotli or gzip twin where the browser accepts it, an ETag per encoding and 304 to a repeat
request, so the page loads here as it will for a visitor.

    tools/serve-site.py [--port PORT] [FOLDER]

FOLDER is build/web/site by default, PORT 8000; the address is 127.0.0.1 only.
"""
import argparse
import http.server
import pathlib
import re

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
}
# The twins precompress.py writes, best first.
TWINS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    accepted = set()
    for part in header.split(','):
        name, _, parameters = part.strip().partition(';')
        if not re.search(r'q=0(\.0*)?\s*$', parameters):
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.BaseHTTPRequestHandler):
    folder = pathlib.Path('build/web/site')

    def do_HEAD(self):
        self.respond(send_body=False)

    def do_GET(self):
        self.respond(send_body=True)

    def requested_file(self):
        name = self.path.split('?', 1)[0].split('#', 1)[0].lstrip('/') or 'quorvane.html'
        if '/' in name or name.startswith('.') or pathlib.Path(name).suffix not in TYPES:
            return None
        path = self.folder / name
        return path if path.is_file() else None

    def respond(self, send_body):
        original = self.requested_file()
        if original is None:
            self.send_error(404)
            return
        chosen, encoding = self.representation(original)
        stat = chosen.stat()
        etag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}-{encoding or "identity"}"'
        if etag in [tag.strip() for tag in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            self.send_common_headers(etag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header('Content-Type', TYPES[original.suffix])
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(stat.st_size))
        self.send_common_headers(etag)
        self.end_headers()
        if send_body:
            self.wfile.write(chosen.read_bytes())

    def representation(self, original):
        accepted = accepted_encodings(self.headers.get('Accept-Encoding', ''))
        for encoding, suffix in TWINS:
            twin = original.with_name(original.name + suffix)
            if encoding in accepted and twin.is_file():
                return twin, encoding
        return original, None

    def send_common_headers(self, etag):
        self.send_header('ETag', etag)
        self.send_header('Vary', 'Accept-Encoding')
        # Asked again each time, answered with 304 while unchanged: a new build shows at once.
        self.send_header('Cache-Control', 'no-cache')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('folder', nargs='?', default='build/web/site')
    arguments = parser.parse_args()
    SiteHandler.folder = pathlib.Path(arguments.folder).resolve()
    server = http.server.ThreadingHTTPServer(('127.0.0.1', arguments.port), SiteHandler)
    print(f'Quorvane: http://127.0.0.1:{server.server_address[1]}/quorvane.html', flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
