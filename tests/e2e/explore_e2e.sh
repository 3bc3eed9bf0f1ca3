#!/usr/bin/env bash
# End-to-end checks of fourier-explore in a real X server.
#
#   explore_e2e.sh SCENARIO EXPLORE RENDER TONE_CHECK
#
# All but nodisplay expect DISPLAY to name a private X server (in_xvfb.sh
# starts one); nodisplay runs without one. RENDER is explore_render, which
# draws what the explorer must show after a sequence of keys, headless;
# TONE_CHECK is tone_check, which checks the sound that SDL's disk audio
# driver wrote.
#
# SCENARIO is one of:
#   keys       key sequences and the window's picture after each, against the
#              headless picture; the help; the coefficient view and back; S,
#              the PNG it writes and its notice for 2 s; Escape once asks and
#              a key goes on; Escape twice: exit 0
#   play       Space plays one term more every 500 ms and pauses again; SIGTERM: exit 0
#   sound      A plays the step at 5 terms, then at 7, into a file, which
#              tone_check hears; the caption as headless
#   nosound    an audio driver that cannot open: A says so once on stderr and
#              in the caption, the explorer goes on; Escape twice: exit 0
#   formula    F, a formula typed with shifted characters, Enter: the window
#              shows the headless picture of the same characters; a formula
#              with a pole refused, and the next key answered; I and an
#              interval typed, and X; M, G and V
#   drawing    D and drags with the mouse, Enter, Escape, too little drawn:
#              the window shows the headless picture of the same events
#   fullscreen F11 fills the screen with the picture drawn at the screen's
#              size, as headless at that size; F11 goes back to the window,
#              which shows the headless picture again
#   resize     the window resized to 700 x 400 and to 1600 x 1200 shows the
#              headless picture of that size; Ctrl+= and Ctrl+- the text's
#              size, as headless (a 1920 x 1440 screen: FOURIER_XVFB_SCREEN)
#   nodisplay  no display at all: a non-zero exit and a clear message
set -uo pipefail

scenario=$1
explore=$2
render=$3
tone_check=${4:-}
title="Quorvane - Tessmarid"
source "$(dirname "$0")/program.sh"

fail() {
    echo "FAIL ($scenario): $*" >&2
    [ -f "$work/explore.err" ] && sed 's/^/  explorer stderr: /' "$work/explore.err" >&2
    exit 1
}

# Starts the explorer in its own directory, where S saves, with these
# arguments, and waits for its window.
start_explorer() {
    mkdir -p "$work/cwd"
    (cd "$work/cwd" && exec "$explore" "$@") >"$work/explore.out" 2>"$work/explore.err" &
    pid=$!
    await_window || fail "no window titled '$title' appeared"
    # No window manager: keys go to the window under the pointer.
    xdotool mousemove 300 300
}

shows() { # shows PNG: true when the window's picture equals the PNG
    import -window "$window" "$work/shot.png" 2>/dev/null &&
        [ "$(compare -metric AE "$work/shot.png" "$1" null: 2>&1)" = "0" ]
}

# Waits up to 3 s for the window to show the picture of the keys typed so far,
# as explore_render draws it with the options in render_options.
render_options=()
expect_keys() {
    "$render" "${render_options[@]}" "$work/expected.png" "${typed[@]}" ||
        fail "explore_render failed"
    for _ in $(seq 30); do
        shows "$work/expected.png" && return 0
        sleep 0.1
    done
    fail "after keys '${typed[*]}' the window does not show the headless picture"
}

type_keys() {
    xdotool key --delay 30 "$@"
    typed+=("$@")
    expect_keys
    echo "after ${typed[*]}: the headless picture"
}

case "$scenario" in
lesson)
    # A lesson played, paused at once (its frames last 10 s), stepped, and
    # left with Escape for exploring where it stood.
    cat >"$work/short.lesson" <<'LESSON'
