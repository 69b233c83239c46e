#!/usr/bin/env bash
# Installs what is missing, builds Kavrel for Windows and starts it: under
# Wine on this Linux machine, on the user's own display.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/setup.sh" run
configure_win
cmake --build "$WIN_BUILD" -j "$JOBS" --target Kavrel kavrel_dll

if [[ -z "${DISPLAY:-}" ]]; then
  echo "run: no display (DISPLAY is not set); Kavrel needs a graphical session" >&2
  exit 1
fi
ensure_wine_prefix
cd "$WIN_BUILD/bin"
exec wine Kavrel.exe
