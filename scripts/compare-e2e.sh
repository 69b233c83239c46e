#!/usr/bin/env bash
# Works the end-to-end cases against two sets of program files and compares,
# byte for byte, everything the program showed and wrote (window texts, status
# bar, settings and results files), as recorded by the e2e driver. Used to show
# that a change of the code left the program's behaviour as it was.
#
#   scripts/compare-e2e.sh OLD_DIR NEW_DIR [gtest filter]
#
# Each DIR holds Kavrel.exe, Kavrel.dll and Kavrel.chm. The e2e test program
# of the current build (build/win32/bin/e2e_wintest.exe) drives both. Exits 0
# when the two records are identical.
set -euo pipefail
source "$(dirname "$0")/common.sh"

old=$1 new=$2 filter=${3:-*}
[[ -f "$WIN_BUILD/bin/e2e_wintest.exe" ]] || { echo "build the Windows tree first" >&2; exit 2; }
ensure_test_prefix
export WINEPREFIX="$TEST_WINEPREFIX"
work=$(mktemp -d)
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$work"' EXIT; echo "records in $work"

record() { # label, program folder
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$2"/Kavrel.exe "$2"/Kavrel.dll "$2"/Kavrel.chm "$WIN_BUILD/bin/e2e_wintest.exe" \
     "$WIN_BUILD/bin/KavrelE2EPainting.dll" "$dir/"
  # Wine's Z: drive is the root; no wine command may start the wineserver
  # before xvfb-run has given it a display.
  local windows_path="Z:${dir//\//\\}\\record.txt"
  (cd "$dir" && KAVREL_E2E_RECORD="$windows_path" \
    xvfb-run -a -s "-screen 0 1280x1024x24" wine ./e2e_wintest.exe --gtest_filter="$filter" \
    >"$dir/run.log" 2>&1) || { echo "$1: e2e run failed (see below)"; tail -20 "$dir/run.log"; }
  wineserver -k 2>/dev/null || true
  echo "$1: $(grep -c '^== ' "$dir/record.txt" || true) texts recorded, $(wc -c <"$dir/record.txt") bytes"
}

record old "$old"
record new "$new"
if cmp -s "$work/old/record.txt" "$work/new/record.txt"; then
  echo "identical"
else
  diff -a "$work/old/record.txt" "$work/new/record.txt" | head -40
  exit 1
fi
