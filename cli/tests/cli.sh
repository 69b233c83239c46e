#!/bin/bash
# kavrel-calc from the outside: printed lines, exit statuses of bad usage (2),
# refused input (3) and no result (4). Usage: cli.sh [wine] path/to/kavrel-calc
calc=("$@")
fails=0

expect() { # expect NAME STATUS EXPECTED-STDOUT -- ARGS...: the status and the whole stdout
    local name="$1" status="$2" want="$3"
    shift 4
    local out rc
    out=$("${calc[@]}" "$@" 2>/tmp/kavrel-calc-err.$$)
    rc=$?
    if [ "$rc" != "$status" ] || [ "$out" != "$want" ]; then
        echo "FAIL $name: status $rc (want $status)"
        echo "  got: $out"
        echo "  want: $want"
        cat /tmp/kavrel-calc-err.$$
        fails=$((fails + 1))
    fi
}
expect_status() { # expect_status NAME STATUS -- ARGS...: the stdout is checked apart
    local name="$1" status="$2"
    shift 3
    "${calc[@]}" "$@" >/dev/null 2>/tmp/kavrel-calc-err.$$
    local rc=$?
    if [ "$rc" != "$status" ]; then
        echo "FAIL $name: status $rc (want $status)"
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
# The strip's search stops at 49.11 mm (calc/tests/reference_values.py).
expect vars 0 $'Длина проводника l: 49.1 мм\nInduct=0.05\nCapacity=0\nFreq=0\nd=0\nl=0\nw=0\ndw=0
h=49.11\nb=2\ndk=0\nn=0\nAux=0' -- --mode 0 --form 119 --option 2 --vars Induct=0.05 b=2

# --precise: the block of the precise model after the classic lines, as the
# log shows it. The example coil: D = d + dw = 10, s = l = 20, 30 turns of 0.5.
example=(--mode 1 --form 112 d=9.5 dw=0.5 l=20 w=30)
classic=$("${calc[@]}" "${example[@]}")
expect precise-example 0 "$classic"$'\nУточнённый расчёт (Нагаока, Роза):
  Индуктивность: 3.525 мкГн
  Собственная ёмкость: 0.39 пФ
  Частота собственного резонанса: 137.2 МГц
  Длина провода: 942.69 мм
  Сопротивление провода: 0.083 Ом' -- --precise "${example[@]}"
expect precise-classic-line 0 'Индуктивность: 3.673 мкГн' -- "${example[@]}"
# precise.NAME=VALUE after the twelve fields, the figures present in the
# order of their names, each against the independent reference figure.
out=$("${calc[@]}" --precise --vars "${example[@]}")
[ "$(echo "$out" | grep -v '^precise\.' | tail -n 12)" = "$("${calc[@]}" --vars "${example[@]}" | tail -n 12)" ] &&
    [ "$(echo "$out" | tail -n 5 | cut -d= -f1 | tr '\n' ' ')" = "precise.Induct precise.C precise.fsr precise.wire precise.R " ] &&
    echo "$out" | tail -n 5 | awk -F= '
        BEGIN { ref["precise.Induct"] = 3.52481900816629; ref["precise.C"] = 0.386878209063349
                ref["precise.fsr"] = 137.168365127477; ref["precise.wire"] = 942.689978783079
                ref["precise.R"] = 0.0827754312737007 }
        { d = $2 / ref[$1] - 1; if (d < -2e-9 || d > 2e-9) bad = 1
          # %.10g: ten significant digits at most, no exponent at these sizes
          digits = $2; gsub(/[^0-9]/, "", digits); sub(/^0+/, "", digits)
          if (length(digits) > 10 || $2 ~ /e/) bad = 1 }
        END { exit bad }' || { echo "FAIL precise-vars: $out"; fails=$((fails + 1)); }
# Mode 0: the precise winding, fed back into mode 1, gives the wanted 10 uH.
out=$("${calc[@]}" --mode 0 --form 112 --precise --vars Induct=10 d=10 dw=0.5)
pw=$(echo "$out" | grep '^precise\.w=' | cut -d= -f2)
pl=$(echo "$out" | grep '^precise\.l=' | cut -d= -f2)
[ "$(echo "$out" | sed -n 1,3p)" = $'Длина намотки l: 26.69 мм\nЧисло витков: 53.4\nУточнённый расчёт (Нагаока, Роза):' ] &&
    [ "$(echo "$out" | sed -n 4,5p)" = $'  Число витков: 55.4\n  Длина намотки: 27.68 мм' ] &&
    "${calc[@]}" --mode 1 --form 112 --precise --vars d=10 dw=0.5 "l=$pl" "w=$pw" |
    awk -F= '/^precise\.Induct=/ { found = 1; d = $2 / 10 - 1; if (d < -1e-9 || d > 1e-9) bad = 1 }
             END { exit bad || !found }' || { echo "FAIL precise-mode-0: $out"; fails=$((fails + 1)); }
# A model without a solution says why in one line; the classic status stays.
expect precise-no-solution 0 $'Индуктивность: 0 мкГн\nУточнённый расчёт: нет решения: наружный диаметр не больше внутреннего' -- \
    --mode 1 --form 116 --precise d=10 dk=10 h=5 w=100 b=2000
expect_status precise-classic-status 4 -- --mode 0 --form 113 --precise Induct=10 d=5 dw=0.2 h=12
out=$("${calc[@]}" --mode 0 --form 113 --precise Induct=10 d=5 dw=0.2 h=12)
[ "$(echo "$out" | sed -n 1,2p)" = $'Решение не найдено: при таком шаге индуктивность убывает с ростом числа витков.
Уточнённый расчёт (Нагаока, Роза):' ] || { echo "FAIL precise-classic-status: $out"; fails=$((fails + 1)); }
# The single turn and the pot core have no precise model: the output is the
# one without --precise, and no precise. line.
for args in "--mode 0 --form 111 --vars Induct=0.31 d=1" "--mode 1 --form 111 --vars d=20 dw=1" \
    "--mode 0 --form 118 --option 135 --vars Induct=1000"; do
    # shellcheck disable=SC2086
    [ "$("${calc[@]}" --precise $args)" = "$("${calc[@]}" $args)" ] ||
        { echo "FAIL precise-none: $args"; fails=$((fails + 1)); }
done
# With a model, the output without --precise is where the output with it begins.
for args in "--mode 0 --form 115 Induct=100 d=10 l=10 b=5" "--mode 0 --form 119 --option 2 Induct=0.05 b=2" \
    "--mode 1 --form 115 d=20 dk=10 h=5 w=100"; do
    # shellcheck disable=SC2086
    without=$("${calc[@]}" $args)
    # shellcheck disable=SC2086
    with=$("${calc[@]}" --precise $args)
    n=$(echo "$without" | wc -l)
    [ "$(echo "$with" | head -n "$n")" = "$without" ] &&
        echo "$with" | sed -n "$((n + 1))p" | grep -q '^Уточнённый расчёт (' ||
        { echo "FAIL precise-after-classic: $args: $with"; fails=$((fails + 1)); }
done

# --freq: the frequency block after the precise block (the model's worked
# example at 10 MHz); with --vars freq.NAME after precise.NAME, each against
# the 40-digit reference figure of calc/tests/frequency_reference.py.
precise=$("${calc[@]}" --precise "${example[@]}")
expect freq-example 0 "$precise"$'\nКатушка на частоте 10 МГц (скин-эффект и эффект близости):
  Глубина скин-слоя: 20.9 мкм
  Коэффициент близости (Медхерст): 2.522
  Сопротивление провода на частоте: 1.238 Ом
  Индуктивность на частоте: 3.504 мкГн
  Последовательное сопротивление потерь: 1.252 Ом
  Реактивное сопротивление: 220.18 Ом
  Добротность Q: 175.9' -- --precise --freq 10 "${example[@]}"
out=$("${calc[@]}" --precise --freq 10 --vars "${example[@]}")
[ "$(echo "$out" | grep -c '^precise\.')" = 5 ] &&
    [ "$(echo "$out" | tail -n 7 | cut -d= -f1 | tr '\n' ' ')" = "freq.skin freq.Phi freq.Rac freq.L freq.R freq.X freq.Q " ] &&
    echo "$out" | tail -n 7 | awk -F= '
        BEGIN { ref["freq.skin"] = 20.89783796937823; ref["freq.Phi"] = 2.52230149872449
                ref["freq.Rac"] = 1.238350667317505; ref["freq.L"] = 3.504216696027202
                ref["freq.R"] = 1.251641716927943; ref["freq.X"] = 220.1764285765151
                ref["freq.Q"] = 175.9101071806083 }
        { d = $2 / ref[$1] - 1; if (d < -1e-8 || d > 1e-8) bad = 1
          digits = $2; gsub(/[^0-9]/, "", digits); sub(/^0+/, "", digits)
          if (length(digits) > 10 || $2 ~ /e/) bad = 1 }
        END { exit bad }' || { echo "FAIL freq-vars: $out"; fails=$((fails + 1)); }
# At or above self-resonance (137.2 MHz) one line, and no freq. figure.
expect freq-not-inductor 0 "$precise"$'\nКатушка на частоте 200 МГц (скин-эффект и эффект близости):
  Частота не ниже собственного резонанса: катушка здесь не индуктивность (выше резонанса это ёмкость)' -- \
    --precise --freq 200 "${example[@]}"
[ "$("${calc[@]}" --precise --freq 200 --vars "${example[@]}" | grep -c '^freq\.')" = 0 ] ||
    { echo "FAIL freq-not-inductor-vars"; fails=$((fails + 1)); }
# --copper: the conductor in the precise block's resistance and Rosa's ks
# (113: 0.7 mm copper in 0.8 mm wire); the wire's own diameter changes
# nothing; a copper diameter above the wire's gets its one line.
expect copper 0 $'Индуктивность: 1.831 мкГн\nУточнённый расчёт (Нагаока, Роза):
  Индуктивность: 1.754 мкГн
  Собственная ёмкость: 0.64 пФ
  Частота собственного резонанса: 151.2 МГц
  Длина провода: 754.36 мм
  Сопротивление провода: 0.034 Ом
Катушка на частоте 14 МГц (скин-эффект и эффект близости):
  Глубина скин-слоя: 17.66 мкм
  Коэффициент близости (Медхерст): 1.348
  Сопротивление провода на частоте: 0.457 Ом
  Индуктивность на частоте: 1.735 мкГн
  Последовательное сопротивление потерь: 0.465 Ом
  Реактивное сопротивление: 152.66 Ом
  Добротность Q: 328.3' -- --mode 1 --form 113 --precise --freq 14 --copper 0.7 d=19.2 dw=0.8 h=2 l=24 w=12
[ "$("${calc[@]}" --precise --copper 0.5 "${example[@]}")" = "$precise" ] ||
    { echo "FAIL copper-equal-to-wire"; fails=$((fails + 1)); }
expect copper-above-wire 0 "$precise"$'\nКатушка на частоте: нет решения: диаметр провода по меди больше диаметра провода' -- \
    --precise --freq 10 --copper 0.6 "${example[@]}"
# Forms without the block: --freq adds nothing.
[ "$("${calc[@]}" --precise --freq 10 --mode 1 --form 115 d=20 dk=10 h=5 w=100)" = \
    "$("${calc[@]}" --precise --mode 1 --form 115 d=20 dk=10 h=5 w=100)" ] ||
    { echo "FAIL freq-other-form"; fails=$((fails + 1)); }
# --sweep: after everything else the header and N log-spaced rows, the last
# one F2; 10 MHz is the block's figures, 1000 MHz (above f_sr) has no Q.
out=$("${calc[@]}" --precise --freq 10 --vars --sweep 0.1 1000 5 "${example[@]}")
sweep=$(echo "$out" | tail -n 6)
[ "$(echo "$out" | head -n -6)" = "$("${calc[@]}" --precise --freq 10 --vars "${example[@]}")" ] &&
    [ "$(echo "$sweep" | head -n 1)" = "f_MHz,L_uH,R_ohm,Q" ] &&
    [ "$(echo "$sweep" | cut -d, -f1 | tail -n 5 | tr '\n' ' ')" = "0.1 1 10 100 1000 " ] &&
    echo "$sweep" | sed -n 4p | awk -F, '{ d1 = $2 / 3.504216696027202 - 1; d2 = $3 / 1.251641716927943 - 1
        d3 = $4 / 175.9101071806083 - 1; exit !(d1 * d1 < 1e-16 && d2 * d2 < 1e-16 && d3 * d3 < 1e-16) }' &&
    echo "$sweep" | sed -n 5p | grep -q '^100,[0-9.]*,[0-9.]*,[0-9.]*$' &&
    echo "$sweep" | sed -n 6p | grep -q '^1000,-[0-9.]*,[0-9.]*,$' ||
    { echo "FAIL sweep: $out"; fails=$((fails + 1)); }
[ "$("${calc[@]}" --precise --freq 10 --sweep 1 100 1000 "${example[@]}" | tail -n 1001 | grep -c '^[0-9.e+-]*,[0-9.e+-]*,[0-9.e+-]*,[0-9.e+-]*$')" = 1000 ] ||
    { echo "FAIL sweep-1000"; fails=$((fails + 1)); }
# Bad frequency options: status 2 with a message.
expect freq-without-precise 2 '' -- --freq 10 "${example[@]}"
stderr_has freq-without-precise "--freq needs --precise"
expect copper-without-precise 2 '' -- --copper 0.4 "${example[@]}"
expect sweep-without-freq 2 '' -- --precise --sweep 1 10 5 "${example[@]}"
stderr_has sweep-without-freq "--sweep needs --freq"
for bad in 0 0.0 -5 abc 1e3 '' 1,5; do
    expect "freq '$bad'" 2 '' -- --precise --freq "$bad" "${example[@]}"
    expect "copper '$bad'" 2 '' -- --precise --copper "$bad" "${example[@]}"
done
expect freq-missing 2 '' -- --precise "${example[@]}" --freq
for bad in "0 10 5" "1 0 5" "1 10 0" "1 10 x" "1 10 2.5" "1 10 1000001" "1 10"; do
    # shellcheck disable=SC2086
    expect "sweep '$bad'" 2 '' -- --precise --freq 10 "${example[@]}" --sweep $bad
done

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
# The pitch equal to the wire is accepted: 54.2 turns (calc/tests/reference_values.py).
expect equal-pitch 0 $'  \nДлина намотки l: 27.6 мм\nЧисло витков: 54.2' -- \
    --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=0.5
expect diameters 3 '' -- --mode 0 --form 116 Induct=10 d=10 dk=10 h=5
stderr_has diameters "Данные введены неверно!"
# Row 2 of the pot core may be zero; row 3 of the close-wound coil in mode 1 too.
expect pot-core-row-2 0 $'Сердечник: Свои размеры\nЧисло витков: 3.7' -- \
    --mode 0 --form 118 Induct=100 d=30 dk=0 l=12.5 dw=5 h=19 b=13 n=2000
expect beyond-bound 0 'Индуктивность: 0 мкГн' -- --mode 1 --form 112 d=10 dw=0.5

# No result: status 4, the line that says why still printed.
expect no-solution 4 'Решение не найдено: при таком шаге индуктивность убывает с ростом числа витков.' -- \
    --mode 0 --form 113 Induct=10 d=5 dw=0.2 h=12
# 10^200 turns: the inductance overflows the 64-bit real.
expect undefined 4 'Индуктивность: не определено' -- \
    --mode 1 --form 112 d=10 dw=0.5 "w=1$(printf '%0200d' 0)"
# The fields after the calculation: dk is the mean diameter d + dw.
expect undefined-vars 4 $'Индуктивность: не определено\nInduct=0\nCapacity=0\nFreq=0\nd=10\nl=0
w=1e+200\ndw=0.5\nh=0\nb=0\ndk=10.5\nn=0\nAux=0' -- \
    --mode 1 --form 112 --vars d=10 dw=0.5 "w=1$(printf '%0200d' 0)"

# Help.
expect_status help 0 -- --help
"${calc[@]}" --help | grep -q '^usage: kavrel-calc' || { echo "FAIL help text"; fails=$((fails + 1)); }
"${calc[@]}" --help | grep -q '4 no result' || { echo "FAIL help lacks status 4"; fails=$((fails + 1)); }
"${calc[@]}" --help | grep -q '^  --precise ' || { echo "FAIL help lacks --precise"; fails=$((fails + 1)); }
for option in --freq --copper --sweep; do
    "${calc[@]}" --help | grep -q "^  $option " || { echo "FAIL help lacks $option"; fails=$((fails + 1)); }
done
out=$("${calc[@]}" --help --mode 0 --form 112 --option 1)
echo "$out" | grep -q 'CalcCloseWoundWire' && echo "$out" | grep -q 'Длина намотки l \[мм\]' ||
    { echo "FAIL calculation help: $out"; fails=$((fails + 1)); }

# --option in the usage text against what the calculator accepts: every
# form it names with 0..N takes the options 0 to N and refuses N + 1, every
# other form refuses option 1, and the pot core takes its own dimensions and
# the ends of its standard-core range and refuses the number past it.
accepts() { "${calc[@]}" --help --mode "$1" --form "$2" --option "$3" >/dev/null 2>&1; }
option_text=$("${calc[@]}" --help | sed -n '/^  --option /,/^  --vars /p' | sed '$d' | tr -s ' \n' '  ')
declare -A top_option=()
pot=""
IFS=';' read -ra clauses <<<"$option_text"
for clause in "${clauses[@]}"; do
    if [[ $clause =~ \(([0-9]+)\ in\ mode\ ([0-9])\)\ ([0-9]+)\ own\ dimensions.*\ ([0-9]+)\.\.([0-9]+)\ a\ standard\ core ]]; then
        pot="${BASH_REMATCH[2]} ${BASH_REMATCH[1]} ${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[5]}"
    elif [[ $clause =~ in\ mode\ ([0-9]) ]]; then
        mode=${BASH_REMATCH[1]}
        while read -r group; do
            [ -n "$group" ] || continue
            top=${group#0..}
            top=${top%% *}
            for form in $(echo "${group#* for }" | grep -oE '[0-9]{3}'); do
                top_option["$mode $form"]=$top
            done
        done < <(echo "$clause" | grep -oE '0\.\.[0-9]+ for [0-9]{3}((, | and )[0-9]{3})*')
    fi
done
if [ "${#top_option[@]}" = 0 ] || [ -z "$pot" ]; then
    echo "FAIL help: no option ranges or no core list read from: $option_text"
    fails=$((fails + 1))
fi
read -r pot_mode pot_form pot_own pot_low pot_high <<<"$pot"
for mode in 0 1; do
    for form in 111 112 113 114 115 116 117 118 119; do
        if [ "$mode $form" = "$pot_mode $pot_form" ]; then
            for option in "$pot_own" "$pot_low" "$pot_high"; do
                accepts "$mode" "$form" "$option" ||
                    { echo "FAIL help: mode $mode form $form refuses option $option"; fails=$((fails + 1)); }
            done
            ! accepts "$mode" "$form" $((pot_high + 1)) && ! accepts "$mode" "$form" 1 ||
                { echo "FAIL help: mode $mode form $form takes an option past its cores"; fails=$((fails + 1)); }
            continue
        fi
        top=${top_option["$mode $form"]:-0}
        for ((option = 1; option <= top; option++)); do
            accepts "$mode" "$form" "$option" ||
                { echo "FAIL help: mode $mode form $form refuses option $option of 0..$top"; fails=$((fails + 1)); }
        done
        ! accepts "$mode" "$form" $((top + 1)) ||
            { echo "FAIL help: mode $mode form $form takes option $((top + 1)), past 0..$top"; fails=$((fails + 1)); }
    done
done

# The wire and ring tables. Figures typed from the published sources: IEC
# 60317 0.500 mm grade 1 0.5240-0.5440 (midpoint 0.534), grade 2
# 0.5450-0.5660 (0.5555); AWG 24 bare 0.5105 mm, 0.084219 ohm/m (S1), heavy
# build 0.5650 mm; FT-50 12.70/7.14/4.78 mm, 43 mix A_L 440 (Fair-Rite), 470,
# 523 (Amidon); T-37 9.52/5.21/3.25 mm, mix -10 2.5 nH (Amidon), mu not
# published.
out=$("${calc[@]}" --wires)
[ "$(echo "$out" | head -1)" = "family,name,copper_mm,overall_mm,ohm_per_m,source" ] &&
    echo "$out" | grep -q '^iec-grade1,0.5,0.5,0.534,0.08781,' &&
    echo "$out" | grep -q '^iec-grade2,0.5/2,0.5,0.5555,' &&
    echo "$out" | grep -q '^awg-heavy,awg24/heavy,0.5105,0.565,0.084219,' ||
    { echo "FAIL --wires"; fails=$((fails + 1)); }
out=$("${calc[@]}" --rings)
[ "$(echo "$out" | head -1)" = "size,D_mm,d_mm,h_mm,material,mu,AL_min_nH,AL_max_nH,AL_figures" ] &&
    echo "$out" | grep -qx 'FT-50,12.7,7.14,4.78,43,800,440,523,3' &&
    echo "$out" | grep -qx 'T-37,9.52,5.21,3.25,-10,,2.5,2.5,1' &&
    echo "$out" | grep -qx 'K20x12x6,20,12,6,2000NM,2000,,,0' ||
    { echo "FAIL --rings"; fails=$((fails + 1)); }
out=$("${calc[@]}" --mode 0 --form 112 --wire awg24/heavy --vars Induct=10 d=10)
echo "$out" | grep -qx 'dw=0.565' && echo "$out" | grep -qx 'wire.copper=0.5105' &&
    echo "$out" | grep -qx 'wire.R=0.084219' ||
    { echo "FAIL --wire awg24/heavy: $out"; fails=$((fails + 1)); }
expect wire-grade2 0 "$("${calc[@]}" --mode 0 --form 112 Induct=10 d=10 dw=0.5555)" -- \
    --mode 0 --form 112 --wire 0.5/2 Induct=10 d=10
# With --freq the wire's copper diameter goes into the frequency rows.
expect wire-copper 0 "$("${calc[@]}" --mode 0 --form 112 --precise --freq 10 --copper 0.5 \
    Induct=10 d=10 dw=0.534)" -- --mode 0 --form 112 --precise --freq 10 --wire 0.5 Induct=10 d=10
expect_status wire-unknown 2 -- --mode 0 --form 112 --wire 0.22 Induct=10 d=10
stderr_has wire-unknown "no such wire in the table: 0.22; nearest: 0.224, 0.212, 0.236"
expect_status wire-junk 2 -- --mode 0 --form 112 --wire 0.5/3 Induct=10 d=10
# The nearest wires of a wire diameter found: 0.375 (0.405) and 0.4 (0.43).
expect nearest 0 $'Диаметр провода d: 0.42 мм\nСтандартный провод тоньше: 0.375 (по изоляции 0.405 мм): витков 46.7, длина 18.9 мм\nСтандартный провод толще: 0.4 (по изоляции 0.43 мм): витков 48.4, длина 20.83 мм\nЧисло витков: 47.7' -- \
    --mode 0 --form 112 --option 1 --nearest 1 Induct=10 d=10 l=20
# FT-50-43 for 10 uH: sqrt(10000/523) = 4.37 to sqrt(10000/440) = 4.77 turns.
expect ring-spread 0 $'По A_L изготовителя (от 440 до 523 нГн/виток^2): N от 4.4 до 4.8\nЧисло витков: 4.8' -- \
    --mode 0 --form 117 --ring FT-50 --material 43 Induct=10
expect ring-spread-en 0 $'By the maker\'s A_L (from 440 to 523 nH/turn^2): N from 4.4 to 4.8\nNumber of turns: 4.8' -- \
    --lang en --mode 0 --form 117 --ring ft50 --material 43 Induct=10
out=$("${calc[@]}" --mode 0 --form 117 --ring FT-50 --material 43 --vars Induct=10)
echo "$out" | grep -qx 'd=12.7' && echo "$out" | grep -qx 'b=800' &&
    echo "$out" | grep -qx 'core.wmin=4.372694694' && echo "$out" | grep -qx 'core.wmax=4.767312946' ||
    { echo "FAIL ring --vars: $out"; fails=$((fails + 1)); }
expect ring-cyrillic 0 "$("${calc[@]}" --mode 0 --form 117 --ring K20x12x6 --material 2000NM Induct=100)" -- \
    --mode 0 --form 117 --ring К20х12х6 --material 2000НМ Induct=100
expect_status ring-unknown 2 -- --mode 0 --form 117 --ring FT-51 --material 43 Induct=10
expect_status ring-foreign-material 2 -- --mode 0 --form 117 --ring FT-50 --material 2000NM Induct=10
expect_status ring-mu-gap 2 -- --mode 0 --form 117 --ring T-37 --material -10 Induct=10
stderr_has ring-mu-gap "not published"
expect_status ring-not-a-ring 2 -- --mode 0 --form 112 --ring FT-50 --material 43 Induct=10 d=1
# By A_L: sqrt(10 * 1000 / 440) = 4.767 turns; 440 * 15^2 / 1000 = 99 uH.
out=$("${calc[@]}" --mode 0 --form 117 --al 440 --vars Induct=10)
echo "$out" | grep -qx 'Число витков: 4.8' && echo "$out" | grep -qx 'core.AL=440' &&
    echo "$out" | grep -qx 'core.w=4.767312946' ||
    { echo "FAIL --al: $out"; fails=$((fails + 1)); }
expect al-inductance 0 'Индуктивность: 99 мкГн' -- --mode 1 --form 116 --al 440 w=15
expect_status al-zero 3 -- --mode 0 --form 117 --al 0 Induct=10
stderr_has al-zero "A_L должен быть больше нуля"
expect_status al-limit 3 -- --mode 1 --form 116 --al 72057594037927936 w=1
stderr_has al-limit "2^56"
# Measured: 10 turns at 69.3147 uH on 20/10/5 mm: mu 1000, A_L 693.147 nH,
# 100 uH with 10 * sqrt(100 / 69.3147) = 12.01 turns.
expect measured 0 $'Проницаемость кольца µ: 1000\nA_L: 693.147 нГн/виток^2\nЧисло витков: 12' -- \
    --mode 0 --form 117 --measured 10,69.31471805599453 d=20 dk=10 h=5 Induct=100
expect_status measured-zero 3 -- --mode 0 --form 117 --measured 10,0 d=20 dk=10 h=5
stderr_has measured-zero "Измеренная индуктивность должна быть больше нуля"
expect_status measured-inside-out 3 -- --mode 0 --form 117 --measured 10,5 d=10 dk=10 h=5
stderr_has measured-inside-out "Внутренний диаметр кольца должен быть меньше внешнего"
expect_status measured-mode1 2 -- --mode 1 --form 116 --measured 10,5 d=20 dk=10 h=5

rm -f /tmp/kavrel-calc-err.$$
[ "$fails" = 0 ] && echo "all kavrel-calc checks passed"
exit $((fails > 0))
