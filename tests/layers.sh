#!/usr/bin/env bash
# layers.sh [ROOT]: reads every #include "..." of the code under ROOT (the
# project by default) and fails on one that crosses the layers, naming the
# file, the line and the rule it breaks. A reader who knows a file's folder
# then knows what it may touch:
#   analysis/, raster/  nothing of the other folders
#   i18n/               nothing of the other folders: the catalogs and the
#                       languages, for any layer that words a text
#   window/, files/     raster/
#   plot/               analysis/, i18n/ and window/window.h
#   show/               analysis/, i18n/, plot/ and window/window.h: what is shown,
#                       worked out and drawn, for every program alike
#   web/                window/, raster/, files/
#   app/                any folder but web/
#   tests/              any folder
#   tests/analysis/     analysis/ alone: the analysis's tests need nothing above it
# and window/backend.h only from the backends, in window/ and web/; and the
# export (app/export*) draws the records' frames through show/, so it includes
# nothing of the explorer's keys or its running (app/explorer_state.h,
# app/explorer_commands.h, app/explorer_session.h, app/explorer_entries.h,
# app/explorer.h). An include without a folder names a file beside the includer.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# May code in folder $1 include the file $2, a path from the root? Prints the
# rule it breaks when not.
broken_rule() {
    local from=$1 path=$2 file=$3
    local to=${path%%/*}
    if [ "$path" = window/backend.h ] && [ "$from" != window ] && [ "$from" != web ]; then
        echo "window/backend.h is for the backends in window/ and web/ alone"
        return
    fi
    case $file in
        app/export*)
            case $path in
                app/explorer_state.h | app/explorer_commands.h | app/explorer_session.h | \
                    app/explorer_entries.h | app/explorer.h)
                    echo "the export includes nothing of the explorer's key handling"
                    return
                    ;;
            esac
            ;;
        tests/analysis/*)
            [[ $path == analysis/* || $path == tests/analysis/* ]] ||
                echo "tests/analysis/ may include only analysis/"
            return
            ;;
    esac
    [ "$to" = "$from" ] && return
    case $from in
        analysis | raster | i18n) echo "$from/ includes nothing of the other folders" ;;
        window | files) [ "$to" = raster ] || echo "$from/ may include only raster/" ;;
        plot)
            [ "$to" = analysis ] || [ "$to" = i18n ] || [ "$path" = window/window.h ] ||
                echo "plot/ may include only analysis/, i18n/ and window/window.h"
            ;;
        show)
            [ "$to" = analysis ] || [ "$to" = i18n ] || [ "$to" = plot ] ||
                [ "$path" = window/window.h ] ||
                echo "show/ may include only analysis/, i18n/, plot/ and window/window.h"
            ;;
        web)
            case $to in
                window | raster | files) ;;
                *) echo "web/ may include only window/, raster/ and files/" ;;
            esac
            ;;
        app) [ "$to" != web ] || echo "nothing outside web/ and tests/ includes web/" ;;
        tests) ;;
    esac
}

failures=0
while IFS= read -r -d '' file; do
    from=${file%%/*}
    [[ $file == tests/analysis/* ]] && from=tests/analysis
    line_number=0
    while IFS= read -r line || [ -n "$line" ]; do
        line_number=$((line_number + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        path=${BASH_REMATCH[1]}
        [[ $path == */* ]] || path=$from/$path
        rule=$(broken_rule "$from" "$path" "$file")
        if [ -n "$rule" ]; then
            echo "$file:$line_number: #include \"${BASH_REMATCH[1]}\": $rule"
            failures=$((failures + 1))
        fi
    done <"$file"
done < <(find analysis raster i18n window files plot show web app tests \
    \( -name node_modules -prune \) -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' \) \
    -print0 2>/dev/null | LC_ALL=C sort -z)

if [ "$failures" -gt 0 ]; then
    echo "layers.sh: $failures include(s) cross the layers" >&2
    exit 1
fi
