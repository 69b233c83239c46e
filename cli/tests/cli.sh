#!/bin/bash
# kavrel-calc from the outside: printed lines, exit statuses of bad usage (2),
# refused input (3) and no result (4). Usage: cli.sh [wine] path/to/kavrel-calc
calc=("$@")
fails=0

expect() { # expect NAME STATUS EXPECTED-STDOUT -- ARGS...
    local name="$1" status="$2" want="$3"
    shift 4
    local out rc
    out=$("${calc[@]}" "$@" 2>/tmp/kavrel-calc-err.$$)
    rc=$?
    if [ "$rc" != "$status" ] || { [ -n "$want" ] && [ "$out" != "$want" ]; }; then
        echo "FAIL $name: status $rc (want $status)"
        echo "  got: $out"
        [ -n "$want" ] && echo "  want: $want"
        cat /tmp/kavrel-calc-err.$$
        fails=$((fails + 1))
    fi
}
stderr_has() { # stderr_has NAME TEXT: the last run's standard error holds TEXT
    if ! grep -qF -- "$2" /tmp/kavrel-calc-err.$$; then
        echo "FAIL $1: standard error lacks '$2'"
        cat /tmp/kavrel-calc-err.$$
        fails=$((fails + 1))
    fi
}

expect close-wound 0 $'Длина намотки l: 26.69 мм\nЧисло витков: 53.4' -- \
    --mode 0 --form 112 Induct=10 d=10 dw=0.5
expect stepwise 0 $'Длина намотки l: 26.69 мм\nЧисло витков: 53.4' -- \
    --mode 0 --form 112 --stepwise Induct=10 d=10 dw=0.5
expect with-pitch 0 $'  \nДлина намотки l: 94 мм\nЧисло витков: 93.5' -- \
    --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=1
expect inductance 0 'Индуктивность: 4.013 мкГн' -- --mode 1 --form 112 d=10 dw=0.5 l=20 w=30
# A standard core's dimensions come from its string (P30x19 gapped: 36.19 turns).
expect standard-core 0 $'Сердечник: P30x19 с зазором\nЧисло витков: 36.2' -- \
    --mode 0 --form 118 --option 135 Induct=1000
expect vars 0 '' -- --mode 0 --form 119 --option 2 --vars Induct=0.05 b=2
out=$("${calc[@]}" --mode 0 --form 119 --option 2 --vars Induct=0.05 b=2)
[ "$(echo "$out" | sed -n 2p)" = "Induct=0.05" ] && [ "$(echo "$out" | grep -c =)" = 12 ] &&
    [ "$(echo "$out" | grep '^h=')" = "h=49.11" ] || { echo "FAIL vars: $out"; fails=$((fails + 1)); }

# Bad usage: status 2.
expect unknown-option 2 '' -- --mode 0 --form 112 --fast Induct=1 d=1 dw=1
expect unknown-field 2 '' -- --mode 0 --form 112 Induct=1 D=1 dw=1
expect not-settable 2 '' -- --mode 0 --form 112 Aux=1 Induct=1 d=1 dw=1
for bad in 1e5 -3 1.2.3 '' . 1,5 ' 5' 0x10; do
    expect "malformed '$bad'" 2 '' -- --mode 0 --form 112 Induct=1 d=1 "dw=$bad"
done
expect no-mode 2 '' -- --form 112 Induct=1 d=1 dw=1
expect foreign-form 2 '' -- --mode 0 --form 120 Induct=1
expect mode-2 2 '' -- --mode 2 --form 111
expect foreign-option 2 '' -- --mode 0 --form 112 --option 2 Induct=1 d=1 dw=1
expect foreign-core 2 '' -- --mode 0 --form 118 --option 145 Induct=1
expect option-without-options 2 '' -- --mode 1 --form 112 --option 1 d=1 dw=1
stderr_has option-without-options "no options"

# Refused input: status 3 with the program's message.
expect missing 3 '' -- --mode 0 --form 112 Induct=10 d=10
stderr_has missing "Данные введены неверно!"
expect zero 3 '' -- --mode 0 --form 112 Induct=10 d=10 dw=0.000
expect pitch 3 '' -- --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=0.4
stderr_has pitch "Шаг между витками должен быть больше диаметра провода!"
expect equal-pitch 0 '' -- --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=0.5
expect diameters 3 '' -- --mode 0 --form 116 Induct=10 d=10 dk=10 h=5
stderr_has diameters "Данные введены неверно!"
# Row 2 of the pot core may be zero; row 3 of the close-wound coil in mode 1 too.
expect pot-core-row-2 0 '' -- --mode 0 --form 118 Induct=100 d=30 dk=0 l=12.5 dw=5 h=19 b=13 n=2000
expect beyond-bound 0 'Индуктивность: 0 мкГн' -- --mode 1 --form 112 d=10 dw=0.5

# No result: status 4, the line that says why still printed.
expect no-solution 4 'Решение не найдено: при таком шаге индуктивность убывает с ростом числа витков.' -- \
    --mode 0 --form 113 Induct=10 d=5 dw=0.2 h=12
# 10^200 turns: the inductance overflows the 64-bit real.
expect undefined 4 'Индуктивность: не определено' -- \
    --mode 1 --form 112 d=10 dw=0.5 "w=1$(printf '%0200d' 0)"
expect undefined-vars 4 '' -- --mode 1 --form 112 --vars d=10 dw=0.5 "w=1$(printf '%0200d' 0)"

# Help.
expect help 0 '' -- --help
"${calc[@]}" --help | grep -q '^usage: kavrel-calc' || { echo "FAIL help text"; fails=$((fails + 1)); }
"${calc[@]}" --help | grep -q '4 no result' || { echo "FAIL help lacks status 4"; fails=$((fails + 1)); }
out=$("${calc[@]}" --help --mode 0 --form 112 --option 1)
echo "$out" | grep -q 'CalcCloseWoundWire' && echo "$out" | grep -q 'Длина намотки l \[мм\]' ||
    { echo "FAIL calculation help: $out"; fails=$((fails + 1)); }

rm -f /tmp/kavrel-calc-err.$$
[ "$fails" = 0 ] && echo "all kavrel-calc checks passed"
exit $((fails > 0))
