#!/usr/bin/env bash
# The French catalogue: msgfmt finds every message translated and none fuzzy, every text of
# the program's sources and resources has its French (the template made again from them),
# and the built program speaks French with --lang fr or a French environment, and English
# with --lang en whatever the environment says.
# Usage: french_catalogue.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
korvalen=$1
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
command -v msgfmt >/dev/null || { echo "msgfmt is missing"; exit 77; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }

stats=$(msgfmt --check --statistics -o /dev/null "$source_dir/po/fr.po" 2>&1)
[ $? -eq 0 ] || fail "msgfmt --check: $stats"
case $stats in
  *untranslated*|*fuzzy*) fail "not every message is translated: $stats" ;;
esac
missing=$(python3 "$source_dir/tools/extract_texts.py" "$source_dir" --check "$source_dir/po/fr.po")
[ $? -eq 0 ] || fail "texts without French:
$missing"

expect_line() {  # expect_line WHAT PATTERN OUTPUT
  grep -q -- "$2" <<<"$3" || fail "$1: no line with '$2' in:
$3"
}
out=$("$korvalen" --lang fr report expected --period 1y 2>&1)
expect_line "--lang fr" "tirage équitable" "$out"
out=$(LANG=fr_CA.UTF-8 "$korvalen" check 3 12 19 27 38 44 2>&1)
expect_line "LANG=fr_CA" "tirages" "$out"
out=$(LANG=fr_CA.UTF-8 "$korvalen" --lang en report expected --period 1y 2>&1)
expect_line "--lang en" "fair draw" "$out"
out=$("$korvalen" --lang fr --help 2>&1)
expect_line "--lang fr --help" "^Utilisation.* korvalen" "$out"
expect_line "--lang fr --help" "afficher ce texte et quitter" "$out"
out=$("$korvalen" --lang de --help 2>&1)
[ $? -eq 2 ] || fail "--lang de is no mistake"
expect_line "--lang de" "en or fr" "$out"
[ "$failures" -eq 0 ] && echo "french_catalogue: ok"
exit $((failures > 0))
