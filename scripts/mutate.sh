#!/usr/bin/env bash
# scripts/mutate.sh [--jobs N] [--list FILE] [--check] [PATTERN]
#
# Asks whether the tests notice small faults in engine/ and keypad/. Each
# fault of the list (scripts/mutants.txt, or FILE) is put into its source
# file on its own; build/mutate (the default preset's options) is rebuilt
# incrementally, only the engine, keypad and quibbo-keys test programs, and
# the tests labelled engine, keypad and cli run on it, stopping at the first
# failure. A fault that no test fails on "survives". The source file is put
# back after each fault, also when the run is interrupted.
#
# PATTERN (an extended regular expression) runs only the list's lines that
# match it, e.g. scripts/mutate.sh Parentheses. --check only checks that
# every line's ORIGINAL stands once in its file.
#
# The list has one fault a line, fields separated by " | ":
#   FILE | ORIGINAL | MUTATED [| equivalent: WHY]
# ORIGINAL must stand exactly once in FILE; its words may be split over
# lines there (any white space between them matches any white space).
# MUTATED replaces it as written; empty deletes it. A fault that no user
# could see says why in its fourth field; it is expected to survive.
#
# Exit status: 0 when every fault built and every survivor is listed as
# equivalent, 1 otherwise, 2 when the list or the unchanged tree is not
# usable.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

list=scripts/mutants.txt
jobs=$(nproc 2>/dev/null || echo 2)
pattern=
check=0
while [ $# -gt 0 ]; do
    case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --list) list=$2; shift 2 ;;
    --check) check=1; shift ;;
    -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    *) pattern=$1; shift ;;
    esac
done

build=build/mutate
# The unchanged copy of the file under mutation; while it exists the tree
# holds a fault.
saved=$build/unmutated
targets=(quibbo_engine_tests quibbo_engine_locale_tests quibbo_keypad_tests quibbo_cli_tests quibbo-keys)
# The locale the locale test needs is generated once, by the first run.
ctest_args=(--test-dir "$build" -L '^(engine|keypad|cli)$' --timeout 120 -j "$jobs")
ctest_fast=(-E 'generate_decimal_comma_locale' -FS quibbo_decimal_comma_locale --stop-on-failure)

restore() {
    if [ -f "$saved/path" ]; then
        local file
        file=$(cat "$saved/path")
        # A copy, not a move: the file must be newer than the objects built
        # from the fault, or the next build would keep them.
        cat "$saved/file" >"$file"
        touch "$file"
        rm -f "$saved/path" "$saved/file"
    fi
}
trap restore EXIT
trap 'exit 130' INT TERM HUP

mkdir -p "$saved"
if [ -f "$saved/path" ]; then
    echo "mutate: $(cat "$saved/path") still held a fault from an interrupted run; put back" >&2
    restore
fi

# places FILE ORIGINAL: how many places ORIGINAL stands in FILE.
# mutate FILE ORIGINAL MUTATED: replaces it there when it stands once.
replace='
    my ($action, $file, $original, $mutated) = @ARGV;
    open(my $in, "<", $file) or die "$file: $!\n";
    local $/;
    my $text = <$in>;
    close $in;
    my $re = join "\\s+", map { quotemeta } split /\s+/, $original;
    my $count = () = $text =~ /$re/g;
    if ($action eq "count") { print "$count\n"; exit 0; }
    exit 1 unless $count == 1;
    $text =~ s/$re/$mutated/;
    open(my $out, ">", $file) or die "$file: $!\n";
    print $out $text;
    close $out;
'
places() { perl -e "$replace" count "$1" "$2"; }
mutate() { perl -e "$replace" apply "$1" "$2" "$3"; }

