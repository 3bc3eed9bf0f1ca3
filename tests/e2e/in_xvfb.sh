#!/usr/bin/env bash
# in_xvfb.sh COMMAND [ARGS...]: runs the command against a private Xvfb server.
# -noreset: by default the server resets when its last client leaves, and a
# program started in that moment is refused (seen: a test that starts the demo
# again right after it exited). FOURIER_XVFB_SCREEN sets the screen's size,
# 1280x1024x24 by default.
set -uo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${FOURIER_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# Up to 20 s: with its disk busy, this machine has been seen to take over 5 s
# just to start a program.
for _ in $(seq 400); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
DISPLAY=":$(cat "$work/display")" "$@"
