#!/usr/bin/env bash
# korvalen update against HTTPS servers of its own on 127.0.0.1 (certificates made here with
# openssl): the lottery's zip adds exactly the draws after the stored ones, a second run
# asks conditionally and gets 304, and every refusal (certificates, addresses, redirects,
# sizes, archives, a conflicting draw, a server that stops sending) leaves the draws file
# byte for byte as it was and writes nothing beside it.
# Usage: update_results.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
data=$source_dir/data
source "$(dirname "$0")/lib/sandbox.sh"
source "$(dirname "$0")/lib/https_fixtures.sh"

make_ca ca
make_ca other
make_cert good ca IP:127.0.0.1 2
make_cert wrongname ca DNS:results.example 2
make_cert expired ca IP:127.0.0.1 -1
make_cert stranger other IP:127.0.0.1 2
mkdir -p "$work/www"
python3 "$(dirname "$0")/lib/results_zips.py" "$data/lotto649-1996-later.csv" "$work/www" ||
  fail "the zips could not be made"
for name in good wrongname expired stranger; do start_server "$name" "$name" "$work/www"; done
good=https://127.0.0.1:$port_good

# The draws file holds the built-in draws and the first 3000 later ones: the zip adds 20.
draws=$work/d/draws.csv
head -n 3001 "$data/lotto649-1996-later.csv" >"$work/first.csv"
"$korvalen" --import "$work/first.csv" --data "$draws" >/dev/null || fail "the first draws are refused"
"$korvalen" update --source "$good/649.zip" --ca-file "$certs/ca.pem" --data "$draws" \
  >"$work/out" 2>"$work/err" || fail "the update exits with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "imported 20 draws, 2025-09-13 to 2025-11-19; the history now holds 4365 draws; 61 rows of other games skipped" ] ||
  fail "the update says '$(cat "$work/out")'"
"$korvalen" --import "$data/lotto649-1996-later.csv" --data "$work/expected.csv" >/dev/null
cmp -s "$draws" "$work/expected.csv" || fail "the update did not add the draws an import adds"
grep -q "^GET /649.zip if-none-match= if-modified-since= user-agent=Korvalen/[0-9]" "$work/good.log" ||
  fail "the first request was not a plain GET with the program's name: $(cat "$work/good.log")"

# Again: a conditional request, 304, nothing transferred, nothing changed. The CA file from
# the environment this time.
: >"$work/good.log"
KORVALEN_CA_FILE=$certs/ca.pem "$korvalen" update --source "$good/649.zip" --data "$draws" \
  >"$work/out" 2>"$work/err" || fail "the repeated update exits with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "nothing to import: the published results have not changed since 2026-12-23" ] ||
  fail "the repeated update says '$(cat "$work/out")'"
grep -q '^GET /649.zip if-none-match="[0-9a-f-]*" if-modified-since=Wed, 23 Dec 2026' "$work/good.log" ||
  fail "the repeated request was not conditional: $(cat "$work/good.log")"
[ "$(wc -l <"$work/good.log")" -eq 1 ] || fail "the repeated update sent more than one request"
cmp -s "$draws" "$work/expected.csv" || fail "the repeated update changed the draws file"

# A draws file that no longer holds what the last download left (an older copy put back)
# asks for the whole file again instead of trusting the server's "not changed".
"$korvalen" --import "$work/first.csv" --data "$work/older.csv" >/dev/null
cp "$work/older.csv" "$draws"
: >"$work/good.log"
"$korvalen" update --source "$good/649.zip" --ca-file "$certs/ca.pem" --data "$draws" \
  >"$work/out" 2>"$work/err" || fail "the update of the older copy exits with $?: $(cat "$work/err")"
grep -q "^imported 20 draws" "$work/out" || fail "the update of the older copy says '$(cat "$work/out")'"
grep -q "^GET /649.zip if-none-match= " "$work/good.log" ||
  fail "the older copy was updated with a conditional request: $(cat "$work/good.log")"
cmp -s "$draws" "$work/expected.csv" || fail "the older copy was not brought up to date"

# The plain CSV, where a server sends one, merges the same (nothing new here: exit 0).
"$korvalen" update --source "$good/649.csv" --ca-file "$certs/ca.pem" --data "$draws" \
  >"$work/out" 2>"$work/err" || fail "the plain CSV exits with $?: $(cat "$work/err")"
grep -q "^nothing to import: $good/649.csv holds no draw after 2025-11-19" "$work/out" ||
  fail "the plain CSV says '$(cat "$work/out")'"

