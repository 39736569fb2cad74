#!/usr/bin/env python3
"""The web tests' peer on 127.0.0.1: plain HTTP or TLS (offering ALPN "h2"
and "http/1.1"), with canned answers by path. Writes its port to a file once
it listens, and one line per event to a log: "connection", "alpn P",
"request METHOD PATH", "header NAME: VALUE" (in the order received),
"field NAME=VALUE" (a form-encoded body, decoded by urllib.parse),
"part NAME FILENAME TYPE CONTENT" (a multipart form, read by the email
package), "json TEXT" (a JSON body), "sha256 HEX LENGTH" (any other body); "/portal/..."
is the fake video portal. "/sink" reads a body unlogged."""
import argparse
import hashlib
import http.server
import socketserver
import ssl
import threading
import urllib.parse

RAW = {
    "/raw/continue": b"HTTP/1.1 100 Continue\r\n\r\n"
                     b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok",
    "/raw/empty-reason": b"HTTP/1.1 200 \r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
    "/raw/joined-reason": b"HTTP/1.1 200OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
    "/raw/http2": b"HTTP/2 200\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
    "/raw/fields": b"HTTP/1.1 200 OK\r\nX-Empty:\r\n: nameless\r\nX-Spaced: \t value \r\n"
                   b"location: /lower\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
}

BODIES = {
    "/hello": (200, "text/plain", b"hello"),
    "/final": (200, "text/plain", b"final"),
    "/json-object": (200, "application/json", b'{"id": "abc", "n": 2}'),
    "/json-array": (200, "application/json", b"[1, 2]"),
    "/not-json": (500, "text/plain", b"oops, not json"),
    "/long-not-json": (500, "text/plain", b"oops" + b"!" * 100000),
    "/big": (200, "text/plain", bytes((65 + i % 26) for i in range(2500))),
}

REDIRECTS = {
    "/r302": (302, "/final"), "/r301": (301, "/final"), "/r307": (307, "/final"),
    "/to-file": (302, "file:///etc/passwd"), "/to-ftp": (302, "ftp://127.0.0.1:1/x"),
}


