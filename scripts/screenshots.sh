#!/usr/bin/env bash
# Makes the README's screenshots of the real program: docs/screenshots/
# main-tab0.png, main-tab1.png, main-tab2.png (the three tabs, each after a
# calculation), dimension-dialog.png, and the coil at its working frequency:
# frequency-dialog.png (the dimension dialog with its frequency rows) and
# frequency-plot.png (the picture of File > "График на частоте…"), which
# the help page help/frequency.html shows as help/frequency-plot.png; then
# potcore-dialog.png (custom dimensions), message-box.png (its OK with the
# rows empty), multilayer-dialog.png, spiral-dialog.png (thin-film spiral 1,
# second tab) and about.png. Builds the Windows program, starts
# a virtual display with a Wine desktop of its own (so that windows get their
# title bars), lets e2e/shots.cpp drive Kavrel.exe from outside into each
# state and takes each picture of the window with ImageMagick's import.
#
#   ./scripts/screenshots.sh [--dpi DPI] [--lang ru|en] [WINDOWS_BUILD_DIR]
#                                                         (default: build/win32)
#
# --dpi takes the same pictures on a screen of DPI dots per inch, in a prefix
# of their own (wineprefix-DPIdpi in the build tree), into
# docs/screenshots/DPIdpi/.
# --lang en takes them of the English interface, into docs/screenshots/en/
# (with --dpi, docs/screenshots/en/DPIdpi/): the program starts with
# Language=00000409 in [Data] of the kavrel.ini in its folder, and the
# script checks that the file held the key at the start. --lang ru, the
# default, is the Russian interface, started without a settings file.
# SCREENSHOTS_OUT=DIR puts the pictures into DIR instead of docs/screenshots/.
set -euo pipefail
source "$(dirname "$0")/common.sh"
inside=0
dpi=96
lang=ru
while [[ $# -gt 0 ]]; do
  case "$1" in
    --inside) inside=1; shift ;; # the script again, inside the display
    --dpi) dpi="${2:?--dpi needs a number}"; shift 2 ;;
    --lang) lang="${2:?--lang needs ru or en}"; shift 2 ;;
    -*) echo "screenshots: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[[ "$dpi" =~ ^[0-9]+$ ]] || { echo "screenshots: --dpi needs a number, not $dpi" >&2; exit 2; }
# The language: the value of the program's settings key, none for Russian.
case "$lang" in
  ru) language_id= ;;
  en) language_id=00000409 ;;
  *) echo "screenshots: --lang needs ru or en, not $lang" >&2; exit 2 ;;
esac
if [[ $# -gt 0 ]]; then
  WIN_BUILD="$(realpath -m "$1")"
  export WINEPREFIX="$WIN_BUILD/wineprefix"
fi
OUT="${SCREENSHOTS_OUT:-$ROOT/docs/screenshots}"
OUT="$(realpath -m "$OUT")"
export SCREENSHOTS_OUT="$OUT"
if [[ $lang != ru ]]; then
  OUT="$OUT/$lang"
fi
SIZE=1024x768
if ((dpi != 96)); then
  export WINEPREFIX="$WIN_BUILD/wineprefix-${dpi}dpi"
  OUT="$OUT/${dpi}dpi"
  SIZE=1600x1200
fi
SHOTS=(main-tab0 dimension-dialog main-tab1 main-tab2 frequency-dialog frequency-plot
  potcore-dialog message-box multilayer-dialog spiral-dialog about)

# Runs inside the virtual display: the driver in a Wine desktop of the
# display's size, and one picture per state it offers.
take_pictures() {
  local driver_pid name rect x y w h waited
  (cd "$WIN_BUILD/bin" &&
    exec wine explorer "/desktop=kavrel,$SIZE" kavrel_shots.exe "Z:${handshake//\//\\}" \
      ${language_id:+"$language_id"}) &
  driver_pid=$!
  for name in "${SHOTS[@]}"; do
    waited=0
    until [[ -f "$handshake/$name.rect" ]]; do
      if ! kill -0 "$driver_pid" 2>/dev/null || ((waited > 1200)); then
        echo "screenshots: the program never reached the state of $name" >&2
        kill "$driver_pid" 2>/dev/null || true
        return 1
      fi
      sleep 0.1
      waited=$((waited + 1))
    done
    read -r x y w h <"$handshake/$name.rect"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$OUT/$name.png"
    touch "$handshake/$name.done"
    echo "screenshots: $OUT/$name.png (${w}x${h})"
  done
  # The Wine desktop ends with the driver; give it a bounded time.
  for waited in $(seq 1 300); do
    kill -0 "$driver_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$driver_pid" 2>/dev/null; then
    kill "$driver_pid" 2>/dev/null || true
  fi
  wait "$driver_pid" 2>/dev/null || true
}

# The program of another language must have started with its key in the
# settings file of its folder (the driver's copy of the file at the start).
check_language_key() {
  [[ -z "$language_id" ]] && return 0
  if ! tr -d '\r' <"$HANDSHAKE/settings-at-start.ini" 2>/dev/null | grep -qx "Language=$language_id"; then
    echo "screenshots: the program did not start with Language=$language_id in its kavrel.ini" >&2
    return 1
  fi
  echo "screenshots: started with Language=$language_id in [Data] of kavrel.ini"
}

if ((inside)); then
  handshake="$HANDSHAKE"
  take_pictures
  exit
fi

"$ROOT/scripts/setup.sh" screenshots

configure_win
cmake --build "$WIN_BUILD" -j "$JOBS" --target Kavrel kavrel_dll kavrel_help kavrel_shots
ensure_wine_prefix
if ((dpi != 96)); then
  set_prefix_dpi "$dpi"
fi

HANDSHAKE="$(mktemp -d)"
export HANDSHAKE
trap 'rm -rf "$HANDSHAKE"' EXIT
mkdir -p "$OUT"
xvfb-run -a -s "-screen 0 ${SIZE}x24" bash "$0" --inside --dpi "$dpi" --lang "$lang" "$WIN_BUILD"
check_language_key
# The help page of the coil at its working frequency shows the picture, in
# the language of its help file.
if ((dpi == 96)); then
  if [[ $lang == en ]]; then
    cp "$OUT/frequency-plot.png" "$ROOT/help/en/frequency-plot.png"
  else
    cp "$OUT/frequency-plot.png" "$ROOT/help/frequency-plot.png"
  fi
fi
