#!/usr/bin/env python3
"""Serves the browser page (build-web/site) on this machine as a web server should: gzip-compressed where the
browser takes it (images go as they are), the content-hashed files kept by browsers for good, the page and its
service worker asked again each time. python3 tools/webserve.py [PORT] [--directory DIR]; 127.0.0.1 only."""
import argparse
import functools
import gzip
import http.server
import os
import re
import sys

HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
UNCOMPRESSED = (".webp", ".png")
_compressed = {}


def send_site_file(handler, path):
    """Sends the file at `path` compressed with the caching it deserves; False when the plain handler should
    answer instead (a folder, a missing file, an image, a browser that takes no gzip)."""
    if not os.path.isfile(path) or path.endswith(UNCOMPRESSED) or \
            "gzip" not in handler.headers.get("Accept-Encoding", ""):
        return False
    stamp = os.path.getmtime(path)
    if _compressed.get(path, (None,))[0] != stamp:
        with open(path, "rb") as f:
            _compressed[path] = (stamp, gzip.compress(f.read(), 6))
    body = _compressed[path][1]
    handler.send_response(200)
    handler.send_header("Content-Type", handler.guess_type(path))
    handler.send_header("Content-Encoding", "gzip")
    handler.send_header("Content-Length", str(len(body)))
    handler.send_header("Cache-Control", caching(path))
    handler.end_headers()
    handler.wfile.write(body)
    return True


def sent_bytes(path):
    """What send_site_file sent for `path` last (0 when it did not send it)."""
    return len(_compressed.get(path, (None, b""))[1])


def caching(path):
    # A hashed name never changes its content; raster-cache/ names carry their sprite's hash and size.
    if HASHED.search(path) or "/raster-cache/" in path:
        return "public, max-age=31536000, immutable"
    return "no-cache"


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if not send_site_file(self, self.translate_path(self.path)):
            super().do_GET()

    def end_headers(self):
        if not any(line.startswith(b"Cache-Control") for line in self._headers_buffer):
            self.send_header("Cache-Control", caching(self.translate_path(self.path)))
        super().end_headers()

    def guess_type(self, path):
        return "application/wasm" if path.endswith(".wasm") else super().guess_type(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", nargs="?", type=int, default=8000)
    parser.add_argument("--directory", default=os.path.join(os.path.dirname(__file__), "..", "build-web", "site"))
    args = parser.parse_args()
    if not 1 <= args.port <= 65535:
        raise SystemExit("the port is 1 to 65535, not %d" % args.port)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                             functools.partial(Handler, directory=args.directory))
    print("http://127.0.0.1:%d/ (%s)" % (args.port, os.path.abspath(args.directory)))
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
