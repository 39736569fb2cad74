#!/usr/bin/env python3
"""The picture acquisition tests' HTTP server on 127.0.0.1: serves the files
of a folder and canned faults by path, and writes its port to a file once it
listens. Paths: "/files/NAME" the file; "/html" an HTML page;
"/truncated/NAME" the file with a Content-Length 1000 larger, then closes;
"/stall/NAME" half the file, then waits 120 s; "/huge" announces 10 MB and
sends them; "/trickle/NAME" the file in 2 KiB pieces 40 ms apart;
"/bytes/N" N bytes; "/redirect/LOCATION" a 302 to the rest of the path;
anything else 404. With --tls-cert and --tls-key it speaks https."""
import argparse
import http.server
import os
import socketserver
import ssl
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def head(self, length, kind="image/png"):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        self.end_headers()

    def file(self, name):
        path = os.path.join(self.server.folder, os.path.basename(name))
        with open(path, "rb") as source:
            return source.read()

    def do_GET(self):
        parts = self.path.split("/", 2)
        kind = parts[1] if len(parts) > 1 else ""
        rest = parts[2] if len(parts) > 2 else ""
        try:
            if kind == "files":
                data = self.file(rest)
                self.head(len(data))
                self.wfile.write(data)
            elif kind == "html":
                data = b"<html><body>no picture here</body></html>"
                self.head(len(data), "text/html")
                self.wfile.write(data)
            elif kind == "truncated":
                data = self.file(rest)
                self.head(len(data) + 1000)
                self.wfile.write(data)
            elif kind == "stall":
                data = self.file(rest)
                self.head(len(data))
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                time.sleep(120)
            elif kind == "huge":
                self.head(10 * 1000 * 1000)
                block = b"\0" * 65536
                for _ in range(10 * 1000 * 1000 // 65536):
                    self.wfile.write(block)
                self.wfile.write(b"\0" * (10 * 1000 * 1000 % 65536))
            elif kind == "trickle":
                data = self.file(rest)
                self.head(len(data))
                for at in range(0, len(data), 2048):
                    self.wfile.write(data[at : at + 2048])
                    self.wfile.flush()
                    time.sleep(0.04)
            elif kind == "redirect":
                self.send_response(302)
                self.send_header("Location", rest)
                self.send_header("Content-Length", "0")
                self.send_header("Connection", "close")
                self.end_headers()
            elif kind == "bytes":
                count = int(rest)
                self.head(count, "application/octet-stream")
                block = b"\x55" * 65536
                sent = 0
                while sent < count:
                    piece = min(len(block), count - sent)
                    self.wfile.write(block[:piece])
                    sent += piece
            else:
                self.send_error(404)
        except FileNotFoundError:
            self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def server_bind(self):
        # HTTPServer's own would look the loopback name up in DNS.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    arguments = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.folder = arguments.folder
    if arguments.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(arguments.tls_cert, arguments.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(arguments.port_file + ".tmp", "w") as out:
        out.write(str(server.server_address[1]))
    os.rename(arguments.port_file + ".tmp", arguments.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
