# Sourced by the shell tests: named checks that are counted, not fatal, so
# that one run reports every failure.
#
#   check DESCRIPTION COMMAND...   runs COMMAND; prints "ok:" or "FAIL:"
#   checks_passed                  prints the count of failures; false if any

failures=0

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}

checks_passed() {
    echo "$failures failed"
    [ "$failures" -eq 0 ]
}
