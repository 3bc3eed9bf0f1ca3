#!/usr/bin/env bash
# The export tool's command line and its failures, each with nothing left behind.
#
#   export_errors.sh EXPORT
set -uo pipefail

tool=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

# Runs the tool, keeping its exit code, stdout and stderr.
run() {
    "$@" >"$work/out" 2>"$work/err"
    rc=$?
}

contains() { grep -qF -- "$2" "$1"; }
empty_dir() { [ -z "$(ls -A "$1")" ]; }

run "$tool"
check "no argument: usage on stderr, exit 2" test "$rc" -eq 2 -a -s "$work/err"
contains "$work/err" "usage: fourier-export [--light] DIR" || check "usage text" false
run "$tool" a b
check "two arguments: exit 2" test "$rc" -eq 2
run "$tool" --help
check "--help: usage on stdout, exit 0" test "$rc" -eq 0
contains "$work/out" "usage: fourier-export [--light] DIR" || check "--help usage text" false
run "$tool" --version
check "--version: the name and version on stdout, exit 0" test "$rc" -eq 0
grep -qxE 'fourier-export [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || check "--version text: $(cat "$work/out")" false

run "$tool" "$work/new/nested"
check "a missing directory is created and filled" test "$rc" -eq 0 -a -f "$work/new/nested/frame-60.png" -a -f "$work/new/nested/fourier.gif"
check "61 files, no temporaries" test "$(ls -A "$work/new/nested" | wc -l)" -eq 61

touch "$work/in-the-way"
run "$tool" "$work/in-the-way"
check "a file standing in the way: exit 1" test "$rc" -eq 1
check "  says the path" contains "$work/err" "$work/in-the-way"
check "  leaves the file as it was" test -f "$work/in-the-way" -a ! -s "$work/in-the-way"
run "$tool" "$work/in-the-way/below"
check "a file in the way of a parent: exit 1 with the path" test "$rc" -eq 1
check "  says the path" contains "$work/err" "$work/in-the-way"

# Earlier work in the folder: an export that would write any file already
# there is refused with exit 2, naming it, before drawing anything; --replace
# replaces the export's own earlier files, those past the new frames too, and
# no other file.
digest() { (cd "$1" && find . -type f | LC_ALL=C sort | xargs sha256sum); }
deck=$work/deck
"$tool" --terms 25 "$deck" >/dev/null 2>&1
printf 'my notes\n' >"$deck/notes.txt"
printf 'not the export\x27s\n' >"$deck/frame-7.png"
before=$(digest "$deck")
# what is asked | the file it names
refusals=(
    "--terms 3|frame-01.png"
    "--frame 25 --view coefficients|frame-25.png"
    "--lesson $(dirname "$0")/../data/demo.lesson|frame-01.png"
    "--view phasors --terms 5|frame-01.png"
    "|frame-01.png"
)
for case in "${refusals[@]}"; do
    IFS='|' read -r args named <<<"$case"
    # shellcheck disable=SC2086
    run "$tool" $args "$deck"
    check "into earlier work, '$args': exit 2" test "$rc" -eq 2
    check "  names $named" contains "$work/err" "$deck/$named is there already"
    check "  leaves every file as it was" test "$(digest "$deck")" = "$before"
done
run "$tool" --frame 40 "$deck"
check "a frame the folder does not hold yet is written beside the others" test "$rc" -eq 0 -a -f "$deck/frame-40.png"
check "  and the others stay" test "$(digest "$deck" | grep -v frame-40.png)" = "$before"
run "$tool" --replace --terms 3 "$deck"
check "--replace: exit 0" test "$rc" -eq 0
check "  the export's files are the new ones alone" \
    test "$(cd "$deck" && ls frame-??.png fourier.gif | paste -sd' ')" = \
    "fourier.gif frame-01.png frame-02.png frame-03.png"
check "  no other file is touched" \
    test "$(digest "$deck" | grep -E 'notes.txt|frame-7.png')" = "$(echo "$before" | grep -E 'notes.txt|frame-7.png')"
run "$tool" --replace --coefficients
check "--replace with a table: exit 2" test "$rc" -eq 2
check "  says it is for frames" contains "$work/err" "--replace is for frames"

