#!/usr/bin/env python3
"""The OAuth2 tests' authorization server on 127.0.0.1: python3-oauthlib's
MobileApplicationServer (the implicit grant) behind http.server. GET /auth
checks the request with oauthlib and answers a consent page whose one link
(the whole page) leads to /consent, which answers oauthlib's redirect with
the token in the fragment. GET /mode?m=NAME changes what /consent answers:
"ok", "no-expiry", "bad-expiry", "expiry-N" (expires_in N), "deny-fragment",
"deny-query", "unknown-error", "wrong-state", "look-alike", "later". Writes
its port to a file once it listens and "request METHOD PATH" lines to a log."""
import argparse
import html
import http.server
import socketserver
import threading
import urllib.parse

from oauthlib.common import add_params_to_uri
from oauthlib.oauth2 import MobileApplicationServer, RequestValidator

CLIENT_ID = "lumi-client"
TOKEN = "tok-7f3a9c1e5b2d8a4f6e0c"


class Validator(RequestValidator):
    def __init__(self, redirect):
        self.redirect = redirect

    def validate_client_id(self, client_id, request, *args, **kwargs):
        return client_id == CLIENT_ID

    def validate_redirect_uri(self, client_id, redirect_uri, request, *args, **kwargs):
        return redirect_uri == self.redirect

    def get_default_redirect_uri(self, client_id, request, *args, **kwargs):
        return self.redirect

    def validate_response_type(self, client_id, response_type, client, request, *args, **kwargs):
        return response_type == "token"

    def validate_scopes(self, client_id, scopes, client, request, *args, **kwargs):
        return True

    def get_default_scopes(self, client_id, request, *args, **kwargs):
        return ["upload"]

    def save_bearer_token(self, token, request, *args, **kwargs):
        pass


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.server.log("request GET " + self.path)
        path, _, query = self.path.partition("?")
        uri = "http://127.0.0.1:%d%s" % (self.server.server_address[1], self.path)
        if path == "/mode":
            self.server.mode = urllib.parse.parse_qs(query)["m"][0]
            return self.answer(200, b"ok")
        if path == "/auth":
            try:
                self.server.oauth.validate_authorization_request(uri)
            except Exception as error:  # oauthlib's refusal, shown as a page
                return self.answer(400, html.escape(repr(error)).encode())
            page = ('<html><head><title>Consent</title></head><body style="margin:0">'
                    '<a id="allow" href="/consent?%s" style="display:block;width:100%%;'
                    'height:100vh;background:#3a6">Allow</a></body></html>') % html.escape(query)
            return self.answer(200, page.encode())
        if path == "/consent":
            return self.answer(302, headers=[("Location", self.consent(uri, query))])
        return self.answer(404, b"<html><title>none</title></html>")

    def consent(self, uri, query):
        mode = self.server.mode
        state = urllib.parse.parse_qs(query).get("state", [""])[0]
        redirect = self.server.redirect
        if mode == "deny-fragment":
            return add_params_to_uri(redirect, [("error", "access_denied"), ("state", state)], True)
        if mode == "deny-query":
            return add_params_to_uri(redirect, [("error", "access_denied"), ("state", state)])
        if mode == "unknown-error":
            return add_params_to_uri(redirect, [("error", "no_such_code"), ("state", state)], True)
        headers, _, _ = self.server.oauth.create_authorization_response(uri, scopes=["upload"])
        location = headers["Location"]
        base, _, fragment = location.partition("#")
        pairs = urllib.parse.parse_qsl(fragment)
        if mode == "no-expiry":
            pairs = [p for p in pairs if p[0] != "expires_in"]
        elif mode == "bad-expiry" or mode.startswith("expiry-"):
            value = "12x" if mode == "bad-expiry" else mode[len("expiry-"):]
            pairs = [(k, value if k == "expires_in" else v) for k, v in pairs]
        elif mode == "wrong-state":
            pairs = [(k, "0" * 64 if k == "state" else v) for k, v in pairs]
        fragment = urllib.parse.urlencode(pairs)
        if mode == "look-alike":
            base = base.replace("127.0.0.1", "127.0.0.1.look-alike.test", 1)
        elif mode == "later":
            base = "http://127.0.0.1:%d/elsewhere?next=%s" % (
                self.server.server_address[1], base)
        return base + "#" + fragment


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--redirect-path", default="/callback")
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    server.redirect = "http://127.0.0.1:%d%s" % (port, args.redirect_path)
    server.oauth = MobileApplicationServer(Validator(server.redirect),
                                           token_generator=lambda request: TOKEN)
    server.mode = "ok"
    lock = threading.Lock()

    def log(line):
        with lock, open(args.log, "a", encoding="utf-8") as out:
            out.write(line + "\n")

    server.log = log
    with open(args.port_file + ".tmp", "w") as out:
        out.write(str(port))
    import os
    os.rename(args.port_file + ".tmp", args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
