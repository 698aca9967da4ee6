#!/usr/bin/env bash
# check-manual.sh PROGRAM PAGE
#
# The manual page says what the program itself says: every option of
# `PROGRAM --help`, and every key name and menu command it lists, appears in
# PAGE; and groff formats the page without a warning, at 80 columns too.
set -uo pipefail
# Key names such as * are words here, not patterns.
set -f

program=$1
page=$2
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || { echo "FAIL: $program --help failed" >&2; exit 1; }

# The page as a reader sees its words: groff's minus, circumflex and
# backslash escapes as the characters they print.
text=$(sed -e 's/\\-/-/g' -e 's/\\(ha/^/g' -e 's/\\e/\\/g' -e 's/\\f[BIRP]//g' "$page")

# The lines of a section of the help: from its heading to the next blank line.
section() {
    awk -v heading="$1" '$0 ~ "^" heading { inside = 1; next } inside && /^[[:space:]]*$/ { exit } inside { print }' <<<"$help"
}

# An entry's first column ends at the first run of two spaces.
first_column() {
    sed -n 's/^  \([^ ].*\)$/\1/p' | sed 's/   *.*//'
}

options=$(section 'Options:' | grep '^  -' | first_column | tr ',' '\n' | awk '{ print $1 }')
[ -n "$options" ] || fail "found no options in $program --help"
# The page's words, one a line: split at white space, commas and parentheses,
# so that "sci" is not found inside "scientific".
words=$(tr -s ' \t,()' '\n' <<<"$text")
has_word() {
    case $1 in
    '(' | ')') grep -q -F -e "$1" <<<"$text" ;;
    *) grep -q -x -F -e "$1" <<<"$words" ;;
    esac
}

for option in $options; do
    has_word "$option" || fail "option $option of $program --help is missing from $page"
done

for heading in 'Keys' 'Menu commands:'; do
    for token in $(section "$heading" | first_column); do
        [ "$token" = .. ] && continue
        has_word "$token" || fail "'$token' of $program --help ($heading) is missing from $page"
    done
done

if command -v groff >/dev/null; then
    warnings=$(groff -t -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
else
    echo "note: groff is not installed; $page was not formatted"
fi

# As a reader sees it in an 80-column terminal: man formats the page without a
# warning (a table wider than the line is one) and no line is wider.
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 LC_ALL=C man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page at 80 columns: $warnings"
    wide=$(MANWIDTH=80 LC_ALL=C man -l "$page" 2>/dev/null | awk 'length > 80 { print length " columns: " $0 }')
    [ -z "$wide" ] || fail "$page has lines wider than 80 columns: $wide"
elif [ "${CI:-}" = true ]; then
    fail "man is not installed (Debian package man-db; scripts/install-deps.sh installs it)"
else
    echo "note: man is not installed; $page was not read at 80 columns"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$page covers $(wc -w <<<"$options") options of $(basename "$program")"
