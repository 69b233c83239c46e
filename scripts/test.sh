#!/usr/bin/env bash
# Installs what is missing, builds the native and the Windows build, and runs
# every test: the portable tests natively (with AddressSanitizer and UBSan),
# then the portable and the Windows-side tests under Wine in a virtual display
# that this script starts and stops itself. Fails when any test fails or when
# the Windows-side tests could not run at all.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/setup.sh" test

echo "== native build"
configure_native
cmake --build "$NATIVE_BUILD" -j "$JOBS"

echo "== windows build"
configure_win
cmake --build "$WIN_BUILD" -j "$JOBS"

summary=()
total_pass=0
total_fail=0
run_ctest() { # label, build dir, ctest prefix...
  local label=$1 dir=$2; shift 2
  local log="$dir/ctest.log" rc=0
  "$@" ctest --test-dir "$dir" --output-on-failure -j "$JOBS" 2>&1 | tee "$log" || rc=$?
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [[ -z "$line" ]]; then
    echo "$label: no tests ran" >&2
    total_fail=$((total_fail + 1))
    summary+=("$label: no tests ran")
    return
  fi
  local failed all
  failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  all=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  if ((all == 0)); then
    echo "$label: no tests ran" >&2
    total_fail=$((total_fail + 1))
  fi
  if ((rc != 0 && failed == 0)); then failed=1; fi
  total_pass=$((total_pass + all - failed))
  total_fail=$((total_fail + failed))
  summary+=("$label: $((all - failed)) of $all test programs passed")
}

echo "== native tests"
run_ctest native "$NATIVE_BUILD"

echo "== windows tests (Wine, virtual display)"
command -v wine >/dev/null || { echo "wine is missing: the Windows-side tests cannot run" >&2; exit 1; }
ensure_test_prefix
ensure_scaled_test_prefixes
# One Wine session for the whole run in each prefix without a virtual
# desktop: every test program under Wine is a process of its own, and each
# that finds no session left running boots one anew, which costs more than
# many a test and grows with the machine's load. The sessions are booted
# in the virtual display, once, before the tests start, and ended below
# (the prefixes with a virtual desktop keep theirs only while their tests
# run: their desktop covers the display). The session's processes get none
# of the run's output pipes, which they would hold open past its end.
export KAVREL_WARM_PREFIXES="$TEST_WINEPREFIX:$(scaled_test_prefix 120):$(scaled_test_prefix 144)"
# shellcheck disable=SC2016
run_ctest windows "$WIN_BUILD" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  IFS=: read -ra prefixes <<<"$KAVREL_WARM_PREFIXES"
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX="$prefix" wineserver -p </dev/null >/dev/null 2>&1
    WINEPREFIX="$prefix" wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  done
  exec "$@"' warm
WINEPREFIX="$TEST_WINEPREFIX" wineserver -k 2>/dev/null || true
for dpi in "${SCALED_TEST_DPIS[@]}"; do
  WINEPREFIX="$(scaled_test_prefix "$dpi")" wineserver -k 2>/dev/null || true
done

echo "== release package"
PACKAGE="Kavrel-$(kavrel_version)-win32.zip"
if "$ROOT/scripts/package.sh" "$WIN_BUILD" >"$WIN_BUILD/package.log" 2>&1 &&
   [[ $(unzip -Z1 "$WIN_BUILD/$PACKAGE" |
        grep -cE '/(Kavrel\.exe|Kavrel\.dll|Kavrel\.chm|Kavrel-en\.chm|README\.txt|README-en\.txt|help/index\.html|help-en/index\.html)$') == 8 ]]; then
  summary+=("package: $PACKAGE built")
else
  cat "$WIN_BUILD/package.log" >&2
  summary+=("package: FAILED")
  total_fail=$((total_fail + 1))
fi

# The package's programs are stripped copies: its calculator still computes.
shipped=("$WIN_BUILD"/package/Kavrel-*-win32/kavrel-calc.exe)
if [[ -f "${shipped[0]}" ]] &&
   [[ "$(WINEPREFIX="$TEST_WINEPREFIX" wine "${shipped[0]}" --mode 1 --form 112 d=10 dw=0.5 l=20 w=30)" \
      == "Индуктивность: 4.013 мкГн" ]]; then
  summary+=("package: its stripped kavrel-calc.exe computes")
else
  summary+=("package: its kavrel-calc.exe FAILED")
  total_fail=$((total_fail + 1))
fi
WINEPREFIX="$TEST_WINEPREFIX" wineserver -k 2>/dev/null || true

printf '%s\n' "${summary[@]}"
echo "programs: $total_pass passed, $total_fail failed"
((total_fail == 0))
