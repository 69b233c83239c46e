#!/bin/bash
# Whole English blocks of kavrel-calc --lang en, byte for byte, against text
# typed here (not read from the string table): the classic lines of a
# winding and of a standard and a custom pot core, the no-solution line, the
# precise block, the frequency block, its line at self-resonance and its
# no-solution line. A wrong label, unit or word in any English text of these
# blocks (" mm" for " µm" after the skin depth, say) fails here. The figures
# are the help's worked examples: the close-wound coil of 10 µH, the pot
# core of potcore.html (by hand: C = ln(1525/181.25)/6 + 32·(1/131.25 +
# 1/275) = 0.71515, N = 100·√(C·1000/(2000·19.74)) = 13.46), and the coil
# of frequency.html (calc/tests/frequency_reference.py).
# Usage: english.sh [wine] path/to/kavrel-calc
calc=("$@")
fails=0
check() { # check NAME EXPECTED-STATUS EXPECTED ARGS...
    local name="$1" status="$2" want="$3"
    shift 3
    local out rc
    out=$("${calc[@]}" --lang en "$@" 2>&1)
    rc=$?
    out=${out//$'\r'/}
    if [ "$out" != "$want" ] || [ "$rc" != "$status" ]; then
        echo "FAIL $name (status $rc, want $status)"
        diff <(printf '%s\n' "$want") <(printf '%s\n' "$out")
        fails=$((fails + 1))
    fi
}
coil=(--mode 1 --form 112 --precise d=9.5 dw=0.5 l=20 w=30)
precise='Inductance: 3.673 µH
Precise calculation (Nagaoka, Rosa):
  Inductance: 3.525 µH
  Self-capacitance: 0.39 pF
  Self-resonant frequency: 137.2 MHz
  Wire length: 942.69 mm
  DC resistance of the wire: 0.083 ohm'

check close-wound 0 $'Winding length l: 26.69 mm\nNumber of turns: 53.4' \
    --mode 0 --form 112 Induct=10 d=10 dw=0.5
check custom-core 0 $'Core: Custom dimensions\nNumber of turns: 13.5' \
    --mode 0 --form 118 --option 128 Induct=1000 d=30 dk=25 l=12.5 dw=5 h=19 b=13 n=2000
check no-solution 4 'No solution found: with this pitch the inductance falls as turns are added.' \
    --mode 0 --form 113 Induct=10 d=5 dw=0.2 h=12
check precise 0 "$precise" "${coil[@]}"
check frequency 0 "$precise
The coil at 10 MHz (skin and proximity effects):
  Skin depth: 20.9 µm
  Proximity factor (Medhurst): 2.522
  AC resistance of the wire: 1.238 ohm
  Effective inductance: 3.504 µH
  Equivalent series resistance (ESR): 1.252 ohm
  Reactance: 220.18 ohm
  Q: 175.9" "${coil[@]}" --freq 10
check above-resonance 0 "$precise
The coil at 200 MHz (skin and proximity effects):
  At or above self-resonance: the coil is not inductive here (above resonance it is capacitive)" \
    "${coil[@]}" --freq 200
check frequency-no-solution 0 "$precise
The coil at the working frequency: no solution: the copper diameter exceeds the wire diameter" \
    "${coil[@]}" --freq 10 --copper 0.6
echo "$fails failed"
[ "$fails" = 0 ]