# Refusals: name, exit code, source, what stderr says. The stall limit is shortened with
# the option that may only make it shorter.
port() { local v=port_$1; echo "${!v}"; }
while IFS='|' read -r name code source expected; do
  [ -n "$name" ] || continue
  source=${source//@good/$good}
  for server in wrongname expired stranger; do source=${source//@$server/https://127.0.0.1:$(port $server)}; done
  cp -a "$work/d" "$work/before"
  "$korvalen" update --source "$source" --ca-file "$certs/ca.pem" --data "$draws" --stall-limit 1 \
    >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq "$code" ] || fail "$name: exit $rc, not $code ($(cat "$work/err"))"
  grep -qF -- "$expected" "$work/err" || fail "$name: stderr is '$(cat "$work/err")', not '$expected'"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: more than one line: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$name: prints '$(cat "$work/out")'"
  diff -r "$work/before" "$work/d" >/dev/null || fail "$name: the draws folder changed"
  rm -rf "$work/before"
done <<CASES
unknown CA|1|@stranger/649.zip|SSL certificate problem: unable to get local issuer certificate
wrong host name|1|@wrongname/649.zip|no alternative certificate subject name matches target host name '127.0.0.1'
expired certificate|1|@expired/649.zip|SSL certificate problem: certificate has expired
http address|2|http://127.0.0.1:1/649.zip|--source needs an https:// address
redirect to http|1|@good/redirect-http/649.zip|redirected to an address that is not https
endless redirects|1|@good/loop|redirected more than 5 times
no such file|1|@good/missing|the server answered HTTP 404
body over 16 MiB|1|@good/big|more than the 16 MiB any results file takes
body over 16 MiB without a length|1|@good/big-streamed|more than the 16 MiB any results file takes
zip bomb|1|@good/bomb.zip|649.csv in the zip would unpack to 104857750 bytes, more than the 16 MiB
damaged zip|1|@good/damaged.zip|the zip is damaged
cut-off zip|1|@good/truncated.zip|the zip is damaged
two CSV members|1|@good/two.zip|the zip holds more than one CSV file (649.csv and old/649.csv)
no CSV member|1|@good/none.zip|the zip holds no CSV file
conflicting draw|1|@good/conflict.zip|(649.csv), line 2765: 2022-05-25 is stored with bonus 19 but the file says 10; nothing was imported
stalled server|1|@good/stall/649.zip|the server stopped sending for 1 seconds
CASES

# A redirect within https is followed.
"$korvalen" update --source "$good/redirect-https/649.zip" --ca-file "$certs/ca.pem" \
  --data "$work/redirected.csv" >"$work/out" 2>"$work/err" ||
  fail "the https redirect exits with $?: $(cat "$work/err")"

# The Draws menu's download in a headless run: `menu 204` waits for the end, so the Escape
# after it closes the message box; the draws are added, and the record kept for next time.
menu_draws=$work/menu/draws.csv
"$korvalen" --import "$work/first.csv" --data "$menu_draws" >/dev/null
printf 'menu 204\nkey Escape\nshot-window %s\n' "$work/after-menu.png" >"$work/script"
"$korvalen" --headless "$work/script" --source "$good/649.zip" --ca-file "$certs/ca.pem" \
  --data "$menu_draws" >"$work/out" 2>"$work/err" || fail "menu 204 exits with $?: $(cat "$work/err")"
grep -qF "Download Latest Results: Added 20 published draws, Saturday September 13, 2025 to Wednesday November 19, 2025. The history now holds 4365 draws." \
  "$work/err" || fail "menu 204 says '$(cat "$work/err")'"
cmp -s "$menu_draws" "$work/expected.csv" || fail "menu 204 did not add the draws"
[ -s "$work/menu/.draws.csv.download" ] || fail "menu 204 kept no record of the download"
"$korvalen" --headless "$work/script" --source "$good/649.zip" --ca-file "$certs/ca.pem" \
  --data "$menu_draws" >"$work/out" 2>"$work/err" || fail "menu 204 again exits with $?"
grep -qF "The published results have not changed since 2026-12-23" "$work/err" ||
  fail "menu 204 again says '$(cat "$work/err")'"

# Mistakes in the command: exit 2 before anything is sent.
for args in "--source" "--stall-limit 31" "--stall-limit 0" "--source ftp://127.0.0.1/649.zip" "extra"; do
  # shellcheck disable=SC2086
  "$korvalen" update $args --data "$draws" >/dev/null 2>&1
  rc=$?
  [ "$rc" -eq 2 ] || fail "update $args exits with $rc, not 2"
done

[ "$failures" -eq 0 ] || exit 1
echo "update_results: all checks passed"
