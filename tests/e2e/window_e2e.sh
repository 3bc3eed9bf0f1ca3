#!/usr/bin/env bash
# End-to-end checks of the real program in a real X server.
#
#   window_e2e.sh SCENARIO DEMO EXPORT
#
# full and signals expect DISPLAY to name a private X server (in_xvfb.sh
# starts one); nodisplay runs without one.
#
# SCENARIO is one of:
#   full       the whole run, started with stray arguments: title, size and
#              place; a mid-run screenshot equal to the headless frame; resizing;
#              a key during the animation that does not end it; the final key
#              ending it with exit code 0
#   signals    SIGTERM and SIGINT mid-run end it promptly with exit code 0
#   nodisplay  no display at all: exit code 1 and a clear message, at once
# DEMO is the fourier-demo binary, EXPORT the fourier-export binary.
set -uo pipefail

scenario=$1
demo=$2
export_tool=$3
title="Quorvane - Tessmarid"
# How soon a signal must end the run. A sanitizer build checks for leaks on the
# way out, which takes longer on a loaded machine; it sets a longer limit.
signal_limit_ms=${FOURIER_SIGNAL_LIMIT_MS:-300}
source "$(dirname "$0")/program.sh"

fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}

# Starts the demo with the given arguments and waits for its window; sets
# pid, window and started_ms (when the window appeared).
start_demo() {
    # Job control on: a background job of a script would otherwise start with
    # SIGINT ignored, as no program started from a terminal does.
    set -m
    "$demo" "$@" 2>"$work/demo.err" &
    pid=$!
    set +m
    await_window
    started_ms=$(now_ms)
    [ -n "$window" ] || fail "no window titled '$title' appeared; stderr: $(cat "$work/demo.err")"
}

press_key() {
    # No window manager: keys go to the window under the pointer.
    xdotool mousemove 300 300 key "$1"
}

# Prints the number of the exported frame that equals the window's picture, or nothing.
matching_frame() {
    import -window "$window" "$work/shot.png" || fail "screenshot failed"
    for f in $(seq -w 1 60); do
        if [ "$(compare -metric AE "$work/shot.png" "$work/frames/frame-$f.png" null: 2>&1)" = "0" ]; then
            echo "$((10#$f))"
            return
        fi
    done
}

case "$scenario" in
full)
    "$export_tool" "$work/frames" || fail "fourier-export failed"
    start_demo --stray "arguments" 42
    geometry=$(xdotool getwindowgeometry "$window")
    echo "$geometry"
    grep -q "Position: 0,0" <<<"$geometry" || fail "window not at (0, 0)"
    grep -q "Geometry: 1024x768" <<<"$geometry" || fail "window is not 1024x768"

    sleep 5.25  # mid-frame 11: frames change every 500 ms
    expected=$(( ($(now_ms) - started_ms) / 500 + 1 ))
    frame=$(matching_frame)
    [ -n "$frame" ] || fail "the mid-run screenshot equals no headless frame"
    echo "mid-run screenshot equals headless frame $frame (about $expected expected)"
    [ $(( frame - expected )) -le 2 ] && [ $(( expected - frame )) -le 2 ] ||
        fail "screenshot shows frame $frame, expected about $expected"

    press_key space  # during the animation: must not end the final wait

    xdotool windowsize "$window" 800 400
    sleep 0.6
    import -window "$window" "$work/resized.png"
    # Letterboxed: the picture is 533 x 400, centred, the bars black.
    bars=$(convert "$work/resized.png" -crop 133x400+0+0 -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
    content=$(convert "$work/resized.png" -crop 533x400+133+0 -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
    [ "$bars" = "0" ] || fail "the resized window's side bars are not black"
    [ "$content" != "0" ] || fail "the resized window shows no picture"
    xdotool windowsize "$window" 1024 768
    sleep 0.6

    while [ $(( $(now_ms) - started_ms )) -lt 32000 ]; do sleep 0.1; done
    alive || fail "ended before the final key (a key pressed during the animation counted)"
    frame=$(matching_frame)
    [ "$frame" = "60" ] || fail "the final wait shows frame '${frame}', not 60"
    press_key Shift_L
    sleep 0.3
    alive || fail "a modifier key alone ended the final wait"
    pressed=$(now_ms)
    press_key Return
    await_exit "$pressed" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after the final key"
    echo "exited with 0, ${took_ms} ms after the final key"
    ;;
signals)
    for signal in TERM INT; do
        start_demo
        sleep 1.3
        sent=$(now_ms)
        kill -s "$signal" "$pid"
        await_exit "$sent" 1000
        [ "$rc" -eq 0 ] || fail "exit code $rc after SIG$signal"
        echo "SIG$signal: exited with 0 after ${took_ms} ms"
        [ "$took_ms" -le "$signal_limit_ms" ] || fail "SIG$signal took ${took_ms} ms"
    done
    ;;
nodisplay)
    started=$(now_ms)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$demo" 2>"$work/demo.err"
    rc=$?
    took_ms=$(( $(now_ms) - started ))
    message=$(cat "$work/demo.err")
    echo "no display: exit code $rc after ${took_ms} ms: $message"
    [ "$rc" -eq 1 ] || fail "exit code $rc, not 1"
    [ "$message" = "fourier-demo: cannot open a window: no display found (DISPLAY is not set)" ] ||
        fail "unexpected message '$message'"
    [ "$took_ms" -le 5000 ] || fail "took ${took_ms} ms"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASS ($scenario)"
