#!/usr/bin/env bash
# A bad --function, as fourier-explore and fourier-export tell it: the message
# with its column, the expression, a ^ under the column, where the usage is, exit 2,
# within 2 s, also where the formula once hung them; and the explorer tells it
# before it needs a display; and a bad --samples file.
#
#   function_errors.sh EXPLORE EXPORT
set -uo pipefail

explore=$1
export_tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# expect_error EXPR LINE...: both programs refuse EXPR with exit 2, printing
# "PROGRAM: " before the first LINE, then the others, then where their usage is.
expect_error() {
    local expr=$1
    shift
    local program
    for program in "$explore" "$export_tool"; do
        local name
        name=$(basename "$program")
        local args=(--function "$expr")
        [ "$program" = "$export_tool" ] && args+=("$work/out")
        local started
        started=$(now_ms)
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" "${args[@]}" >"$work/out.txt" 2>"$work/err"
        local rc=$?
        local took=$(( $(now_ms) - started ))
        printf '%s\n' "$name: $1" "${@:2}" >"$work/expected"
        check "$name --function '$expr': exit 2" test "$rc" -eq 2
        check "  within 2 s (${took} ms)" test "$took" -le 2000
        head -n $# "$work/err" >"$work/head"
        check "  says: $1" cmp -s "$work/head" "$work/expected"
        check "  then where its usage is" test "$(tail -n 1 "$work/err")" = "Try '$name --help' for more."
        check "  and nothing on stdout" test ! -s "$work/out.txt"
    done
    check "  no frames written" test ! -e "$work/out"
}

expect_error 'sin(t' "--function: column 6: ')' expected, for the '(' at column 4" 'sin(t' '     ^'
expect_error '2t' "--function: column 2: missing operator between '2' and 't'" '2t' ' ^'
expect_error 'x' "--function: column 1: unknown name 'x'; the variable is t" 'x' '^'
expect_error '1/t' '--function: f(t) is not finite at t = 0'
expect_error 'sqrt(t)' '--function: f(t) is not finite at t = -1'
# What once hung the programs, or misled: poles between the nodes, found
# with their place; no place for what is finite nowhere; other languages'
# notation named.
expect_error '1/(t-0.31)' '--function: f(t) is unbounded near t = 0.31'
expect_error 'tan(1.6*t)' '--function: f(t) is unbounded near t = 0.9817'
expect_error 't > 0 ? 1/t : 0' '--function: f(t) is unbounded near t = 0'
expect_error '1/sqrt(abs(t-0.31))' '--function: f(t) is unbounded near t = 0.31'
expect_error '1/(t-0.3)' '--function: f(t) is not finite at t = 0.3'
expect_error '1/0' '--function: f(t) is not finite anywhere on [-1, 1]'
expect_error 'sqrt(-1)' '--function: f(t) is not finite anywhere on [-1, 1]'
expect_error '|t|' "--function: column 1: unexpected '|': write abs(t) for |t|" '|t|' '^'
expect_error 't**2' "--function: column 3: unexpected '*': a power is written with ^, as t^2" 't**2' '  ^'

# --coefficients refuses the same, and where the reference cannot settle
# within its budget it ends all the same, with the best values and how far
# they got.
started=$(now_ms)
timeout 10 "$export_tool" --coefficients --function '1/(t-0.31)' >"$work/out.txt" 2>"$work/err"
rc=$?
took=$(( $(now_ms) - started ))
check "--coefficients --function '1/(t-0.31)': exit 2 within 2 s ($rc, ${took} ms)" \
    test "$rc" -eq 2 -a "$took" -le 2000
