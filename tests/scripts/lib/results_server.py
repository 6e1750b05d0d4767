#!/usr/bin/env python3
"""An HTTPS server on 127.0.0.1 for the tests of the download: serves the files of a folder,
answers a conditional request for an unchanged file with 304, and has a few paths that
misbehave on purpose. Writes its port to PORT_FILE once it listens, and one line per
request to LOG ("GET /649.zip if-none-match=... if-modified-since=...").

Usage: results_server.py CERT KEY ROOT PORT_FILE LOG
Paths: /redirect-http/NAME  302 to http://127.0.0.1:PORT/NAME
       /redirect-https/NAME 302 to the same server's /NAME
       /loop                302 to itself, for ever
       /big                 17 MiB, with Content-Length
       /big-streamed        17 MiB, without Content-Length
       /stall/NAME          the headers and 10 bytes of NAME, then nothing for 60 s
       /slow/NAME           NAME at 1 KiB a second
       /missing             404
       anything else        the file of that name in ROOT"""
import http.server
import os
import socketserver
import ssl
import sys
import time

cert, key, root, port_file, log = sys.argv[1:6]
BIG = 17 * 1024 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        with open(log, "a") as f:
            f.write("GET %s if-none-match=%s if-modified-since=%s user-agent=%s\n" % (
                self.path, self.headers.get("If-None-Match", ""),
                self.headers.get("If-Modified-Since", ""), self.headers.get("User-Agent", "")))

    def send_file_headers(self, length, etag=None):
        self.send_response(200)
        self.send_header("Content-Type", "application/zip")
        if length is not None:
            self.send_header("Content-Length", str(length))
        else:
            self.send_header("Connection", "close")
        if etag:
            self.send_header("ETag", etag)
            self.send_header("Last-Modified", "Wed, 23 Dec 2026 10:15:00 GMT")
        self.end_headers()

    def redirect(self, to):
        self.send_response(302)
        self.send_header("Location", to)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        self.record()
        port = self.server.server_address[1]
        path = self.path
        if path.startswith("/redirect-http/"):
            return self.redirect("http://127.0.0.1:%d/%s" % (port, path[len("/redirect-http/"):]))
        if path.startswith("/redirect-https/"):
            return self.redirect("https://127.0.0.1:%d/%s" % (port, path[len("/redirect-https/"):]))
        if path == "/loop":
            return self.redirect("https://127.0.0.1:%d/loop" % port)
        if path == "/big":
            self.send_file_headers(BIG)
            return self.send_zeros(BIG)
        if path == "/big-streamed":
            self.close_connection = True
            self.send_file_headers(None)
            return self.send_zeros(BIG)
        if path == "/missing":
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        for prefix in ("/stall/", "/slow/"):
            if path.startswith(prefix):
                data = self.read(path[len(prefix):])
                if data is None:
                    return
                self.send_file_headers(len(data))
                if prefix == "/stall/":
                    self.wfile.write(data[:10])
                    self.wfile.flush()
                    time.sleep(60)
                    return
                for i in range(0, len(data), 1024):
                    self.wfile.write(data[i:i + 1024])
                    self.wfile.flush()
                    time.sleep(1)
                return
        data = self.read(path.lstrip("/"))
        if data is None:
            return
        etag = '"%x-%x"' % (len(data), hash(data) & 0xffffffff)
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.end_headers()
            return
        self.send_file_headers(len(data), etag)
        self.wfile.write(data)

    def read(self, name):
        file = os.path.join(root, os.path.basename(name))
        if not os.path.isfile(file):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        with open(file, "rb") as f:
            return f.read()

    def send_zeros(self, count):
        block = b"0" * 65536
        try:
            while count > 0:
                n = min(count, len(block))
                self.wfile.write(block[:n])
                count -= n
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that refused the certificate or hung up


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server = Server(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
