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
# Every --help in French: a line the English help has too holds no English word (only the
# options, metavariables, commands and kinds, which are typed as they are).
for help in "--help" "report --help" "check --help" "lines --help" "wheel --help"; do
  en=$("$korvalen" --lang en $help 2>&1)
  fr=$("$korvalen" --lang fr $help 2>&1)
  left=$(grep -Fx -f <(printf '%s\n' "$en") <<<"$fr" |
    sed -E 's/--?[a-z-]+//g; s/\b[A-Z][A-Za-z0-9_]*//g; s/\b(all|korvalen|check|lines|wheel|report|update|frequency|regression|conjunction|overdue|chart|patterns|skips|trend|draws|statistics|expected|pairs|text|csv|json)\b//g' |
    grep -E '[a-z]{2,}')
  [ -z "$left" ] || fail "$help: lines left in English:
$left"
done
out=$("$korvalen" --lang de --help 2>&1)
[ $? -eq 2 ] || fail "--lang de is no mistake"
expect_line "--lang de" "en or fr" "$out"

# Messages of the command line: French with --lang fr, file names kept as written; the same
# run with --lang en says the English. Each row: the arguments (run in $work on a draws file
# own.csv of the draws to 1996-12-11), a French line expected, the English line expected.
data=$source_dir/data
head -n 2 "$data/lotto649-1996-later.csv" >"$work/next.csv"
head -n 2 "$data/lotto649-2025-2026.csv" >"$work/one.csv"
{ cat "$work/next.csv"; echo 2099-01-03,1,2,3,4,5,6,7; } >"$work/late.csv"
sed '3s/,[0-9]*$/,99/' "$data/lotto649-1982-1996.csv" >"$work/damaged.csv"
printf 'not,a,results\n' >"$work/garbage.csv"
printf '3 12 19 27 38 44\n' >"$work/tickets.txt"
: >"$work/none.script"
printf 'drop one.csv\nkey Return\n' >"$work/drop.script"
printf 'frob\n' >"$work/frob.script"
printf 'menu 204\n' >"$work/download.script"  # the Draws menu's download
mkdir -p "$work/store"
mkdir -p "$work/.locked.csv.lock"  # a folder where the lock file of locked.csv goes
"$korvalen" --data "$work/none.csv" --export "$work/gone.csv.damaged-20260101-000000"
"$korvalen" --data "$work/none.csv" --export "$work/base.csv"  # the draws built in, to 1996-12-11
cp "$work/base.csv" "$work/again.csv"
{ head -n 1 "$work/base.csv"; tail -n 1 "$work/base.csv" | sed 's/,[0-9]*$/,49/'; } >"$work/conflict.csv"
{ head -n 1 "$work/base.csv"; echo 1996-12-11,2,3,6,11,27,47,9; } >"$work/conflict2.csv"
while IFS='|' read -r args french english; do
  for lang in fr en; do
    cp "$work/base.csv" "$work/own.csv"
    out=$(cd "$work" && eval "\"$korvalen\" --lang $lang $args" 2>&1)
    out=${out//$'\xc2\xa0'/ }
    if [ $lang = fr ]; then expect="$french"; else expect="$english"; fi
    expect_line "--lang $lang $args" "$expect" "$out"
  done
done <<'EOF'
--data own.csv --import next.csv|^1 tirage importé, le 1996-12-14; l'historique compte maintenant 1346 tirages$|^imported 1 draw, 1996-12-14; the history now holds 1346 draws$
--data own.csv --import again.csv|^rien à importer : « again.csv » ne contient aucun tirage après le 1996-12-11, le dernier des 1345 tirages de « own.csv »$|^nothing to import: again.csv holds no draw after 1996-12-11, the last of the 1345 draws in own.csv$
--data own.csv --import one.csv|^korvalen: « one.csv », ligne 2 : le 2025-11-22 ne suit pas le dernier tirage conservé (1996-12-11) : il manque le tirage du 1996-12-14; rien n'a été importé$|^korvalen: one.csv, line 2: 2025-11-22 does not follow the last stored draw (1996-12-11): the draw of 1996-12-14 is missing; nothing was imported$
--data own.csv --import late.csv|« late.csv », ligne 3 : le 2099-01-03 est après aujourd'hui, le .* : aucun tirage de ce jour n'a eu lieu; rien n'a été importé$|late.csv, line 3: 2099-01-03 is after today, .*: no draw of that day has been held; nothing was imported$
--data own.csv --import missing.csv|^korvalen: impossible de lire « missing.csv » : ce fichier n'existe pas$|^korvalen: cannot read missing.csv: there is no such file$
check --help|^  --since DATE       seulement les tirages du DATE ou après (AAAA-MM-JJ)$|^  --since DATE       only the draws on or after DATE (YYYY-MM-DD)$
check 3 12 19 27 38 44 --data own.csv|^1345 tirages, du 1982-06-12 au 1996-12-11$|^1345 draws, 1982-06-12 to 1996-12-11$
check 1 2 3 4 5 6 --frob|^korvalen: option inconnue « --frob » (essayez « korvalen check --help »)$|^korvalen: unknown option '--frob' (try korvalen check --help)$
report expected extra|^korvalen: argument inattendu « extra » (essayez « korvalen report --help »)$|^korvalen: unexpected argument 'extra' (try korvalen report --help)$
check 1 2 3 4 5 6 --since|^korvalen: « --since » demande « DATE »$|^korvalen: --since needs DATE$
--frob|^korvalen: option inconnue « --frob » (essayez « --help »)$|^korvalen: unknown option '--frob' (try --help)$
lines --count 2 --seed 5 --data own.csv|^un lot    1 en 16,2            1 en 16,4$|^any       1 in 16.2            1 in 16.4$
lines --count 2 --seed 5 --data own.csv|^à 90 tirages, au moins une grille a gagné un lot$|^in 90 draws at least one line won a prize$
report expected --period all --bonus excluded --data own.csv|^Observé et attendu - période depuis le début, compl. exclu$|^Observed and Expected - period all, bonus excluded$
report skips --period 2y --data own.csv|^Tableau des absences - numéro 1, période 2 ans, compl. inclus$| - number 1, period 2y, bonus included$
wheel --help|^  --guarantee TifM     par exemple 3if4$|^  --guarantee TifM     for example 3if4$
report --help|^  --number N   le numéro étudié, de 1 à 49 (par défaut 1)$|^  --number N   the tested number, 1 to 49 (default 1)$
report trend --data own.csv|^6,00 de plus par tirage avec le numéro$|^6.00 up for a draw with it$
report trend --data own.csv|^1982-06-26  oui         4$|^1982-06-26  yes        4$
report statistics --period 3m --data own.csv|^Paires consécutives : khi carré 0,69 avec 1 degré de liberté, p = 0,405$|^Consecutive Pairs: chi-square 0.69 with 1 degree of freedom, p = 0.405$
report statistics --period 6w --data own.csv|^Numéros impairs : trop peu de tirages pour un test$|^Odd Numbers: too few draws for a test$
--data damaged.csv --export -|^korvalen: Le fichier des tirages « damaged.csv » est endommagé à la ligne 3 : 99 n'est pas un numéro de 1 à 49.$|^korvalen: The draws file damaged.csv is damaged at line 3: 99 is not a number from 1 to 49.$
--data damaged.csv --headless none.script|^korvalen: Fichier des tirages : Le fichier des tirages « damaged.csv » est endommagé à la ligne 3 : 99 n'est pas un numéro de 1 à 49. Korvalen part de ses tirages intégrés; le fichier est gardé et sera mis de côté avant le premier enregistrement.$|^korvalen: Draws File: The draws file damaged.csv is damaged at line 3: 99 is not a number from 1 to 49. Korvalen starts from its built-in draws; the file is kept and will be moved aside before the first save.$
--data damaged.csv --import next.csv|^korvalen: Le fichier des tirages « damaged.csv » est endommagé à la ligne 3 : 99 n'est pas un numéro de 1 à 49. Rien n'a été importé, et le fichier des tirages est resté tel quel.$|^korvalen: The draws file damaged.csv is damaged at line 3: 99 is not a number from 1 to 49. Nothing was imported, and the draws file was left as it is.$
report frequency --data damaged.csv|^korvalen: Le fichier des tirages « damaged.csv » est endommagé|^korvalen: The draws file damaged.csv is damaged
--data own.csv --headless drop.script|^korvalen: Importer des résultats : « one.csv », ligne 2 : le 2025-11-22 ne suit pas le dernier tirage conservé (1996-12-11) : il manque le tirage du 1996-12-14; rien n'a été importé$|^korvalen: Import Results File: one.csv, line 2: 2025-11-22 does not follow the last stored draw (1996-12-11): the draw of 1996-12-14 is missing; nothing was imported$
--headless frob.script|^ligne 1 du script : événement inconnu « frob »$|^script line 1: unknown event 'frob'$
--data own.csv --import store|^korvalen: impossible de lire « store » : c'est un dossier$|^korvalen: cannot read store: Is a directory$
--data own.csv --import garbage.csv|^korvalen: « garbage.csv », ligne 1 : l'en-tête « not,a,results » n'est ni celui d'un fichier de tirages .*; rien n'a été importé$|^korvalen: garbage.csv, line 1: the header "not,a,results" is neither that of a draws file .*; nothing was imported$
--data own.csv --import conflict.csv|^korvalen: « conflict.csv », ligne 2 : le 1996-12-11 est conservé avec le complémentaire 18, mais le fichier dit 49; rien n'a été importé$|^korvalen: conflict.csv, line 2: 1996-12-11 is stored with bonus 18 but the file says 49; nothing was imported$
--data own.csv --import conflict2.csv|^korvalen: « conflict2.csv », ligne 2 : le 1996-12-11 est conservé comme 1 3 6 11 27 47 (complémentaire 18), mais le fichier dit 2 3 6 11 27 47 (complémentaire 9); rien n'a été importé$|^korvalen: conflict2.csv, line 2: 1996-12-11 is stored as 1 3 6 11 27 47 (bonus 18) but the file says 2 3 6 11 27 47 (bonus 9); nothing was imported$
check --tickets tickets.txt --data own.csv|^korvalen: « tickets.txt », ligne 1 : l'en-tête n1,n2,n3,n4,n5,n6 était attendu, mais le fichier a « 3 12 19 27 38 44 »$|^korvalen: tickets.txt, line 1: expected the header n1,n2,n3,n4,n5,n6 but found "3 12 19 27 38 44"$
--headless missing.script|^korvalen: impossible de lire le script « missing.script » : ce fichier n'existe pas$|^korvalen: cannot read the script missing.script: there is no such file$
report expected --period x|^korvalen: « --period » prend 2y, 1y, 6m, 3m, 6w ou all, pas « x »$|^korvalen: --period takes 2y, 1y, 6m, 3m, 6w or all, not 'x'$
report chart --at 1990-01-07 --data own.csv|^korvalen: « --at » : le 1990-01-07 n'est pas une date de tirage; les tirages les plus proches sont le 1990-01-06 et le 1990-01-10$|^korvalen: --at: 1990-01-07 is not a draw date; the nearest draws are 1990-01-06 and 1990-01-10$
report check --ticket 1,2,3,4,5,5|^korvalen: « --ticket » : 5 paraît deux fois; un billet a six numéros différents de 1 à 49$|^korvalen: --ticket: 5 appears twice; a ticket is six different numbers from 1 to 49$
report frequency --number 3|^korvalen: le rapport « frequency » ne prend pas « --number »; il prend « --period P, --bonus B, --data FILE, --format F »$|^korvalen: the frequency report takes no --number; it takes --period P, --bonus B, --data FILE, --format F$
update --data own.csv --source https://127.0.0.1:9/x --ca-file nofile.pem|^korvalen: impossible de télécharger « https://127.0.0.1:9/x » : le fichier de certificats « nofile.pem » ne peut pas être lu; rien n'a été importé$|^korvalen: cannot download https://127.0.0.1:9/x: the certificate file nofile.pem is not a file that can be read; nothing was imported$
update --data own.csv --source https://127.0.0.1:9/x|^korvalen: impossible de télécharger « https://127.0.0.1:9/x » : le serveur n'a pas pu être joint; rien n'a été importé$|^korvalen: cannot download https://127.0.0.1:9/x: Failed to connect to 127.0.0.1 port 9 after [0-9]* ms: Couldn't connect to server; nothing was imported$
--data own.csv --source https://127.0.0.1:9/x --headless download.script|^korvalen: Télécharger les résultats : Impossible de télécharger « https://127.0.0.1:9/x » : le serveur n'a pas pu être joint. Rien n'a été ajouté, et le fichier des tirages est resté tel quel.$|^korvalen: Download Latest Results: Cannot download https://127.0.0.1:9/x: Failed to connect to 127.0.0.1 port 9 after [0-9]* ms: Couldn't connect to server. Nothing was added, and the draws file was left as it is.$
--data locked.csv --import next.csv|^korvalen: le fichier des tirages « locked.csv » ne peut pas être verrouillé : le fichier de verrou « ./.locked.csv.lock » ne peut pas être ouvert (c'est un dossier); rien n'a été importé$|^korvalen: the draws file locked.csv cannot be locked: the lock file ./.locked.csv.lock cannot be opened (Is a directory); nothing was imported$
update --data locked.csv --source https://127.0.0.1:9/x|^korvalen: le fichier des tirages « locked.csv » ne peut pas être verrouillé : le fichier de verrou « ./.locked.csv.lock » ne peut pas être ouvert (c'est un dossier); rien n'a été importé$|^korvalen: the draws file locked.csv cannot be locked: the lock file ./.locked.csv.lock cannot be opened (Is a directory); nothing was imported$
--data locked.csv --headless none.script|^korvalen: le fichier des tirages « locked.csv » ne peut pas être verrouillé : le fichier de verrou « ./.locked.csv.lock » ne peut pas être ouvert (c'est un dossier)$|^korvalen: the draws file locked.csv cannot be locked: the lock file ./.locked.csv.lock cannot be opened (Is a directory)$
lines --count 0|^korvalen: « --count » demande un nombre entier de 1 à 100, pas « 0 »$|^korvalen: --count needs a whole number from 1 to 100, not '0'$
lines --count 10 --pool 1,2,3,4,5,6,7|^korvalen: seulement 7 grilles du bassin passent tous les filtres, moins que les 10 demandées$|^korvalen: only 7 lines of the pool pass all the filters, fewer than the 10 asked for$
wheel --pool 1,2,3,4,5,6,7,8 --guarantee 7if4|^korvalen: la garantie 7 si 4 n'en est pas une : t va de 2 à 5$|^korvalen: the guarantee 7 if 4 is not one: t runs from 2 to 5$
--help --export x|^korvalen: « --export » ne se combine pas avec une autre action$|^korvalen: --export cannot be combined with another action$
--data store --import one.csv|^korvalen: le fichier des tirages « store » est un dossier, pas un fichier de tirages; rien n'a été importé$|^korvalen: the draws file store is a folder, not a file of draws; nothing was imported$
--data gone.csv --headless none.script|^korvalen: Fichier des tirages : Il n'y a pas de fichier des tirages « gone.csv », mais un fichier endommagé a été mis de côté sous le nom « ./gone.csv.damaged-20260101-000000 ». Korvalen part de ses tirages intégrés.$|^korvalen: Draws File: There is no draws file gone.csv, but a damaged one was kept aside as ./gone.csv.damaged-20260101-000000. Korvalen starts from its built-in draws.$
EOF
# A window's save that fails (the file size limit): the reason and what was not done in the
# run's language, the file as written.
printf 'drop next.csv\nkey Return\n' >"$work/import.script"
for lang in fr en; do
  cp "$work/base.csv" "$work/own.csv"
  out=$(cd "$work" && ulimit -f 4 && "$korvalen" --lang $lang --data own.csv --headless import.script 2>&1)
  if [ $lang = fr ]; then
    expect="^korvalen: Importer des résultats : Impossible d'enregistrer les tirages dans « own.csv » : fichier trop gros. Rien n'a été importé.$"
  else
    expect="^korvalen: Import Results File: Could not save the draws to own.csv: File too large. Nothing was imported.$"
  fi
  expect_line "--lang $lang, a save refused by the file size limit" "$expect" "${out//$'\xc2\xa0'/ }"
done
out=$("$korvalen" --lang fr --import "$work/missing.csv" --data "$work/own.csv" 2>&1)
expect_line "a no-break space before the colon" $'\xc2\xbb\xc2\xa0: ce fichier' "$out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$korvalen" --lang fr --data "$work/own.csv" 2>&1)
expect_line "the desktop without a display" "^korvalen: aucun écran trouvé (essayez « --headless SCRIPT »)$" "${out//$'\xc2\xa0'/ }"
out=$(LANG=fr_CA.UTF-8 "$korvalen" --lang de 2>&1)
expect_line "--lang de in a French environment" "^korvalen: « --lang » prend en ou fr, pas « de »$" "${out//$'\xc2\xa0'/ }"
[ "$failures" -eq 0 ] && echo "french_catalogue: ok"
exit $((failures > 0))
