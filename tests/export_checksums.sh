#!/usr/bin/env bash
# The exported files against the checksums stored in tests/fixtures: the
# demo's 60 frames (fourier-export) and 99 frames of the explorer
# (export_many), each on one core, on two and on every core, so that the
# files are the same byte for byte however many threads encode them. The
# PNGs' bytes are zlib's: the checksums are those of Debian 12's zlib 1.2.13.
#
#   export_checksums.sh FOURIER_EXPORT EXPORT_MANY
set -uo pipefail

export_tool=$1
export_many=$2
fixtures=$(cd "$(dirname "$0")/fixtures" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

# The files of one run in DIR, against the stored list: every file listed,
# none more, each with its checksum.
same_files() {
    local dir=$1 list=$2
    [ "$(ls "$dir" | sort)" = "$(awk '{print $2}' "$list" | sort)" ] &&
        (cd "$dir" && sha256sum --check --quiet --strict "$list")
}

# The first N of the CPUs this process may use, as a taskset list.
first_cpus() {
    sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' '\n' |
        awk -F- '{for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c}' | head -n "$1" | paste -sd,
}

for cpus in "$(first_cpus 1)" "$(first_cpus 2)" "$(first_cpus "$(nproc)")"; do
    rm -rf "$work/demo" "$work/many"
    taskset -c "$cpus" "$export_tool" "$work/demo" >/dev/null
    check "the demo's files on CPUs $cpus" same_files "$work/demo" "$fixtures/export-demo.sha256"
    taskset -c "$cpus" "$export_many" "$work/many"
    check "99 frames' files on CPUs $cpus" same_files "$work/many" "$fixtures/export-99.sha256"
done
checks_passed
