#!/bin/sh
# Makes the web tests' certificates in the folder $1: a test CA and a server
# certificate for 127.0.0.1 and localhost signed by it, the same from a
# foreign CA, and one of the test CA for another host name.
set -e
cd "$1"
ca() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -keyout "$1.key" -out "$1.pem" -days 2 -subj "/CN=$1" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
server() {
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -keyout "$1.key" -out "$1.csr" -subj "/CN=$1" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$3" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial \
    -out "$1.pem" -days 2 -extfile "$1.ext" 2>/dev/null
}
ca test_ca
ca foreign_ca
server server test_ca "IP:127.0.0.1,DNS:localhost"
server foreign foreign_ca "IP:127.0.0.1,DNS:localhost"
server other_host test_ca "DNS:other.example"
