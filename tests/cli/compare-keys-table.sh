#!/usr/bin/env bash
# compare-keys-table.sh TABLE REFERENCE_KEYS -- COMMAND...
#
# Runs the key sequences of TABLE (one a line, "#" lines and blank lines left
# out) through two builds of quibbo-keys: REFERENCE_KEYS, the Linux program,
# and COMMAND, the Windows one (quibbo-keys.exe under Wine). Both must print
# the same bytes: the whole table on standard input with --trace (every key's
# display and status line), and each sequence as arguments (the last
# display). The reference output must also show each kind of number text the
# table is there for, so that an edit of the table cannot lose one unnoticed.
#
# Exit status 0 when every output agrees, 1 otherwise.
set -euo pipefail

table=$1
reference=$2
shift 2
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 TABLE REFERENCE_KEYS -- COMMAND..." >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -v -e '^#' -e '^[[:space:]]*$' "$table" >"$work/keys"

failures=0
# compare NAME: the two files $work/NAME.linux and $work/NAME.windows.
compare() {
    if cmp -s "$work/$1.linux" "$work/$1.windows"; then
        return 0
    fi
    failures=$((failures + 1))
    echo "FAIL: $1: the outputs differ (Linux first; cat -A marks line ends with \$ and a CR as ^M)"
    diff <(cat -A "$work/$1.linux") <(cat -A "$work/$1.windows") || true
}

"$reference" --trace <"$work/keys" >"$work/trace.linux"
"$@" --trace <"$work/keys" >"$work/trace.windows"
compare trace

line=0
while IFS= read -r keys; do
    line=$((line + 1))
    read -r -a args <<<"$keys"
    "$reference" "${args[@]}" >"$work/line$line.linux"
    "$@" "${args[@]}" >"$work/line$line.windows"
    if ! compare "line$line"; then
        echo "  keys: $keys"
    fi
done <"$work/keys"

# Each kind of number text, as the Linux program shows it.
for text in $'\t1.#INF\t' $'\t-1.#INF\t' $'\t-1.#IND\t' $'\t1.#IND\t' $'\tError\t' $'\t-Error\t' \
    $'\t1e+301\t' $'\t2.500000e-123\t' $'\t3.1428571428571\t' $'\t3.14\t' $'\t0.6667\t' $'\t-0.333333\t' \
    $'\t              1  -015\t'; do
    if ! grep -qF -- "$text" "$work/trace.linux"; then
        failures=$((failures + 1))
        echo "FAIL: the table no longer shows the display text \"${text//$'\t'/}\""
    fi
done

echo "$line sequences, $(wc -l <"$work/trace.linux") trace lines, $failures failures"
[ "$failures" -eq 0 ]
