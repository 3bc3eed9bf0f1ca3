#!/usr/bin/env bash
# fourier-demo --language: a language it has not is refused at once, exit 2,
# with the languages it has, before any window opens; said in the
# environment's language.
#
#   demo_language.sh DEMO
set -uo pipefail
demo=$1
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
languages="en, de, es, fr, pt_BR, el, ru and zh"
for given in "xx" "" "C"; do
    if [ -n "$given" ]; then args=(--language "$given"); else args=(--language); fi
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C \
        SDL_VIDEODRIVER=x11 "$demo" "${args[@]}" 2>"$work/err"
    code=$?
    check "--language '$given' exits 2" test "$code" -eq 2
    expected="fourier-demo: --language${given:+ $given}: not one of $languages"
    check "--language '$given' says which languages there are" \
        test "$(cat "$work/err")" = "$expected"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 \
    SDL_VIDEODRIVER=x11 "$demo" --language xx 2>"$work/err"
check "in German where the environment asks for it" \
    test "$(cat "$work/err")" = "fourier-demo: --language xx: keines von en, de, es, fr, pt_BR, el, ru und zh"
checks_passed