check "  says where" grep -qxF "fourier-export: --function: f(t) is unbounded near t = 0.31" "$work/err"
for fast in 'sin(1000*t)' 'sin(20000*t)'; do
    started=$(now_ms)
    timeout 10 "$export_tool" --coefficients --function "$fast" --terms 99 >"$work/out.txt" 2>"$work/err"
    rc=$?
    took=$(( $(now_ms) - started ))
    check "--coefficients --function '$fast': exit 0 within 2 s ($rc, ${took} ms)" \
        test "$rc" -eq 0 -a "$took" -le 2000
    check "  the table's 100 rows" test "$(grep -vc '^#' "$work/out.txt")" -eq 101
    check "  and the bound its reference values reached" \
        grep -qE "^fourier-export: reference values only to within [0-9.e+-]+, not 1e-10$" "$work/err"
done

# expect_refused LINE ARGS...: both programs refuse ARGS with exit 2, printing
# "PROGRAM: LINE" first, then where their usage is.
expect_refused() {
    local line=$1
    shift
    local program
    for program in "$explore" "$export_tool"; do
        local name
        name=$(basename "$program")
        local args=("$@")
        [ "$program" = "$export_tool" ] && args+=("$work/out")
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" "${args[@]}" >"$work/out.txt" 2>"$work/err"
        check "$name $*: exit 2" test $? -eq 2
        check "  says: $line" test "$(head -n 1 "$work/err")" = "$name: $line"
        check "  then where its usage is" test "$(tail -n 1 "$work/err")" = "Try '$name --help' for more."
    done
}

# The interval and the kind, located as a formula's errors are; a function
# is read on the interval given, wherever it is given.
expect_refused "--interval: column 3: unknown name 'pj'; the variable is t" --interval 0,pj
expect_refused "--interval: column 3: B must be larger than A" --interval 1,0
expect_refused "--interval: column 3: B is 2000, not a number from -1000 to 1000" --interval 0,2000
expect_refused "--series half: not full, sine or cosine" --series half
expect_refused "--weights sigma: not none, lanczos or fejer" --weights sigma
expect_refused "--function: f(t) is not finite at t = 0" --function 'ln(t)' --interval 0,1
expect_refused "--function: f(t) is not finite at t = 0" --interval 0,1 --function 'ln(t)'
"$export_tool" --coefficients --function t --interval 0,pi --series sine --terms 2 >"$work/out.txt" 2>"$work/err"
check "--coefficients of t on [0, pi] as a sine series: b_1 = 2, to 1e-9" \
    awk -F, '$1 == 1 { d = $5 - 2; exit !(d < 1e-9 && d > -1e-9) }' "$work/out.txt"

# --convergence: the measures of S_1 ... S_N, 99 rows unless --terms says
# fewer; at the finest h the step's Fejer means never pass its jump.
"$export_tool" --convergence --weights fejer --panel-width 0.003125 >"$work/out.txt" 2>"$work/err"
check "--convergence: a header and 99 rows" test "$(wc -l <"$work/out.txt")" -eq 100
check "  headed n,overshoot_percent,l2_error,energy_percent,max_error" \
    test "$(head -n 1 "$work/out.txt")" = "n,overshoot_percent,l2_error,energy_percent,max_error"
check "  Fejer's means: no overshoot at any n" awk -F, 'NR > 1 && $2 != 0 { exit 1 }' "$work/out.txt"
"$export_tool" --convergence --coefficients >"$work/out.txt" 2>"$work/err"
check "--convergence with --coefficients: exit 2" test $? -eq 2

# A bad lesson is refused with its line before anything is shown; a lesson
# chooses the function itself.
printf 'function step\nterms 1..3\n' >"$work/bad.lesson"
expect_refused "--lesson $work/bad.lesson: line 2: 'every' expected after the terms" \
    --lesson "$work/bad.lesson"
printf 'function step\nview spectrum\n' >"$work/view.lesson"
expect_refused "--lesson $work/view.lesson: line 2: view spectrum: not curves, coefficients, convergence, phasors, epicycles or circle-errors" \
    --lesson "$work/view.lesson"
for program in "$explore" "$export_tool"; do
    name=$(basename "$program")
    env -u DISPLAY "$program" --lesson "$work/view.lesson" --terms 3 $([ "$program" = "$export_tool" ] && echo "$work/out") \
        >"$work/out.txt" 2>"$work/err"
    check "$name --lesson with --terms: exit 2" test $? -eq 2
    check "  says the lesson chooses" grep -qF "$name: --lesson chooses what it shows itself" "$work/err"
