#!/usr/bin/env bash
# The program as a machine gets it: `cmake --install` into an empty prefix gives exactly
# the program, its desktop entry, metainfo, icons, manual page and licence, and they
# validate; the Debian package made by cpack holds the same files, depends on the
# libraries the program links and on its font, and its program runs from a temporary
# root (its version line, and the same headless screenshot as the built program's).
# Skips (exit 77) when a packaging or validation tool is missing.
# Usage: package.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source_dir=$2
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli man python3 lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }

id=$(sed -n 's/^set(KV_DESKTOP_ID \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
version=$(sed -n 's/^project(korvalen VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
expected_files() {  # the installed files under the prefix, sorted
  {
    echo bin/korvalen
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man1/korvalen.1.gz
    echo share/man/fr/man1/korvalen.1.gz
    echo share/doc/korvalen/copyright
    echo share/doc/korvalen/changelog.gz
    echo share/doc/korvalen/README.md
    # The pictures the README shows, beside it.
    grep -o '](docs/shots/[^)]*)' "$source_dir/README.md" | sed 's|^](|share/doc/korvalen/|; s|)$||' | sort -u
    echo share/locale/fr/LC_MESSAGES/korvalen.mo
  } | LC_ALL=C sort
}
listed() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# Validates the files installed under PREFIX; what: where they come from.
check_installed() {
  local prefix=$1 what=$2
  desktop-file-validate "$prefix/share/applications/$id.desktop" >"$work/out" 2>&1 ||
    fail "$what: desktop-file-validate: $(cat "$work/out")"
  grep -q "^StartupWMClass=$id$" "$prefix/share/applications/$id.desktop" ||
    fail "$what: the desktop entry does not name the window's class $id"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/out" 2>&1 ||
    fail "$what: appstreamcli validate: $(cat "$work/out")"
  grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "$what: the metainfo has no release $version"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/korvalen.1.gz" \
    >"$work/man.txt" 2>"$work/man.err" || fail "$what: man -l fails: $(cat "$work/man.err")"
  [ -s "$work/man.err" ] && fail "$what: man -l warns: $(cat "$work/man.err")"
  for option in --data --scale --headless --export --import --help --version -h -V \
    "check N1" "report KIND"; do
    grep -q -- "$option" "$work/man.txt" || fail "$what: the manual page does not name $option"
  done
  grep -q "^EXIT STATUS" "$work/man.txt" || fail "$what: the manual page has no exit status"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/fr/man1/korvalen.1.gz" \
    >"$work/man-fr.txt" 2>"$work/man.err" || fail "$what: man -l (fr) fails: $(cat "$work/man.err")"
  [ -s "$work/man.err" ] && fail "$what: man -l (fr) warns: $(cat "$work/man.err")"
  grep -q "^CODE DE SORTIE" "$work/man-fr.txt" || fail "$what: the French manual page has no exit status"
  python3 - "$prefix/share/icons/hicolor" "$id" "$source_dir" <<'PY' || fail "$what: the icons"
import sys
sys.path.insert(0, sys.argv[3] + "/tests/scripts")
from pixels import read_png
for size in (16, 24, 32, 48, 64, 128, 256):
    icon = read_png("%s/%dx%d/apps/%s.png" % (sys.argv[1], size, size, sys.argv[2]))
    if (icon.width, icon.height) != (size, size):
        sys.exit("the %d px icon is %d x %d" % (size, icon.width, icon.height))
PY
  grep -q "^License: Expat$" "$prefix/share/doc/korvalen/copyright" ||
    fail "$what: the copyright file does not give the MIT (Expat) licence"
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$" \
    "$prefix/share/doc/korvalen/copyright" || fail "$what: the copyright file is not machine-readable"
  for menu in "Draws menu" "Tools menu" "Ticket Checker"; do
    grep -q "$menu" "$prefix/share/metainfo/$id.metainfo.xml" || fail "$what: the metainfo does not name the $menu"
  done
}

# cmake --install into an empty prefix.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install fails: $(cat "$work/install.log")"
diff <(expected_files) <(listed "$work/prefix") >"$work/diff" ||
  fail "cmake --install gives other files than expected: $(cat "$work/diff")"
check_installed "$work/prefix" "cmake --install"

# The Debian package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack fails: $(cat "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'korvalen_*.deb' | head -n1)
if [ -z "$deb" ]; then
  fail "cpack made no korvalen_*.deb: $(cat "$work/cpack.log")"
else
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in fonts-dejavu-extra libsdl2 libfreetype6 libfontconfig1 libpng16 libc6 libstdc++6; do
    grep -q "\b$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
  # Debian's own checks of a package, the pedantic ones too: no error, no warning.
  lintian --pedantic "$deb" >"$work/lintian.txt" 2>&1
  grep -E '^[EW]: ' "$work/lintian.txt" >"$work/lintian-faults.txt" &&
    fail "lintian finds faults in the package: $(cat "$work/lintian-faults.txt")"
  dpkg-deb -f "$deb" Description | awk 'length > 79 { found = 1 } END { exit !found }' &&
    fail "the package's description has lines of 80 columns or more"
  for menu in "Draws menu" "Tools" "Ticket Checker"; do
    dpkg-deb -f "$deb" Description | tr '\n' ' ' | grep -q "$menu" ||
      fail "the package's description does not name the $menu"
  done
  dpkg -x "$deb" "$work/root" || fail "dpkg -x cannot unpack $deb"
  diff <(expected_files) <(listed "$work/root/usr") >"$work/diff" ||
    fail "the package holds other files than expected: $(cat "$work/diff")"
  check_installed "$work/root/usr" "the package"

  installed=$work/root/usr/bin/korvalen
  [ "$("$installed" --version 2>&1)" = "korvalen $version" ] ||
    fail "the installed program's --version says '$("$installed" --version 2>&1)'"
  # The same screenshot from the installed program and from the build's.
  for run in installed built; do
    program=$installed
    [ "$run" = built ] && program=$build/app/korvalen
    printf 'button 1000\nshot %s\n' "$work/$run.png" |
      "$program" --headless - --data "$work/draws.csv" 2>"$work/err" ||
      fail "the $run program's headless run fails: $(cat "$work/err")"
  done
  python3 - "$work" "$source_dir" <<'PY' || fail "the installed program's screenshot"
import sys
sys.path.insert(0, sys.argv[2] + "/tests/scripts")
from pixels import read_png
installed, built = (read_png(sys.argv[1] + f) for f in ("/installed.png", "/built.png"))
if (installed.width, installed.height) != (640, 440):
    sys.exit("the screenshot is %d x %d" % (installed.width, installed.height))
if installed.differences(built):
    sys.exit("the installed program draws other pixels than the built one")
PY
fi

[ "$failures" -eq 0 ] && echo "install and package: ok"
exit $((failures > 0))
