# Shared by the tests of the built program: a fresh folder `work`, removed at the end, holds
# the home and every XDG folder, so that no file of the user is read or written (the draws
# file, its lock, the tickets, the remembered font file); `fail` counts a fault and goes on.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run \
  XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAULT: $*"; failures=$((failures + 1)); }
