# Sourced by the end-to-end scripts: one program under test, started in the
# background, its window and its exit. The script defines fail MESSAGE, which
# must not return, and sets title before calling await_window.
#
#   work       a scratch directory, removed on exit with the program killed
#   pid        the program's process, once the script has started it
#   now_ms     the time in milliseconds
#   alive      true while the program runs
#   await_window           waits up to 5 s for the window titled $title; sets window
#   await_exit SINCE LIMIT waits until LIMIT ms after SINCE (a now_ms) for the
#                          program to end; sets rc and took_ms

work=$(mktemp -d)
pid=""

cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

alive() { kill -0 "$pid" 2>/dev/null; }

await_window() {
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && return 0
        sleep 0.05
    done
    return 1
}

await_exit() {
    local since=$1 limit_ms=$2
    while alive && [ $(( $(now_ms) - since )) -lt "$limit_ms" ]; do
        sleep 0.005
    done
    took_ms=$(( $(now_ms) - since ))
    alive && fail "still running ${took_ms} ms after it was told to end"
    wait "$pid"
    rc=$?
    pid=""
}
