#!/usr/bin/env bash
# The build's include check (tools/check_layers.cmake): a layer file that includes a layer
# above it, or beside it, stops the build with the file and the line named; includes of
# the layer itself, of the standard library and of the layers below pass; and the
# repository's own files keep to their layers.
# Usage: layer_includes.sh KORVALEN_BINARY SOURCE_DIR
set -uo pipefail
source_dir=$2
source "$(dirname "$0")/lib/sandbox.sh"
command -v cmake >/dev/null || { echo "skipped: cmake is not installed"; exit 77; }

# check LAYER ALLOWED FILES...: the check's exit code; its output in $work/said
check() {
  local layer=$1 allowed=$2
  shift 2
  local files
  files=$(IFS=';'; echo "$*")
  rm -f "$work/stamp"
  cmake -DLAYER="$layer" "-DALLOWED=$allowed" "-DFILES=$files" -DSTAMP="$work/stamp" \
    -P "$source_dir/tools/check_layers.cmake" >"$work/said" 2>&1
}

mkdir -p "$work/core" "$work/ui"
printf '#include <vector>\n#include "core/Calendar.h"\n' >"$work/core/Pure.h"
printf '#pragma once\n  #  include "ui/Draw.h"  // a window part\n' >"$work/core/Upward.h"
printf '#include "app/Options.h"\n' >"$work/ui/Upward.cpp"
printf '#include "platform/Window.h"\n#include "core/Frequency.h"\n#include "ui/Draw.h"\n' >"$work/ui/Fine.cpp"

# layer | allowed | file | passes (1) or fails (0)
while IFS='|' read -r layer allowed file passes; do
  check "$layer" "$allowed" "$work/$file"
  code=$?
  if [ "$passes" = 1 ]; then
    [ "$code" -eq 0 ] || fail "$file is refused in $layer: $(cat "$work/said")"
    [ -f "$work/stamp" ] || fail "$file passes in $layer but the stamp is not written"
  else
    [ "$code" -ne 0 ] || fail "$file passes in $layer"
    grep -q "$file" "$work/said" || fail "the refusal of $file does not name it: $(cat "$work/said")"
    [ -f "$work/stamp" ] && fail "$file fails in $layer but the stamp is written"
  fi
done <<'CASES'
core|core|core/Pure.h|1
core|core|core/Upward.h|0
ui|core;platform;ui|ui/Fine.cpp|1
ui|core;platform;ui|ui/Upward.cpp|0
core|core|ui/Fine.cpp|0
CASES

# The repository's layers as the build checks them.
while IFS='|' read -r layer allowed; do
  mapfile -t files < <(find "$source_dir/$layer" -name '*.h' -o -name '*.cpp')
  check "$layer" "$allowed" "${files[@]}" || fail "$layer/ breaks its layer: $(cat "$work/said")"
done <<'LAYERS'
core|core
platform|platform
resources|platform;resources
ui|core;platform;ui
LAYERS

[ "$failures" -eq 0 ] && echo "layer includes: ok"
exit $((failures > 0))
