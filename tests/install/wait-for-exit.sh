# Sourced by the tests that start the desktop program: the install tests and
# the ones under Wine (tests/windows/wine-program.sh).

# Waits up to $2 seconds for process $1 to end; its status is in
# $exit_status, or the function fails when it is still running.
wait_for_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    exit_status=0
    wait "$1" || exit_status=$?
}
