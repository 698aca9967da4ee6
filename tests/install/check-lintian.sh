#!/usr/bin/env bash
# check-lintian.sh BUILD_DIR
#
# The Debian package of BUILD_DIR as Debian's own checker sees it: lintian
# may report informational tags (they are printed), but no error and no
# warning.
#
# Exit status 0 on success, 77 when lintian is missing (the test is then
# reported as skipped), 1 on failure.
set -uo pipefail

build=$1

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (Debian package lintian; scripts/install-deps.sh installs it)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/*.deb)
if [ ! -f "${debs[0]}" ]; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack wrote no package" >&2
    exit 1
fi

# Lintian's own warning about running as root is not about the package.
lintian --pedantic --display-info --fail-on error,warning "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors or warnings for $(basename "${debs[0]}") (status $status)" >&2
    exit 1
fi
echo "lintian: no error and no warning for $(basename "${debs[0]}")"
