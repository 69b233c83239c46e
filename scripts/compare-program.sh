#!/usr/bin/env bash
# Works two builds of Kavrel.exe through the same long session (e2e/session.cpp:
# every coil form, mode and option with pseudo-random rows from a fixed seed)
# under Wine in a virtual display, and compares what each showed: message
# boxes, status bar, the whole results log and the settings file, byte for byte.
#
#   scripts/compare-program.sh OLD_FOLDER NEW_FOLDER [ROUNDS] [SEED]
#
# Each folder holds Kavrel.exe, Kavrel.dll and Kavrel.chm (e.g. build/win32/bin).
# Needs build/win32 (for kavrel_session.exe). About 7 s per calculation and side.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if (($# < 2)); then
  echo "usage: $0 OLD_FOLDER NEW_FOLDER [ROUNDS] [SEED]" >&2
  exit 2
fi
rounds=${3:-3}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A prefix of its own, so that a test run beside it is not disturbed.
prefix="$WIN_BUILD/wineprefix-compare"
for side in old new; do
  folder=$1
  [[ $side == new ]] && folder=$2
  mkdir -p "$work/$side"
  cp "$folder/Kavrel.exe" "$folder/Kavrel.dll" "$folder/Kavrel.chm" "$WIN_BUILD/bin/kavrel_session.exe" "$work/$side/"
  (cd "$work/$side" && WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" xvfb-run -a -s "-screen 0 1280x1024x24" \
    wine kavrel_session.exe record.txt "$rounds" "$seed")
done
calcs=$(grep -c '^status: ' "$work/new/record.txt" || true)
if cmp -s "$work/old/record.txt" "$work/new/record.txt"; then
  echo "$calcs calculations, $(wc -c <"$work/new/record.txt") bytes recorded, 0 differences"
else
  diff "$work/old/record.txt" "$work/new/record.txt" | head -40
  echo "$calcs calculations: the records differ"
  exit 1
fi
