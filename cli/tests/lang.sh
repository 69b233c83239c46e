#!/bin/bash
# kavrel-calc --lang: ru (the default) prints what it always printed, en the
# same lines in English, over every mode, coil form and option (each standard
# core too), with inputs that give results, refusals, no solution and
# undefined figures, with and without the precise block, and the --help
# listings. Usage: lang.sh [wine] path/to/kavrel-calc
calc=("$@")
fails=0
fail() {
    echo "FAIL $*"
    fails=$((fails + 1))
}

# Hand-worked English lines of the examples of cli.sh.
check() { # check NAME EXPECTED ARGS...
    local name="$1" want="$2"
    shift 2
    local out
    out=$("${calc[@]}" --lang en "$@" 2>&1)
    [ "$out" = "$want" ] || fail "$name: got '$out', want '$want'"
}
check close-wound $'Winding length l: 26.69 mm\nNumber of turns: 53.4' \
    --mode 0 --form 112 Induct=10 d=10 dw=0.5
check inductance 'Inductance: 4.013 µH' --mode 1 --form 112 d=10 dw=0.5 l=20 w=30
check standard-core $'Core: P30x19 gapped\nNumber of turns: 36.2' \
    --mode 0 --form 118 --option 135 Induct=1000
check precise $'Inductance: 3.673 µH\nPrecise calculation (Nagaoka, Rosa):
  Inductance: 3.525 µH
  Self-capacitance: 0.39 pF
  Self-resonant frequency: 137.2 MHz
  Wire length: 942.69 mm
  DC resistance of the wire: 0.083 ohm' --precise --mode 1 --form 112 d=9.5 dw=0.5 l=20 w=30
check refusal 'Invalid input! (dw)' --mode 0 --form 112 Induct=10 d=10
check no-solution 'No solution found: with this pitch the inductance falls as turns are added.' \
    --mode 0 --form 113 Induct=10 d=5 dw=0.2 h=12
check undefined 'Inductance: undefined' --mode 1 --form 112 d=10 dw=0.5 "w=1$(printf '%0200d' 0)"

# A language other than the two, or none, is bad usage.
for bad in "--lang de" "--lang" "--lang EN"; do
    read -r -a args <<<"$bad"
    "${calc[@]}" --mode 1 --form 112 d=10 dw=0.5 l=20 w=30 "${args[@]}" >/dev/null 2>&1
    rc=$?
    [ "$rc" = 2 ] || fail "bad language '$bad': status $rc (want 2)"
done
"${calc[@]}" --help | grep -q -- '--lang L' || fail "--help does not name --lang"

# Every calculation: English holds no Cyrillic letter (UTF-8 D0 80..D1 BF,
# and Ё/ё), Russian by --lang ru is byte for byte the default's, and English
# differs from Russian wherever Russian has a letter to translate.
selections=("0 111" "0 112 0" "0 112 1" "0 113" "0 114" "0 115 0" "0 115 1" "0 116" "0 117"
    "0 119 0" "0 119 1" "0 119 2" "1 111" "1 112" "1 113" "1 114" "1 115" "1 116" "1 117"
    "1 118" "1 119")
for core in $(seq 128 144); do selections+=("0 118 $core"); done
inputs=("Induct=10 d=20 dw=0.5 h=1 l=20 w=30 b=2 dk=8 n=6"
    "Induct=0.05 d=40 dw=0.3 h=0.8 l=5 w=3 b=0.5 dk=30 n=3"
    "Induct=100000 d=3 dw=0.5 h=0.6 l=1 w=1000 b=10 dk=2 n=2000"
    "Induct=10 d=10 dw=1 h=0.5 dk=12"
    "Induct=31415926535897932384626 d=0.000000001 dw=0.000000001 h=1 l=1 w=1 b=1 dk=0.1 n=1"
    "d=10")
# The native run goes through every calculation. The Windows build prints
# the same lines from the same engine and texts; what differs there is the
# console output, the code pages and the decoding of the arguments, which
# the hand-worked lines above and one calculation of each selection, plain
# and precise, cover: each call under Wine is a process of its own, and
# three per calculation over the whole table would make the run long.
wanted=450
if [ "${calc[0]}" = wine ]; then
    inputs=("${inputs[0]}")
    wanted=100
fi
cyrillic=$'[\xd0\xd1][\x80-\xbf]'
n=0
for selection in "${selections[@]}"; do
    read -r mode form option <<<"$selection"
    args=(--mode "$mode" --form "$form")
    [ -n "$option" ] && args+=(--option "$option")
    runs=("--help")
    for input in "${inputs[@]}"; do runs+=("$input" "--precise $input"); done
    for run in "${runs[@]}"; do
        read -r -a more <<<"$run"
        n=$((n + 1))
        en=$("${calc[@]}" --lang en "${args[@]}" "${more[@]}" 2>&1)
        ru=$("${calc[@]}" --lang ru "${args[@]}" "${more[@]}" 2>&1)
        default=$("${calc[@]}" "${args[@]}" "${more[@]}" 2>&1)
        LC_ALL=C grep -q "$cyrillic" <<<"$en" && fail "Cyrillic in English: ${args[*]} $run: $en"
        [ "$ru" = "$default" ] || fail "--lang ru differs from the default: ${args[*]} $run"
        if LC_ALL=C grep -q "$cyrillic" <<<"$ru" && [ "$en" = "$ru" ]; then
            fail "English is the Russian: ${args[*]} $run"
        fi
    done
done
[ "$n" -gt "$wanted" ] || fail "only $n runs"
echo "$n calculations in each of --lang en, --lang ru and the default, $fails failed"
[ "$fails" = 0 ]