# Reads the list into parallel arrays, checking every line first.
files=() originals=() mutateds=() notes=() lines=()
bad=0
n=0
while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<<"$line"; then
        continue
    fi
    # The fields: split at each "|" that stands alone between white space.
    fields=()
    while IFS= read -r -d '' field; do
        fields+=("$field")
    done < <(perl -e 'print map { s/^\s+|\s+$//gr . "\0" } split /\s*(?<!\S)\|(?!\S)\s*/, $ARGV[0], -1' "$line")
    file=${fields[0]:-} original=${fields[1]:-} mutated=${fields[2]:-} note=${fields[3]:-}
    if [ "${#fields[@]}" -lt 3 ] || [ "${#fields[@]}" -gt 4 ] || [ ! -f "$file" ] || [ -z "$original" ] ||
        { [ "${#fields[@]}" = 4 ] && [[ $note != equivalent:* ]]; }; then
        echo "$list:$n: not FILE | ORIGINAL | MUTATED [| equivalent: WHY]" >&2
        bad=1
        continue
    fi
    count=$(places "$file" "$original")
    if [ "$count" != 1 ]; then
        echo "$list:$n: \"$original\" stands $count times in $file, not once" >&2
        bad=1
        continue
    fi
    files+=("$file") originals+=("$original") mutateds+=("$mutated") notes+=("$note") lines+=("$n")
done <"$list"
[ "$bad" = 0 ] || exit 2
total=${#files[@]}
[ "$total" -gt 0 ] || { echo "mutate: no fault in $list matches \"$pattern\"" >&2; exit 2; }
if [ "$check" = 1 ]; then
    echo "mutate: $total faults, each found once"
    exit 0
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    # Through ccache where there is one: the file put back after each fault
    # then compiles from the cache.
    launcher=()
    if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake --preset default -B "$build" "${launcher[@]}" >"$build.configure.log" 2>&1 ||
        { echo "mutate: configuring $build failed, see $build.configure.log" >&2; exit 2; }
fi

build_tree() { cmake --build "$build" --target "${targets[@]}" >"$build/last-build.log" 2>&1; }

echo "mutate: the unchanged tree"
if ! build_tree; then
    echo "mutate: the unchanged tree does not build, see $build/last-build.log" >&2
    exit 2
fi
if ! ctest "${ctest_args[@]}" >"$build/last-test.log" 2>&1; then
    echo "mutate: a test fails on the unchanged tree, see $build/last-test.log" >&2
    exit 2
fi

killed=0 survived=0 equivalent=0 unbuilt=0
survivors=()
for ((i = 0; i < total; i++)); do
    file=${files[$i]}
    cp "$file" "$saved/file"
    printf '%s\n' "$file" >"$saved/path"
    mutate "$file" "${originals[$i]}" "${mutateds[$i]}"
    label="$list:${lines[$i]} $file: ${originals[$i]} -> ${mutateds[$i]:-(deleted)}"
    if ! build_tree; then
        verdict="does not build"
        unbuilt=$((unbuilt + 1))
    elif ctest "${ctest_args[@]}" "${ctest_fast[@]}" >"$build/last-test.log" 2>&1; then
        if [ -n "${notes[$i]}" ]; then
            verdict="survives, ${notes[$i]}"
            equivalent=$((equivalent + 1))
        else
            verdict="SURVIVES"
            survived=$((survived + 1))
            survivors+=("$label")
        fi
    else
        # The first test that failed, from its line in ctest's progress.
        by=$(sed -n -E 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) .*\*\*\*([A-Za-z ]*[A-Za-z]).*/\1 (\2)/p' \
            "$build/last-test.log" | head -n 1)
        verdict="killed${by:+ by $by}"
        [ -n "${notes[$i]}" ] && verdict="$verdict (listed as equivalent: correct the list)"
        killed=$((killed + 1))
    fi
    restore
    printf '[%d/%d] %s\n    %s\n' $((i + 1)) "$total" "$label" "$verdict"
done
# The last fault's objects go: the next build (or run) starts from the sources.
build_tree || true

echo
echo "mutate: $total faults: $killed killed, $((survived + equivalent)) survived" \
    "($equivalent of them listed as equivalent), $unbuilt did not build"
if [ "$survived" -gt 0 ]; then
    echo "Survivors not listed as equivalent:"
    printf '  %s\n' "${survivors[@]}"
fi
[ "$survived" = 0 ] && [ "$unbuilt" = 0 ]