class Log:
    def __init__(self, path):
        self.path, self.lock = path, threading.Lock()

    def write(self, *lines):
        with self.lock, open(self.path, "a", encoding="utf-8", errors="replace") as out:
            out.write("".join(line + "\n" for line in lines))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def base(self):
        scheme = "https" if self.server.tls else "http"
        return "%s://%s" % (scheme, self.headers.get("Host", "127.0.0.1"))

    def answer(self, status, content_type, body, extra=()):
        self.send_response(status)
        for name, value in extra:
            self.send_header(name, value)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def sink(self, content_type="text/plain", body=b"sunk"):
        left = int(self.headers.get("Content-Length", "0") or "0")
        while left > 0:
            piece = self.rfile.read(min(left, 1 << 20))
            if not piece:
                break
            left -= len(piece)
        self.answer(200, content_type, body)

    def record(self):
        lines = ["request %s %s" % (self.command, self.path)]
        lines += ["header %s: %s" % (name, value) for name, value in self.headers.items()]
        length = int(self.headers.get("Content-Length", "0") or "0")
        digest, left = hashlib.sha256(), length
        kept = b""
        while left > 0:
            piece = self.rfile.read(min(left, 1 << 20))
            if not piece:
                break
            left -= len(piece)
            digest.update(piece)
            if len(kept) < 65536:
                kept += piece
        if self.headers.get("Content-Type") == "application/x-www-form-urlencoded":
            for name, value in urllib.parse.parse_qsl(kept.decode(), keep_blank_values=True):
                lines.append("field %s=%s" % (name, value))
        elif self.headers.get("Content-Type", "").startswith("multipart/form-data"):
            import email.parser
            import email.policy
            head = ("Content-Type: %s\r\n\r\n" % self.headers["Content-Type"]).encode()
            form = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + kept)
            for part in form.iter_parts():
                lines.append("part %s %s %s %s" % (
                    part.get_param("name", header="content-disposition"),
                    part.get_filename() or "-", part.get_content_type(),
                    part.get_payload(decode=True).decode(errors="replace")))
        elif self.headers.get("Content-Type") == "application/json":
            lines.append("json " + kept.decode(errors="replace"))
        elif length:
            lines.append("sha256 %s %d" % (digest.hexdigest(), length - left))
        self.server.log.write(*lines)

    def portal(self, path):
        """The fake video portal: "/portal/mode/M" sets what it answers,
        "/portal/open" opens an upload (its Location leads to
        "/portal/put", or to "/portal/sink", read unlogged, in mode "sink"), "/portal/put" takes
        the file."""
        mode = self.server.portal_mode
        if path.startswith("/portal/mode/"):
            self.server.portal_mode = path[len("/portal/mode/"):]
            return self.answer(200, "text/plain", b"ok")
        if path.startswith("/portal/open"):
            if mode == "open-403":
                return self.answer(403, "application/json", b'{"error": "quota"}')
            status = 201 if mode == "open-201" else 200
            target = "/portal/sink" if mode == "sink" else "/portal/put"
            extra = [] if mode == "no-location" else [("Location", self.base() + target)]
            return self.answer(status, "application/json", b"", extra)
        answers = {"put-201": (201, b'{"id": "vid201"}'), "put-500": (500, b'{"error": "broken"}'),
                   "not-json": (200, b"nope"),
                   "empty-id": (200, b'{"id": ""}'), "no-id": (200, b'{"kind": "video"}')}
        status, body = answers.get(mode, (200, b'{"id": "vid42", "kind": "video"}'))
        self.answer(status, "application/json", body)

    def handle_any(self):
        if self.path == "/sink":
            return self.sink()  # the benchmark's bodies: read, not logged
        if self.path == "/portal/sink":
            return self.sink("application/json", b'{"id": "sunk"}')
        self.record()
        path = self.path
        if path.startswith("/portal/"):
            return self.portal(path)
        if path in RAW:
            self.wfile.write(RAW[path])
            self.close_connection = True
        elif path in BODIES:
            status, content_type, body = BODIES[path]
            extra = [("X-Final", "yes")] if path == "/final" else []
            self.answer(status, content_type, body, extra)
        elif path in REDIRECTS:
            status, target = REDIRECTS[path]
            location = self.base() + target if target.startswith("/") else target
            self.answer(status, "text/plain", b"moved", [("Location", location), ("X-First", "yes")])
        elif path.startswith("/loop/"):
            step = int(path[len("/loop/"):]) + 1
            self.answer(302, "text/plain", b"again", [("Location", "%s/loop/%d" % (self.base(), step))])
        elif path == "/to-http":
            with open(self.server.plain_port_file) as port:
                plain = "http://127.0.0.1:%s/hello" % port.read().strip()
            self.answer(302, "text/plain", b"down", [("Location", plain)])
        else:
            self.answer(200, "text/plain", b"recorded")

    do_GET = do_POST = do_PUT = handle_any


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def get_request(self):
        sock, address = self.socket.accept()
        self.log.write("connection")
        if self.tls:
            sock = self.context.wrap_socket(sock, server_side=True)
            self.log.write("alpn %s" % sock.selected_alpn_protocol())
        return sock, address

    def handle_error(self, request, client_address):
        pass  # a refused handshake or a client that went away


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--plain-port-file", default="")
    options = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.log = Log(options.log)
    server.tls = bool(options.cert)
    server.plain_port_file = options.plain_port_file
    server.portal_mode = "ok"
    if server.tls:
        server.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.context.load_cert_chain(options.cert, options.key)
        server.context.set_alpn_protocols(["h2", "http/1.1"])
    with open(options.port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    import os
    os.rename(options.port_file + ".tmp", options.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