title A short lesson
function step
terms 1..3 every 10s
say Three terms.
wait key
LESSON
    typed=()
    render_options=("--lesson=$work/short.lesson")
    start_explorer --lesson "$work/short.lesson"
    type_keys space                         # paused on its first frame, "step 1 of 4"
    type_keys Right Right Right             # stepped to "Three terms."
    type_keys Left                          # back to 3 terms
    type_keys Escape                        # left: 3 terms, the lesson's lines gone
    type_keys Right                         # and exploring: 4 terms
    echo "a lesson paused, stepped and left: the headless pictures"
    type_keys l                             # the light palette, for a bright room
    type_keys l
    echo "L and L again: the light colours and back"
    xdotool key Escape Escape
    await_exit "$(now_ms)" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    ;;
keys)
    typed=()
    render_options=("--saved-in=$work/cwd")
    start_explorer
    expect_keys
    type_keys Right Right Right Right       # the step with 5 terms
    type_keys Up Up                         # the quintic, still 5 terms
    type_keys End                           # 99 terms
    type_keys Left bracketright bracketright # 98 terms, h = 0.0125
    type_keys 4 Home                        # the cube with 1 term
    type_keys question                      # the help
    type_keys x                             # hides it, and does nothing else
    type_keys c                             # the coefficient view
    type_keys End c                         # 99 terms, back on the curves
    type_keys Home                          # 1 term again
    type_keys Right
    pressed=$(now_ms)
    type_keys s                             # saves fourier-cube-02.png, and says so
    saved="$work/cwd/fourier-cube-02.png"
    for _ in $(seq 30); do [ -s "$work/explore.out" ] && break; sleep 0.1; done
    [ "$(cat "$work/explore.out")" = "$saved" ] ||
        fail "S printed '$(cat "$work/explore.out")', not '$saved'"
    # The caption line "saved ..." goes after 2 s, and leaves the frame as saved.
    for _ in $(seq 50); do shows "$saved" && break; sleep 0.1; done
    gone=$(( $(now_ms) - pressed ))
    shows "$saved" || fail "the saved PNG is not the window's picture once the notice has gone"
    [ "$gone" -ge 1800 ] && [ "$gone" -le 3500 ] || fail "the notice went after ${gone} ms, not 2 s"
    echo "S wrote $saved, the window's picture once the notice went, ${gone} ms later"
    # One Escape only asks; the next key goes on as if it had not come.
    type_keys Escape                        # "press Escape again to quit"
    kill -0 "$pid" 2>/dev/null || fail "one Escape ended the explorer"
    type_keys Right
    echo "Escape once, then Right: the explorer goes on"
    pressed=$(now_ms)
    xdotool key Escape Escape
    await_exit "$pressed" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape twice"
    echo "Escape twice: exit 0 after ${took_ms} ms"
    ;;
play)
    start_explorer
    for k in 1 2 3 4 5 6; do
        keys=()
        for _ in $(seq 2 "$k"); do keys+=(Right); done
        "$render" "$work/terms-$k.png" "${keys[@]}" || fail "explore_render failed"
    done
    shows "$work/terms-1.png" || fail "it does not start on the step with 1 term"
    xdotool key space
    started=$(now_ms)
    # A screenshot and its comparison take about 0.25 s, so a frame is seen up
    # to that late; the time of a sighting is taken when its screenshot begins,
    # so a frame that came early is still caught.
    for k in 2 3 4 5 6; do
        seen=""
        while [ $(( $(now_ms) - started )) -lt 5000 ]; do
            at=$(( $(now_ms) - started ))
            if shows "$work/terms-$k.png"; then seen=$at; break; fi
        done
        [ -n "$seen" ] || fail "playing never showed $k terms"
        echo "$k terms seen ${seen} ms after Space"
        [ "$seen" -ge $(( (k - 1) * 500 - 120 )) ] || fail "$k terms came early"
    done
    # Five steps of 500 ms, plus at most one late sighting.
    [ "$seen" -le $(( 5 * 500 + 400 )) ] || fail "6 terms came only after ${seen} ms"
    xdotool key space
    sleep 0.2
    import -window "$window" "$work/paused.png"
    sleep 1.2
    shows "$work/paused.png" || fail "the picture changed while paused"
    echo "paused: the picture stays"
    sent=$(now_ms)
    kill -s TERM "$pid"
    await_exit "$sent" 1000
    [ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"
    echo "SIGTERM: exit 0 after ${took_ms} ms"
    ;;
sound)
    typed=()
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/tone.raw"
    start_explorer
    type_keys Right Right Right Right       # the step with 5 terms
    type_keys a                             # sound on: "sound: 220 Hz"
    sleep 1.3
    type_keys Right Right                   # 7 terms
    sleep 0.5
    pressed=$(now_ms)
    xdotool key Escape Escape
    await_exit "$pressed" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    "$tone_check" "$work/tone.raw" 5 7 || fail "the sound is not the partial sum's tone"
    ;;