done

# A bad --samples file: the line and what is wrong, exit 2, before any window.
printf 't,f\n-1,0\n0,abc\n1,1\n' >"$work/bad.csv"
for program in "$explore" "$export_tool"; do
    name=$(basename "$program")
    env -u DISPLAY "$program" --samples "$work/bad.csv" $([ "$program" = "$export_tool" ] && echo "$work/out") \
        >"$work/out.txt" 2>"$work/err"
    check "$name --samples with a bad row: exit 2" test $? -eq 2
    check "  says the line" grep -qxF "$name: --samples $work/bad.csv: line 3: f 'abc' is not a number" "$work/err"
    env -u DISPLAY "$program" --samples "$work/missing.csv" $([ "$program" = "$export_tool" ] && echo "$work/out") \
        >"$work/out.txt" 2>"$work/err"
    check "$name --samples of a missing file: exit 2" test $? -eq 2
    check "  says why" grep -qxF "$name: --samples $work/missing.csv: there is no such file" "$work/err"
    check "  then one line on where the usage is" test "$(sed -n 2p "$work/err")" = "Try '$name --help' for more."
    check "  and no more" test "$(wc -l <"$work/err")" -eq 2
done
# Samples measured over [0, 8], as a spreadsheet writes them: refused on the
# demo's interval, taken on theirs.
printf 't;f\n0;0\n4;1,5\n8;0\n' >"$work/scope.csv"
expect_refused "--samples $work/scope.csv: the samples cover [0, 8], not all of [-1, 1]" --samples "$work/scope.csv"
"$export_tool" --coefficients --samples "$work/scope.csv" --interval 0,8 --terms 1 >"$work/out.txt" 2>"$work/err"
check "--samples on their own [0, 8], with ; and a decimal comma: a_0 = 1.5, the mean 0.75" \
    awk -F, '$1 == 0 { d = $4 - 1.5; exit !(d < 1e-9 && d > -1e-9) }' "$work/out.txt"
printf -- '-1,0\n1,2\n' >"$work/line.csv"
"$export_tool" --coefficients --samples "$work/line.csv" --terms 2 >"$work/out.txt" 2>"$work/err"
check "--coefficients --samples: the table, a_0 of t + 1 the reference 2" grep -qxE "0,2(\.0*[0-9]*)?,0,2,0" "$work/out.txt"

env -u DISPLAY "$explore" --terms 0 >"$work/out.txt" 2>"$work/err"
check "--terms 0: exit 2" test $? -eq 2
check "  says why" grep -q "^fourier-explore: --terms 0: not a whole number from 1 to 99$" "$work/err"
env -u DISPLAY "$explore" --help >"$work/out.txt" 2>"$work/err"
check "--help: exit 0, the usage on stdout" grep -q "^usage: fourier-explore \[--target NAME | --function EXPR | --samples FILE\]$" "$work/out.txt"
# In every language the help fits a terminal of 80 columns, a wide
# character two of them.
for language in en de es fr pt_BR el ru zh; do
    for program in "$explore" "$export_tool"; do
        env -u DISPLAY "$program" --language "$language" --help >"$work/out.txt" 2>&1
        widest=$(LC_ALL=C.UTF-8 wc -L <"$work/out.txt")
        check "$(basename "$program") --language $language --help: within 80 columns ($widest)" \
            test "$widest" -le 80
    done
done
env -u DISPLAY "$explore" --version >"$work/out.txt" 2>"$work/err"
check "--version" grep -qxE 'fourier-explore [0-9]+\.[0-9]+\.[0-9]+' "$work/out.txt"
env -u DISPLAY "$explore" --function 'abs(t)' >"$work/out.txt" 2>"$work/err"
check "a good formula without a display: exit 1, for the display" test $? -eq 1
check "  says so" grep -q "cannot open a window" "$work/err"
checks_passed
