#!/usr/bin/env bash
# Makes a throw-away certificate authority and a server certificate it signed for 127.0.0.1
# and localhost, for the tests and the demo: OUTDIR/ca.pem, OUTDIR/server.pem, OUTDIR/server.key,
# valid for DAYS days (30 unless given).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUTDIR [DAYS]" >&2
    exit 2
fi

out="$1"
days="${2:-30}"
mkdir -p "$out"
cd "$out"
umask 077

curve=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)

openssl req -x509 "${curve[@]}" -keyout ca.key -out ca.pem -days "$days" \
    -subj "/CN=Tallyfin Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

openssl req -new "${curve[@]}" -keyout server.key -out server.csr \
    -subj "/CN=localhost" 2>/dev/null

cat > server.ext <<'EXT'
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
EXT

openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial \
    -out server.pem -days "$days" -extfile server.ext 2>/dev/null

rm -f server.csr server.ext ca.srl
chmod 644 ca.pem server.pem