nosound)
    typed=()
    render_options=(--no-sound-device)
    export SDL_AUDIODRIVER=nosuchdriver
    start_explorer
    type_keys a                             # "sound: no device"
    type_keys Right a a                     # off and on again: no second message
    pressed=$(now_ms)
    xdotool key Escape Escape
    await_exit "$pressed" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    told=$(grep -c "no sound" "$work/explore.err")
    [ "$told" -eq 1 ] || fail "told $told times that there is no sound"
    grep -q "^fourier-explore: no sound: ." "$work/explore.err" ||
        fail "no message 'fourier-explore: no sound: <reason>'"
    echo "no device: $(grep "no sound" "$work/explore.err"), once"
    ;;
formula)
    # Typed as a user types: xdotool presses Shift for ( ) < and ?, and the
    # window must take the characters they make, not the keys.
    typed=()
    start_explorer
    type_keys f
    for _ in $(seq 14); do type_keys BackSpace; done # the step's formula, cleared
    formula='abs(t) < 0.5 ? 1 : 0'
    xdotool type --delay 30 "$formula"
    for ((i = 0; i < ${#formula}; i++)); do
        c=${formula:i:1}
        typed+=("$([ "$c" = " " ] && echo space || echo "$c")")
    done
    expect_keys
    echo "typed '$formula': the headless picture"
    type_keys Return Right
    type_keys E                             # Shift+e: the periodic extension
    echo "Return, Right and E: the headless picture of the pulse"
    # A pole between the nodes is refused on the line, and the next key answered.
    type_keys f
    for _ in $(seq ${#formula}); do type_keys BackSpace; done
    pole='1/(t-0.31)'
    xdotool type --delay 30 "$pole"
    for ((i = 0; i < ${#pole}; i++)); do typed+=("${pole:i:1}"); done
    type_keys Return                        # "f(t) is unbounded near t = 0.31"
    type_keys Escape Right
    echo "'$pole' refused with its message, then Escape and Right answered"
    # I types the interval, X turns the series into the half-range sine series.
    type_keys i
    for _ in $(seq 4); do type_keys BackSpace; done # "-1,1", cleared
    interval='0,pi'
    xdotool type --delay 30 "$interval"
    for ((i = 0; i < ${#interval}; i++)); do typed+=("${interval:i:1}"); done
    type_keys Return x
    echo "I '$interval' and X: the headless picture of the sine series on [0, pi]"
    # M the measures, G the smoothing, V the errors against n, and back.
    type_keys m g v
    type_keys v g g
    echo "M, G and V: the headless pictures of the measures, smoothing and convergence"
    # T writes the sum out, Y gives its other forms and the coefficient
    # view's, P the phasors, turned by hand with terms added.
    type_keys t y c y
    type_keys y c p Right
    type_keys p t
    echo "T, Y and P: the headless pictures of the written sum, its forms and the phasors"
    xdotool key Escape Escape
    await_exit "$(now_ms)" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    ;;
drawing)
    # D, then drags with the real mouse; the window is at (0, 0) unscaled, so
    # screen and picture pixels agree.
    typed=()
    start_explorer
    type_keys d
    drag() { # drag X,Y X,Y ...: press at the first point, move through the rest, release
        local first=$1
        shift
        xdotool mousemove "${first%,*}" "${first#*,}" mousedown 1
        typed+=("press:$first")
        local point=$first
        for point in "$@"; do
            xdotool mousemove "${point%,*}" "${point#*,}"
            typed+=("move:$point")
        done
        xdotool mouseup 1
        typed+=("release:$point")
        expect_keys
        echo "after ${typed[*]}: the headless picture"
    }
    drag 390,500 450,200 520,450 600,250 636,400 # a stroke with jumps across [-1, 1]
    type_keys Return Right Right
    echo "Return: the drawing's series"
    type_keys d
    drag 400,320 620,320                    # flat at y = 0.5
    type_keys Return
    type_keys End
    echo "the constant's series, flat at 0.5, with 99 terms"
    type_keys d
    drag 500,300                            # one column
    type_keys Return
    echo "one column: the message, and the drawing stays"
    type_keys Escape
    echo "Escape: as before D"
    xdotool key Escape Escape
    await_exit "$(now_ms)" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    ;;
fullscreen)
    # Full screen is the window manager's to grant: the X server alone has none.
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    trap 'kill "$wm" 2>/dev/null; cleanup' EXIT
    # Ready once its check window, which names it, is there.
    for _ in $(seq 50); do xdotool search --name '^Openbox$' >/dev/null 2>&1 && break; sleep 0.1; done
    typed=()
    start_explorer
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    type_keys Right Right
    size() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }
    screen=$(xdotool getdisplaygeometry | tr ' ' x)
    xdotool key F11
    for _ in $(seq 30); do [ "$(size)" = "$screen" ] && break; sleep 0.1; done
    [ "$(size)" = "$screen" ] || fail "after F11 the window is $(size), not the screen's $screen"
    # Drawn afresh at the screen's size: the headless picture of that size.
    render_options=("--size=$screen")
    expect_keys
    echo "F11: the screen, $screen, with the picture drawn at its size"
    xdotool key F11
    for _ in $(seq 30); do [ "$(size)" = "1024x768" ] && break; sleep 0.1; done
    [ "$(size)" = "1024x768" ] || fail "after F11 again the window is $(size)"
    render_options=()
    expect_keys
    echo "F11 again: the window, with the headless picture"
    xdotool key Escape Escape
    await_exit "$(now_ms)" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    ;;
resize)
    typed=()
    start_explorer
    type_keys Right Right Right Right       # the step with 5 terms
    for wanted in 700x400 1600x1200; do
        xdotool windowsize --sync "$window" "${wanted%x*}" "${wanted#*x}" 2>/dev/null ||
            xdotool windowsize "$window" "${wanted%x*}" "${wanted#*x}"
        render_options=("--size=$wanted")
        expect_keys
        echo "resized to $wanted: the headless picture of that size"
    done
    type_keys ctrl+equal ctrl+equal         # text at scale 3
    type_keys c                             # the coefficient view in it
    type_keys ctrl+minus c                  # scale 2, back on the curves
    xdotool key Escape Escape
    await_exit "$(now_ms)" 2000
    [ "$rc" -eq 0 ] || fail "exit code $rc after Escape"
    ;;
nodisplay)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$explore" 2>"$work/explore.err"
    rc=$?
    message=$(cat "$work/explore.err")
    echo "no display: exit code $rc: $message"
    [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "exit code $rc"
    [ "$message" = "fourier-explore: cannot open a window: no display found (DISPLAY is not set)" ] ||
        fail "unexpected message '$message'"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASS ($scenario)"
