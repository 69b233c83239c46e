#!/usr/bin/env bash
# Runs the same kavrel-calc calculations through two builds and compares
# what they print, byte for byte: standard output, standard error and exit
# status. Every mode, coil form and option is covered (each standard core
# too), with random inputs from a fixed seed, edge inputs (zero, tiny, huge,
# long digit strings, missing fields) and the --help listings; a few run the
# step-by-step searches. Use it to show that a change of the code leaves
# every result as it was.
#
#   scripts/compare-calc.sh [-n COUNT] [-s SEED] OLD NEW
#
# OLD and NEW are commands, e.g. /path/kavrel-calc or "wine /path/kavrel-calc.exe".
# Prints the number of calculations and of differences; exits 1 on a difference.
set -euo pipefail

count=400
seed=12
while getopts "n:s:" opt; do
  case $opt in
    n) count=$OPTARG ;;
    s) seed=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if (($# != 2)); then
  echo "usage: $0 [-n COUNT] [-s SEED] OLD NEW" >&2
  exit 2
fi
read -r -a old <<<"$1"
read -r -a new <<<"$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One calculation a line: the arguments, separated by blanks.
python3 - "$count" "$seed" >"$work/cases" <<'EOF'
import random, sys
count, seed = int(sys.argv[1]), int(sys.argv[2])
rnd = random.Random(seed)
selections = [(0, 111, None), (0, 112, 0), (0, 112, 1), (0, 113, None), (0, 114, None),
              (0, 115, 0), (0, 115, 1), (0, 116, None), (0, 117, None),
              (0, 119, 0), (0, 119, 1), (0, 119, 2)]
selections += [(0, 118, core) for core in range(128, 145)]
selections += [(1, form, None) for form in range(111, 120)]
# Selections without a calculation or with an option the form lacks.
odd = [(1, 118, 3), (0, 112, 2), (0, 118, 127), (0, 118, 145), (2, 111, None), (0, 120, None),
       (0, 113, 1), (1, 115, 0)]
fields = ["Induct", "d", "l", "w", "dw", "h", "b", "dk", "n"]
edges = ["0", "0.0", "0.0001", "1", "3", "6", "1000", "99999999", "0.000000001",
         "123456789012345678", "31415926535897932384626", "7.", ".5", "100000000000000000000"]

def value():
    r = rnd.random()
    if r < 0.15:
        return rnd.choice(edges)
    if r < 0.45:
        return "%d" % rnd.randint(1, 60)
    return ("%." + str(rnd.randint(0, 6)) + "f") % rnd.uniform(0.01, 80)

cases = []
for mode in (0, 1):
    for form in range(111, 120):
        cases.append("--help --mode %d --form %d" % (mode, form))
cases.append("--help")
i = 0
while len(cases) < count:
    if i % 25 == 24:
        mode, form, option = rnd.choice(odd)
    else:
        mode, form, option = selections[i % len(selections)]
    i += 1
    args = ["--mode", str(mode), "--form", str(form)]
    if option is not None:
        args += ["--option", str(option)]
    if rnd.random() < 0.7:
        args.append("--vars")
    for f in fields:
        if rnd.random() < 0.9:
            args.append("%s=%s" % (f, value()))
    # Keep the pitch above the wire and the inner diameter below the outer
    # in most cases, so that most calculations get past the checks.
    if rnd.random() < 0.7:
        args += ["dw=0.5", "h=%.2f" % rnd.uniform(0.6, 3), "dk=%.2f" % rnd.uniform(0.1, 5),
                 "d=%.1f" % rnd.uniform(6, 40)]
    # A few literal searches, on inputs small enough to finish quickly.
    if rnd.random() < 0.04 and mode == 0:
        args += ["--stepwise", "Induct=%.3f" % rnd.uniform(0.1, 3)]
    cases.append(" ".join(args))
print("\n".join(cases[:count]))
EOF

run() { # run OUTFILE COMMAND... ARGS
  local out=$1
  shift
  local rc=0
  "$@" >"$out.out" 2>"$out.err" </dev/null || rc=$?
  echo "$rc" >"$out.rc"
}

# Whether the last two runs printed the same bytes and ended alike.
same() {
  local part
  for part in out err rc; do
    cmp -s "$work/a.$part" "$work/b.$part" || return 1
  done
}

n=0
diffs=0
transient=0
declare -A statuses=()
while read -r line; do
  read -r -a args <<<"$line"
  n=$((n + 1))
  run "$work/a" "${old[@]}" "${args[@]}"
  run "$work/b" "${new[@]}" "${args[@]}"
  rc=$(<"$work/b.rc")
  statuses[$rc]=$((${statuses[$rc]:-0} + 1))
  if ! same; then
    # Run both once more: a difference that does not come back was the
    # runner's (Wine's connection to its server breaking off, say).
    run "$work/a" "${old[@]}" "${args[@]}"
    run "$work/b" "${new[@]}" "${args[@]}"
    if same; then
      transient=$((transient + 1))
      echo "transient difference, gone on a second run: $line"
    else
      diffs=$((diffs + 1))
      echo "DIFF: $line"
      for part in out err rc; do
        diff "$work/a.$part" "$work/b.$part" | head -5 || true
      done
    fi
  fi
done <"$work/cases"
summary=""
for rc in $(printf '%s\n' "${!statuses[@]}" | sort -n); do
  summary+=" status $rc: ${statuses[$rc]};"
done
echo "$n calculations,$summary $diffs differences ($transient transient)"
((diffs == 0))
