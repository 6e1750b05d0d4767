# Shared by the tests of the download: certificates made with openssl for 127.0.0.1 and
# HTTPS servers on free ports of 127.0.0.1, stopped when the test ends. Needs `work` (from
# sandbox.sh). Exits 77 (skipped) when python3 or openssl is missing.
command -v python3 >/dev/null && command -v openssl >/dev/null || {
  echo "python3 and openssl are needed"
  exit 77
}
certs=$work/certs
mkdir -p "$certs"
server_pids=()
trap 'for p in "${server_pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# make_ca NAME: NAME.pem and NAME.key, a CA of its own.
make_ca() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -keyout "$certs/$1.key" -out "$certs/$1.pem" -subj "/CN=Korvalen test $1" 2>/dev/null
}
# make_cert NAME CA SUBJECT_ALT_NAME DAYS: NAME.pem and NAME.key signed by CA (DAYS -1:
# expired yesterday).
make_cert() {
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$certs/$1.key" \
    -out "$certs/$1.csr" -subj "/CN=$1" 2>/dev/null
  printf 'subjectAltName=%s\n' "$3" >"$certs/$1.ext"
  openssl x509 -req -in "$certs/$1.csr" -CA "$certs/$2.pem" -CAkey "$certs/$2.key" \
    -CAcreateserial -days "$4" -extfile "$certs/$1.ext" -out "$certs/$1.pem" 2>/dev/null
}
# start_server NAME CERT ROOT: an HTTPS server of results_server.py serving ROOT; its port
# in port_NAME, its requests in $work/NAME.log.
start_server() {
  local port_file=$work/$1.port
  python3 "$(dirname "${BASH_SOURCE[0]}")/results_server.py" "$certs/$2.pem" "$certs/$2.key" \
    "$3" "$port_file" "$work/$1.log" &
  server_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$port_file" ] && break
    sleep 0.05
  done
  [ -s "$port_file" ] || { echo "FAULT: the server $1 did not start"; exit 1; }
  printf -v "port_$1" '%s' "$(cat "$port_file")"
  : >>"$work/$1.log"
}