# --replace replaces only the export's own files: a folder, a link or a file
# that is not a PNG under a frame's name, or not a GIF as fourier.gif, is
# refused before anything is written, and named; names the export never
# gives (frame-00.png, frame-007.png) are never touched; one frame leaves
# the GIF and the other frames.
# what is in the folder | what is asked | exit | what it names ("" for none)
replaces=(
    "frame-03.png/|--replace --terms 5|2|frame-03.png is a folder"
    "frame-05.png/notes.txt|--replace --terms 5|2|frame-05.png is a folder"
    "frame-42.png:text|--replace --terms 5|2|frame-42.png is not a PNG file"
    "fourier.gif:text|--replace --terms 5|2|fourier.gif is not a GIF file"
    "frame-02.png@notes.txt|--replace --terms 5|2|frame-02.png is not a regular file"
    "frame-00.png:text|--replace --terms 5|0|"
    "frame-007.png:text|--replace --terms 5|0|"
    "frame-42.png:text|--replace --frame 5|0|"
)
for case in "${replaces[@]}"; do
    IFS='|' read -r held args code named <<<"$case"
    folder=$work/replace
    rm -rf "$folder"
    "$tool" --terms 9 "$folder" >/dev/null 2>&1
    printf 'my notes\n' >"$folder/notes.txt"
    case $held in
        */notes.txt) rm -f "$folder/${held%%/*}" && mkdir "$folder/${held%%/*}" &&
            printf 'mine\n' >"$folder/$held" ;;
        */) rm -f "$folder/${held%/}" && mkdir "$folder/${held%/}" ;;
        *:text) rm -f "$folder/${held%%:*}" && printf 'mine\n' >"$folder/${held%%:*}" ;;
        *@*) rm -f "$folder/${held%%@*}" && ln -s notes.txt "$folder/${held%%@*}" ;;
    esac
    kept=$(digest "$folder")
    # shellcheck disable=SC2086
    run "$tool" $args "$folder"
    check "--replace by '$held', '$args': exit $code" test "$rc" -eq "$code"
    if [ -n "$named" ]; then
        check "  names it" contains "$work/err" "$folder/$named, not a file the export wrote"
        check "  writes nothing" test "$(digest "$folder")" = "$kept"
    else
        check "  keeps what the export never names" test -f "$folder/${held%%:*}" -a \
            "$(cat "$folder/${held%%:*}")" = mine
    fi
    check "  the user's notes stay" test "$(cat "$folder/notes.txt")" = "my notes"
done
run "$tool" --replace --frame 5 "$work/replace"
check "--replace --frame 5 keeps the GIF and the other frames" \
    test -f "$work/replace/fourier.gif" -a -f "$work/replace/frame-09.png"

# A full disk: a 64 KiB tmpfs in a private mount namespace holds a few frames only.
mkdir "$work/tiny"
if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount -t tmpfs -o size=64k none "$1" && "$2" "$1/out" >"$3/out" 2>"$3/err"; echo $? >"$3/rc"; ls -A "$1/out" >"$3/left" 2>/dev/null' \
        sh "$work/tiny" "$tool" "$work"
    check "a full disk: exit 1" test "$(cat "$work/rc")" -eq 1
    check "  says the reason" contains "$work/err" "the disk is full"
    contains "$work/err" "$work/tiny/out" || check "  names the path" false
    check "  leaves nothing behind" test ! -s "$work/left"
else
    echo "SKIP: a full disk (no user namespaces here to mount a small filesystem in)"
fi


mkdir "$work/locked"
if [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere; the check runs as an unprivileged user instead.
    chown nobody "$work"
    chmod 755 "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    as_user=()
fi
chmod 555 "$work/locked"
run "${as_user[@]}" "$tool" "$work/locked"
check "no permission: exit 1" test "$rc" -eq 1
check "  says the path and the reason" contains "$work/err" "it is not permitted"
contains "$work/err" "$work/locked" || check "  names the path" false
check "  leaves nothing behind" empty_dir "$work/locked"

# Tables and sums keep the point in every language: they are read by programs.
for form in --coefficients --convergence "--sum --latex"; do
    # shellcheck disable=SC2086
    "$tool" $form --terms 3 >"$work/en.txt" 2>/dev/null
    # shellcheck disable=SC2086
    "$tool" --language de $form --terms 3 >"$work/de.txt" 2>/dev/null
    check "$form in German is the English, point for point" cmp -s "$work/en.txt" "$work/de.txt"
done
checks_passed
