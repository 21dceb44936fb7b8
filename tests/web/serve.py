#!/usr/bin/env python3
"""serve.py [--port N] [--port-file F] [--no-gzip] FOLDER: serves FOLDER's
files on http://127.0.0.1:N/ (N=0 picks a free port; --port-file writes the
port chosen). Loopback only, no folder listings, nothing outside FOLDER;
every reply says no-cache, so a reload always checks for a newer build.
The program, the resources and text go gzipped to a browser that takes it,
as most hosts send them (--no-gzip: as they are)."""
import argparse
import email.utils
import functools
import gzip
import http.server
import os
import sys
import threading

COMPRESSED = {".wasm", ".js", ".pack", ".html", ".txt", ".json", ".webmanifest"}
_gzipped = {}  # path -> (mtime, size, bytes)
_gzip_lock = threading.Lock()


def gzipped(path, st):
    with _gzip_lock:
        kept = _gzipped.get(path)
        if kept and kept[:2] == (st.st_mtime_ns, st.st_size):
            return kept[2]
    with open(path, "rb") as f:
        body = gzip.compress(f.read(), compresslevel=6, mtime=0)
    with _gzip_lock:
        _gzipped[path] = (st.st_mtime_ns, st.st_size, body)
    return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".pack": "application/octet-stream",
        ".txt": "text/plain; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".png": "image/png",
    }

    compress = True

    def do_GET(self):
        if not self.send_gzipped(True):
            super().do_GET()

    def do_HEAD(self):
        if not self.send_gzipped(False):
            super().do_HEAD()

    def send_gzipped(self, body):
        """A compressible file, gzipped, to a browser that says it takes it;
        False to leave the request to the plain handler."""
        if not self.compress or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return False
        path = self.translate_path(self.path)
        if os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return False
        st = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(st.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return True
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        data = gzipped(path, st)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        if body:
            self.wfile.write(data)
        return True

    def list_directory(self, path):
        self.send_error(404)
        return None

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("LS_SERVE_LOG"):
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-file (a closed tab) is no fault.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--port-file")
    parser.add_argument("--no-gzip", action="store_true")
    parser.add_argument("folder")
    args = parser.parse_args()
    Handler.compress = not args.no_gzip
    handler = functools.partial(Handler, directory=os.path.abspath(args.folder))
    server = Server(("127.0.0.1", args.port), handler)
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(str(port))
        os.replace(args.port_file + ".tmp", args.port_file)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
