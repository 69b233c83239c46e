#!/usr/bin/env bash
# Checks that this machine has what one of the scripts needs, by the very
# commands and files that script uses (so a tool installed from elsewhere,
# WineHQ's Wine for instance, counts as present), and installs what is
# missing from Debian's packages. Run as root, it installs; run as anyone
# else, it prints the one command that installs the rest and fails. Does
# nothing (and asks no registry) when all is there.
#
#   ./scripts/setup.sh run|test|package|screenshots
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

purpose="${1:-test}"

missing=()  # what is missing, as the user would look for it
packages=() # the Debian packages that provide it

need() { # need WHAT PACKAGE: WHAT is missing, PACKAGE provides it
  missing+=("$1")
  local p
  for p in "${packages[@]}"; do [[ "$p" == "$2" ]] && return; done
  packages+=("$2")
}
need_command() { # need_command COMMAND PACKAGE
  command -v "$1" >/dev/null 2>&1 || need "$1" "$2"
}
need_file() { # need_file PATH PACKAGE
  [[ -e "$1" ]] || need "$1" "$2"
}

# The 32-bit Wine loader (the programs are 32-bit and run in 32-bit prefixes):
# the program that `wine` is, or the loader Debian's `wine` script starts.
is_elf32() {
  [[ -f "$1" ]] && [[ "$(head -c 4 "$1" 2>/dev/null)" == $'\x7fELF' ]] &&
    [[ "$(od -An -tx1 -j4 -N1 "$1" 2>/dev/null)" == " 01" ]]
}
have_wine32() {
  local wine candidate
  wine="$(command -v wine 2>/dev/null)" || return 1
  wine="$(readlink -f "$wine")"
  for candidate in "$wine" "$(dirname "$wine")/wine" /usr/lib/wine/wine \
                   /usr/lib/i386-linux-gnu/wine/wine; do
    is_elf32 "$candidate" && return 0
  done
  return 1
}

# CMake at least as new as the project asks for.
cmake_new_enough() {
  local want have
  want="$(sed -nE 's/^cmake_minimum_required\(VERSION ([0-9.]+).*/\1/p' "$ROOT/CMakeLists.txt")"
  have="$(cmake --version 2>/dev/null | sed -nE '1s/.* ([0-9]+\.[0-9]+(\.[0-9]+)?).*/\1/p')"
  [[ -n "$have" ]] && [[ "$(printf '%s\n%s\n' "$want" "$have" | sort -V | head -n 1)" == "$want" ]]
}

# Configuring and building the Windows program, its library and its help.
needs_windows_build() {
  if ! command -v cmake >/dev/null 2>&1 || ! cmake_new_enough; then
    need "cmake (as new as CMakeLists.txt asks)" cmake
  fi
  need_command ninja ninja-build
  need_command i686-w64-mingw32-gcc-posix gcc-mingw-w64-i686-posix
  need_command i686-w64-mingw32-g++-posix g++-mingw-w64-i686-posix
  need_command i686-w64-mingw32-windres binutils-mingw-w64-i686
  need_command python3 python3 # tools/kavrel_pictures.py draws the pictures
  need_command chmcmd fp-utils # the help file
  need_command iconv libc-bin  # the help file's pages in Windows-1251
}
needs_wine() {
  need_command wine wine
  have_wine32 || need "32-bit Wine (wine32)" wine32:i386
}
needs_virtual_display() {
  need_command xvfb-run xvfb
  need_command xauth xauth
}
needs_package() {
  need_command i686-w64-mingw32-strip binutils-mingw-w64-i686
  need_command zip zip
  need_command unzip unzip
}

case "$purpose" in
run)
  needs_windows_build
  needs_wine
  ;;
package)
  needs_windows_build
  needs_package
  ;;
test)
  needs_windows_build
  need_command g++ g++ # the native build
  need_file /usr/src/googletest/CMakeLists.txt googletest
  needs_wine
  needs_virtual_display
  needs_package # the test run ends by building the package
  ;;
screenshots)
  needs_windows_build
  needs_wine
  needs_virtual_display
  need_command import imagemagick
  ;;
*)
  echo "usage: $0 run|test|package|screenshots" >&2
  exit 2
  ;;
esac

if ((${#missing[@]} == 0)); then
  exit 0
fi

i386=0
for p in "${packages[@]}"; do [[ "$p" == *:i386 ]] && i386=1; done
add_i386=0
if ((i386)) && ! dpkg --print-foreign-architectures 2>/dev/null | grep -qx i386; then
  add_i386=1
fi

if [[ $(id -u) -ne 0 ]]; then
  {
    echo "setup: $purpose needs what this machine lacks: ${missing[*]}"
    echo "setup: to install it, run as root:"
    if ((add_i386)); then
      echo "  dpkg --add-architecture i386 && apt-get update && apt-get install -y ${packages[*]}"
    else
      echo "  apt-get update && apt-get install -y ${packages[*]}"
    fi
  } >&2
  exit 1
fi

echo "setup: installing ${packages[*]} (for ${missing[*]})"
if ((add_i386)); then
  dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${packages[@]}" >/dev/null
echo "setup: done"
