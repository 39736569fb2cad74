#!/usr/bin/env python3
"""A DNS server on 127.0.0.1 with odd answers for the "dns-mx" resolver tests.

Usage: odd_dns_server.py PORT. Prints "ready" once it listens, then answers:
  cname.test MX   an alias record first, then the MX record (mx.odd.test)
  mx.odd.test A   127.0.0.5
  trunc.test MX   an empty answer with the truncation bit set
  wrong.test MX   a TXT record only
  garbled.test MX a reply cut off inside its answer record
  slow.test MX    NXDOMAIN after half a second
  big.test MX     over UDP an empty answer with the truncation bit set; over
                  TCP (on the same port) mx.odd.test first, then enough
                  exchangers to make the reply longer than 2048 bytes
Everything else gets NXDOMAIN. Runs until it is terminated.
"""
import socket
import struct
import sys
import threading
import time

from dnslib import CNAME, DNSRecord, MX, QTYPE, RCODE, RR, TXT, A


def answer(data, over_tcp=False):
    request = DNSRecord.parse(data)
    reply = request.reply()
    name = str(request.q.qname).rstrip(".")
    qtype = request.q.qtype
    if name == "big.test" and qtype == QTYPE.MX and not over_tcp:
        reply.header.tc = 1
    elif name == "big.test" and qtype == QTYPE.MX:
        reply.add_answer(RR("big.test", QTYPE.MX, rdata=MX("mx.odd.test", 1), ttl=60))
        for i in range(80):
            exchanger = "exchanger-%02d.a-rather-long-zone-name.big.test" % i
            reply.add_answer(RR("big.test", QTYPE.MX, rdata=MX(exchanger, 20 + i), ttl=60))
    elif name == "cname.test" and qtype == QTYPE.MX:
        reply.add_answer(RR("cname.test", QTYPE.CNAME, rdata=CNAME("alias.test"), ttl=60))
        reply.add_answer(RR("cname.test", QTYPE.MX, rdata=MX("mx.odd.test", 10), ttl=60))
    elif name == "mx.odd.test" and qtype == QTYPE.A:
        reply.add_answer(RR("mx.odd.test", QTYPE.A, rdata=A("127.0.0.5"), ttl=60))
    elif name == "trunc.test":
        reply.header.tc = 1
    elif name == "wrong.test":
        reply.add_answer(RR("wrong.test", QTYPE.TXT, rdata=TXT("not an exchanger"), ttl=60))
    elif name == "garbled.test":
        reply.add_answer(RR("garbled.test", QTYPE.MX, rdata=MX("mx.odd.test", 10), ttl=60))
        return reply.pack()[:-5]
    else:
        if name == "slow.test":
            time.sleep(0.5)
        reply.header.rcode = RCODE.NXDOMAIN
    return reply.pack()


def serve(sock):
    while True:
        data, peer = sock.recvfrom(4096)
        try:
            sock.sendto(answer(data), peer)
        except Exception:  # a request we cannot parse gets no answer
            pass


def read_exactly(connection, count):
    data = b""
    while len(data) < count:
        piece = connection.recv(count - len(data))
        if not piece:
            raise EOFError
        data += piece
    return data


def serve_tcp(listener):
    while True:
        connection, _ = listener.accept()
        with connection:
            try:
                (length,) = struct.unpack("!H", read_exactly(connection, 2))
                reply = answer(read_exactly(connection, length), over_tcp=True)
                connection.sendall(struct.pack("!H", len(reply)) + reply)
            except Exception:  # a request we cannot read gets no answer
                pass


def main():
    port = int(sys.argv[1])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(4)
    threading.Thread(target=serve_tcp, args=(listener,), daemon=True).start()
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", port))
    serve(sock)


if __name__ == "__main__":
    main()
