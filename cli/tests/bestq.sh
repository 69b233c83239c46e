#!/bin/bash
# kavrel-calc --best-q from the outside: the usage errors (2), a refused
# input (3), the one line of limits no design meets (4), and a search whose
# best.NAME figures are the best row of its own --all table, with the
# wanted effective inductance and the self-resonance limit kept by every
# row that keeps the limits. Usage: bestq.sh [wine] path/to/kavrel-calc
calc=("$@")
fails=0
err=/tmp/kavrel-calc-bestq-err.$$
trap 'rm -f $err' EXIT

status_is() { # status_is NAME STATUS -- ARGS...
    local name="$1" status="$2"
    shift 3
    "${calc[@]}" "$@" >/dev/null 2>$err
    local rc=$?
    if [ "$rc" != "$status" ]; then
        echo "FAIL $name: status $rc (want $status)"
        cat $err
        fails=$((fails + 1))
    fi
}

search=(--mode 0 --form 113 --precise --freq 14 --best-q)
status_is no-freq 2 -- --mode 0 --form 113 --precise --best-q Induct=2 d=20
status_is no-precise 2 -- --mode 0 --form 113 --freq 14 --best-q Induct=2 d=20
status_is copper 2 -- "${search[@]}" --copper 0.5 Induct=2 d=20
status_is family-unknown 2 -- "${search[@]}" --family litz Induct=2 d=20
status_is ratio-below-one 2 -- "${search[@]}" --srf-ratio 0.5 Induct=2 d=20
status_is length-not-number 2 -- "${search[@]}" --max-length -3 Induct=2 d=20
status_is all-alone 2 -- --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=1 --all
status_is family-alone 2 -- --mode 0 --form 113 Induct=10 d=10 dw=0.5 h=1 --family awg
status_is other-form 2 -- --mode 0 --form 114 --precise --freq 14 --best-q Induct=2 d=20
status_is mode-1 2 -- --mode 1 --form 112 --precise --freq 14 --best-q d=20 dw=0.5 l=10 w=5
status_is no-former 3 -- "${search[@]}" Induct=2

# No winding of 2 uH on 20 mm resonates 100 times above 14 MHz: one line.
out=$("${calc[@]}" "${search[@]}" --srf-ratio 100 Induct=2 d=20)
rc=$?
want='Наибольшая добротность: нет решения: ни у одной намотки собственный резонанс не выше частоты в заданное число раз'
if [ "$rc" != 4 ] || [ "$out" != "$want" ]; then
    echo "FAIL srf-line: status $rc: $out"
    fails=$((fails + 1))
fi
out=$("${calc[@]}" --lang en "${search[@]}" --max-length 1.5 Induct=2 d=20)
if [ "$out" != 'Highest Q: no solution: no winding fits into the longest winding' ]; then
    echo "FAIL length-line-en: $out"
    fails=$((fails + 1))
fi

# A search per family and form: best.* is the row of highest Q among the
# rows without a limit, every such row has L_eff 2 uH within 1e-6, f_sr at
# least 3 x 14 MHz and a winding of at most 30 mm, and the block names the
# same wire.
for family in metric1 metric2 awg; do
    for form in 112 113; do
        args=(--mode 0 --form $form --precise --freq 14 --best-q --family $family --max-length 30
              --vars --all Induct=2 d=20)
        out=$("${calc[@]}" "${args[@]}" | tr -d '\r')
        rc=$?
        wire=$(echo "$out" | sed -n 's/^best\.wire=//p')
        if [ "$rc" != 0 ] || [ -z "$wire" ] ||
            ! echo "$out" | grep -qF "$wire (по лаку" ||
            ! echo "$out" | grep -qx 'wire,dw,copper,p,w,l,L,Leff,R,Q,fsr,limit' ||
            ! echo "$out" | awk -F, -v wire="$wire" '
                /^best\.Q=/ { split($0, a, "="); bestQ = a[2] }
                /^best\.Leff=/ { split($0, a, "="); bestL = a[2] }
                /^wire,dw,/ { table = 1; next }
                table && NF == 12 {
                    rows++
                    if ($12 != "" && $12 != "inductive" && $12 != "model" && $12 != "length" &&
                        $12 != "srf" && $12 != "length+srf") { print "bad limit " $0; bad = 1 }
                    if ($12 != "") next
                    kept++
                    if ($8 < 2 * (1 - 1e-6) || $8 > 2 * (1 + 1e-6)) { print "Leff " $0; bad = 1 }
                    if ($11 < 42) { print "fsr " $0; bad = 1 }
                    if ($6 > 30) { print "length " $0; bad = 1 }
                    if ($10 > maxQ) { maxQ = $10; maxWire = $1 }
                }
                END {
                    if (rows < 20 || kept < 1) { print "rows " rows " kept " kept; bad = 1 }
                    if (maxWire != wire || maxQ != bestQ + 0) { print "best " maxWire " " maxQ; bad = 1 }
                    if (bestL < 2 * (1 - 1e-6) || bestL > 2 * (1 + 1e-6)) { print "best.Leff " bestL; bad = 1 }
                    exit bad
                }'; then
            echo "FAIL search $family $form (status $rc)"
            echo "$out" | head -20
            fails=$((fails + 1))
        fi
    done
done

# The best design fed back into the inductance calculation of its form: the
# frequency block there shows the wanted inductance, the same Q and the same
# self-resonance (to the ten digits best.NAME carries).
for form in 112 113; do
    out=$("${calc[@]}" --mode 0 --form $form --precise --freq 14 --best-q --max-length 30 --vars \
        Induct=2 d=20 | tr -d '\r')
    get() { echo "$out" | sed -n "s/^$1=//p"; }
    # The close-wound coil's pitch is l / w: l from the printed w and dw, so
    # that the ten-digit texts give the wire's pitch and not a hair below.
    length=$(awk -v w="$(get best.w)" -v d="$(get best.dw)" 'BEGIN { printf "%.17g", w * d }')
    pitch=()
    [ $form = 113 ] && pitch=(h="$(get best.p)") && length=$(get best.l)
    back=$("${calc[@]}" --mode 1 --form $form --precise --freq 14 --copper "$(get best.copper)" \
        --vars d=20 dw="$(get best.dw)" l="$length" w="$(get best.w)" "${pitch[@]}" | tr -d '\r')
    if ! echo "$back" | awk -v Q="$(get best.Q)" -v fsr="$(get best.fsr)" '
        function off(a, b) { return a > b ? a / b - 1 : b / a - 1 }
        /^freq\.L=/ { split($0, a, "="); L = a[2] }
        /^freq\.Q=/ { split($0, a, "="); q = a[2] }
        /^precise\.fsr=/ { split($0, a, "="); f = a[2] }
        END { exit !(L != "" && off(L, 2) < 1e-6 && off(q, Q) < 1e-6 && off(f, fsr) < 1e-6) }'; then
        echo "FAIL round trip $form: $(get best.wire) Q $(get best.Q) fsr $(get best.fsr)"
        echo "$back" | grep -E '^(freq|precise)\.'
        fails=$((fails + 1))
    fi
done

[ $fails = 0 ] && echo "all passed"
exit $((fails > 0))
