#!/bin/bash
# Runs one of the command-line test scripts (cli/tests/*.sh) under Wine with
# one Wine session kept alive for all of its calls of kavrel-calc.exe.
# Each call is its own Wine process; when none is left running, the prefix's
# wineserver and its system processes end a few seconds later and the next
# call boots them anew, which costs far more than the call itself and grows
# with the machine's load. A holder process (Wine's cmd.exe waiting on a
# pipe) keeps the session up; closing the pipe at the end lets it end by
# itself, so nothing else in the shared prefix is killed.
# Usage: wine-session.bash SCRIPT wine path/to/kavrel-calc.exe
script=$1
shift
coproc HOLDER { exec wine cmd.exe /c "set /p hold=" >/dev/null 2>&1; }
bash "$script" "$@"
rc=$?
eval "exec ${HOLDER[1]}>&-"
wait "$HOLDER_PID" 2>/dev/null
exit $rc
