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
#   demo/               analysis/, i18n/, plot/, raster/ and window/: the demo's
#                       sequence, and its page
#   show/               analysis/, i18n/, plot/ and window/window.h: what is shown,
#                       worked out and drawn, for every program alike
#   starts/             analysis/, i18n/, plot/ and show/: text into a record (a
#                       link, a lesson, a file)
#   export/             analysis/, i18n/, plot/, raster/, files/, window/, demo/,
#                       show/ and starts/: the records' frames drawn through show/,
#                       nothing of the explorer's
#   cli/                analysis/, i18n/, plot/, raster/, show/, starts/ and
#                       export/export.h: the command lines, into a start or a request
#   explorer/           any folder but web/, export/ and programs/
#   programs/           any folder but web/: the mains
#   web/                window/, raster/, files/
#   tests/              any folder
#   tests/analysis/     analysis/ alone: the analysis's tests need nothing above it
# and window/backend.h only from the backends, in window/ and web/. An
# include without a folder names a file beside the includer.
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
    if [ "$from" = tests/analysis ]; then
        [[ $path == analysis/* || $path == tests/analysis/* ]] ||
            echo "tests/analysis/ may include only analysis/"
        return
    fi
    [ "$to" = "$from" ] && return
    # Within the allowed folders, or the one file named.
    within() {
        local folder
        for folder in "$@"; do
            [ "$to" = "$folder" ] || [ "$path" = "$folder" ] && return 0
        done
        return 1
    }
    case $from in
        analysis | raster | i18n) echo "$from/ includes nothing of the other folders" ;;
        window | files) within raster || echo "$from/ may include only raster/" ;;
        plot)
            within analysis i18n window/window.h ||
                echo "plot/ may include only analysis/, i18n/ and window/window.h"
            ;;
        demo)
            within analysis i18n plot raster window ||
                echo "demo/ may include only analysis/, i18n/, plot/, raster/ and window/"
            ;;
        show)
            within analysis i18n plot window/window.h ||
                echo "show/ may include only analysis/, i18n/, plot/ and window/window.h"
            ;;
        starts)
            within analysis i18n plot show ||
                echo "starts/ may include only analysis/, i18n/, plot/ and show/"
            ;;
        export)
            within analysis i18n plot raster files window demo show starts ||
                echo "export/ includes nothing of the explorer's, the command lines' or the pages'"
            ;;
        cli)
            within analysis i18n plot raster show starts export/export.h ||
                echo "cli/ may include only analysis/, i18n/, plot/, raster/, show/, starts/ and export/export.h"
            ;;
        explorer)
            if within web export programs; then
                echo "explorer/ includes nothing of web/, export/ or programs/"
            fi
            ;;
        web)
            within window raster files || echo "web/ may include only window/, raster/ and files/"
            ;;
        programs) [ "$to" != web ] || echo "nothing outside web/ and tests/ includes web/" ;;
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
done < <(find analysis raster i18n window files plot demo show starts export cli explorer programs web tests \
    \( -name node_modules -prune \) -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' \) \
    -print0 2>/dev/null | LC_ALL=C sort -z)

if [ "$failures" -gt 0 ]; then
    echo "layers.sh: $failures include(s) cross the layers" >&2
    exit 1
fi
