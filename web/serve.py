#!/usr/bin/env python3
"""Serves a folder of static files (the built web site) on the local machine.

Every response carries the headers that make the page cross-origin isolated
(Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy:
require-corp), so that the page can share memory with its worker, and asks
the browser to check each file again (Cache-Control: no-cache), so that a
rebuilt site is seen at once. Prints the address it serves, then serves
until stopped.

Usage: serve.py [FOLDER] [--port 8000] [--bind 127.0.0.1] [--no-isolation]
FOLDER defaults to the current folder; --port 0 takes any free port;
--no-isolation leaves the two headers out, as a plain static host would.
"""

import argparse
import functools
import http.server
import socket
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".helicoid": "application/x-helicoid",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    isolation = True

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        # Requests are not logged: the address is what the user needs.
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def __init__(self, address, handler):
        # An address with a colon is IPv6 (::1).
        if ":" in address[0]:
            self.address_family = socket.AF_INET6
        super().__init__(address, handler)


def make_server(folder, bind="127.0.0.1", port=8000, isolation=True):
    """A server of Folder, not yet serving; its address is server.server_address."""
    handler = functools.partial(type("Handler", (SiteHandler,), {"isolation": isolation}), directory=str(folder))
    return SiteServer((bind, port), handler)


def main(arguments):
    parser = argparse.ArgumentParser(description="Serves a folder with the headers of cross-origin isolation.")
    parser.add_argument("folder", nargs="?", default=".")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--no-isolation", action="store_true")
    options = parser.parse_args(arguments)
    try:
        server = make_server(options.folder, options.bind, options.port, not options.no_isolation)
    except OSError as error:
        sys.stderr.write(f"serve.py: cannot serve on {options.bind}:{options.port}: {error.strerror}\n")
        return 1
    host, port = server.server_address[:2]
    shown = f"[{host}]" if ":" in host else host
    print(f"http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
