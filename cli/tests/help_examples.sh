#!/bin/bash
# The English help's worked examples against what kavrel-calc --lang en
# prints for the coil each page describes: the example of frequency.html
# (the whole output: classic line, precise block, frequency block), the
# precise block of precise.html, and the result lines of log.html's block.
# The pages are read as they ship (help/en beside this folder), their
# entities decoded, so a page whose example no longer matches the program's
# English, in a word or a figure, fails here.
# Usage: help_examples.sh [wine] path/to/kavrel-calc
calc=("$@")
help="$(cd "$(dirname "$0")/../../help/en" && pwd)"
fails=0
# The text of the first <pre> block of PAGE, entities decoded.
example() {
    python3 - "$help/$1" <<'PY'
import html, re, sys
page = open(sys.argv[1], encoding="cp1252").read()
m = re.search(r"<pre>(.*?)</pre>", page, re.S)
print(html.unescape(m.group(1)) if m else "(no example)")
PY
}
compare() { # compare NAME HELP-TEXT PROGRAM-TEXT
    if [ "$2" != "$3" ]; then
        echo "FAIL $1"
        diff <(printf '%s\n' "$2") <(printf '%s\n' "$3")
        fails=$((fails + 1))
    fi
}
run() { local out; out=$("${calc[@]}" --lang en "$@" 2>&1); printf '%s' "${out//$'\r'/}"; }

coil=(--mode 1 --form 112 --precise d=9.5 dw=0.5 l=20 w=30)
compare frequency.html "$(example frequency.html)" "$(run "${coil[@]}" --freq 10)"
compare precise.html "$(example precise.html)" "$(run "${coil[@]}" | tail -n +2)"
# log.html: the block of a 10 µH close-wound coil, 10 mm former, 0.5 mm
# wire; its last two lines are the calculation's result lines.
compare log.html "$(example log.html | tail -n 2)" \
    "$(run --mode 0 --form 112 Induct=10 d=10 dw=0.5)"
echo "$fails failed"
[ "$fails" = 0 ]
