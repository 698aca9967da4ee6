#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb), on Qt's X11 platform:
#   on-own-x-server.sh PROGRAM [ARGUMENTS...]
# Ends with the program's status; without Xvfb, with 77 (a skip), or under
# CI=true with 1, since scripts/install-deps.sh installs it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is missing (scripts/install-deps.sh installs it)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
# shellcheck source=scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
xvfb_start $((200 + $$ % 300)) "$work" || exit 1
DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$@"
