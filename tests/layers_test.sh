#!/usr/bin/env bash
# layers_test.sh: layers.sh on a small tree of its own, where each file
# includes one header: it must name exactly the includes that cross the
# layers, each with its file and line, and pass a tree where none does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# includer | included | the rule broken, or empty when allowed
cases=(
    "analysis/a.cpp|analysis/b.h|"
    "analysis/a.h|raster/surface.h|analysis/ includes nothing of the other folders"
    "raster/a.cpp|window/window.h|raster/ includes nothing of the other folders"
    "i18n/a.cpp|i18n/catalog.h|"
    "i18n/b.cpp|analysis/targets.h|i18n/ includes nothing of the other folders"
    "window/a.cpp|raster/surface.h|"
    "window/b.cpp|files/png_file.h|window/ may include only raster/"
    "window/c.cpp|backend.h|"
    "files/a.cpp|raster/palette.h|"
    "files/b.cpp|window/window.h|files/ may include only raster/"
    "plot/a.cpp|window/window.h|"
    "plot/b.cpp|analysis/targets.h|"
    "plot/e.cpp|i18n/words.h|"
    "plot/c.cpp|window/keys.h|plot/ may include only analysis/, i18n/ and window/window.h"
    "plot/d.cpp|raster/surface.h|plot/ may include only analysis/, i18n/ and window/window.h"
    "show/a.cpp|plot/scene.h|"
    "show/b.cpp|analysis/targets.h|"
    "show/c.cpp|window/window.h|"
    "show/d.cpp|explorer/explorer_view.h|show/ may include only analysis/, i18n/, plot/ and window/window.h"
    "show/e.cpp|window/page.h|show/ may include only analysis/, i18n/, plot/ and window/window.h"
    "web/a.cpp|window/backend.h|"
    "web/b.cpp|files/picture_file.h|"
    "web/c.cpp|plot/scene.h|web/ may include only window/, raster/ and files/"
    "programs/a.cpp|window/headless.h|"
    "programs/b.cpp|web/dom_keys.h|nothing outside web/ and tests/ includes web/"
    "programs/c.cpp|window/backend.h|window/backend.h is for the backends in window/ and web/ alone"
    "tests/a.cpp|web/frame_words.h|"
    "tests/b.cpp|window/backend.h|window/backend.h is for the backends in window/ and web/ alone"
    "tests/analysis/a.cpp|analysis/series_choice.h|"
    "tests/analysis/b.cpp|demo_series.h|"
    "tests/analysis/c.cpp|explorer/explorer_view.h|tests/analysis/ may include only analysis/"
    "tests/analysis/d.cpp|plot/curves.h|tests/analysis/ may include only analysis/"
    "demo/a.cpp|plot/scene.h|"
    "demo/b.cpp|window/keys.h|"
    "demo/c.cpp|show/shown.h|demo/ may include only analysis/, i18n/, plot/, raster/ and window/"
    "starts/a.cpp|show/start.h|"
    "starts/b.cpp|plot/text_scale.h|"
    "starts/c.cpp|cli/command_line.h|starts/ may include only analysis/, i18n/, plot/ and show/"
    "starts/d.cpp|window/window.h|starts/ may include only analysis/, i18n/, plot/ and show/"
    "export/export.cpp|show/frame.h|"
    "export/b.cpp|files/gif_file.h|"
    "export/c.cpp|window/headless.h|"
    "export/d.cpp|starts/lesson.h|"
    "export/e.cpp|explorer/explorer_frame.h|export/ includes nothing of the explorer's, the command lines' or the pages'"
    "export/f.cpp|cli/command_line.h|export/ includes nothing of the explorer's, the command lines' or the pages'"
    "cli/a.cpp|starts/lesson.h|"
    "cli/b.cpp|export/export.h|"
    "cli/c.cpp|export/frames.h|cli/ may include only analysis/, i18n/, plot/, raster/, show/, starts/ and export/export.h"
    "cli/d.cpp|explorer/explorer_texts.h|cli/ may include only analysis/, i18n/, plot/, raster/, show/, starts/ and export/export.h"
    "explorer/a.cpp|cli/explore_arguments.h|"
    "explorer/b.cpp|files/saved_file.h|"
    "explorer/c.cpp|export/export.h|explorer/ includes nothing of web/, export/ or programs/"
    "explorer/d.cpp|web/dom_keys.h|explorer/ includes nothing of web/, export/ or programs/"
    "programs/export_main.cpp|export/export.h|"
    "programs/explore_main.cpp|explorer/explorer.h|"
)
expected=()
for case in "${cases[@]}"; do
    IFS='|' read -r file included rule <<<"$case"
    mkdir -p "$tree/$(dirname "$file")"
    # The include on line 3, after a comment and a system header.
    printf '// %s\n#include <vector>\n#include "%s"\n' "$file" "$included" >"$tree/$file"
    [ -z "$rule" ] || expected+=("$file:3: #include \"$included\": $rule")
done

set +e
output=$(bash "$here/layers.sh" "$tree" 2>/dev/null)
status=$?
set -e
check "a tree with crossings fails" test "$status" -eq 1
check "every crossing is named, with its file, line and rule, and nothing else" \
    test "$output" = "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)"

rm -rf "${tree:?}"/*
mkdir -p "$tree/plot"
printf '#include "window/window.h"\n#include "plot/axes.h"\n' >"$tree/plot/a.cpp"
check "a tree without crossings passes" bash "$here/layers.sh" "$tree"
check "the project itself keeps the layers" bash "$here/layers.sh"

checks_passed
