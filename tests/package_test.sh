#!/usr/bin/env bash
# The installed tree and the Debian package, checked with the tools a
# distribution checks them with.
#
#   package_test.sh BUILD_DIR
#
# BUILD_DIR is a configured and built Release tree (CPackConfig.cmake in it).
set -uo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"

silent() {  # silent COMMAND...: true when it succeeds and prints nothing at all
    local out
    out=$("$@" 2>&1) && [ -z "$out" ] || { echo "$out" | sed 's/^/  /' >&2; return 1; }
}

# True when man renders the page with no warning on stderr.
man_reads_cleanly() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings" | sed 's/^/  /' >&2; return 1; }
}

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
id=$(cache FOURIER_APP_ID)

# Every file that an install holds, below the prefix.
expected=(
    bin/fourier-demo
    bin/fourier-explore
    bin/fourier-export
    share/applications/$id.desktop
    share/applications/$id.explorer.desktop
    share/doc/fourier-demo/LICENSE
    share/doc/fourier-demo/README.md
    share/doc/fourier-demo/changelog.gz
    share/doc/fourier-demo/copyright
    share/fourier-demo/demo.lesson
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/fourier-explore.1.gz
    share/man/man1/fourier-export.1.gz
    share/man/man6/fourier-demo.6.gz
    share/metainfo/$id.metainfo.xml
)
printf '%s\n' "${expected[@]}" | sort >"$work/expected"

# --- cmake --install into a DESTDIR -----------------------------------------
DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/dest/usr" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
check "the install holds exactly the expected files" diff -u "$work/expected" "$work/installed"
tree=$work/dest/usr

for desktop in "$tree/share/applications/"*.desktop; do
    check "desktop-file-validate $(basename "$desktop")" silent desktop-file-validate "$desktop"
done
check "appstreamcli validate --no-net" \
    appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml"
for page in "$tree"/share/man/man*/*.gz; do
    check "man --warnings reads $(basename "$page") without a warning" man_reads_cleanly "$page"
done
grep -q "^Exec=fourier-demo$" "$tree/share/applications/$id.desktop" || check "the demo's Exec" false
check "the installed lesson exports the demo's 61 files" \
    "$tree/bin/fourier-export" --lesson "$tree/share/fourier-demo/demo.lesson" "$work/lesson-frames"
[ "$(find "$work/lesson-frames" -type f | wc -l)" -eq 61 ] || check "61 files from the lesson" false
grep -q "<release version=\"$version\"" "$tree/share/metainfo/$id.metainfo.xml" ||
    check "the metadata names release $version" false

# --- a user's install, as into ~/.local ------------------------------------------
home=$work/home
cmake --install "$build" --prefix "$home/.local" >/dev/null
(cd "$home/.local" && find . -type f | sed 's|^\./||' | sort) >"$work/user-installed"
check "a user install holds the same files" diff -u "$work/expected" "$work/user-installed"
check "the user's fourier-export runs from ~/.local/bin" \
    test "$(env -i HOME="$home" PATH="$home/.local/bin:/usr/bin:/bin" fourier-export --version)" = \
    "fourier-export $version"
# man looks in ../share/man beside each directory on PATH.
check "man finds the user's page through PATH alone" \
    bash -c "env -i HOME='$home' PATH='$home/.local/bin:/usr/bin:/bin' LC_ALL=C.UTF-8 \
        man -w fourier-demo | grep -qxF '$home/.local/share/man/man6/fourier-demo.6.gz'"

# --- the package -------------------------------------------------------------
(cd "$work" && cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1)
deb=$work/pkg/fourier-demo_${version}_$(dpkg --print-architecture).deb
check "cpack made $(basename "$deb")" test -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
check "Package, Version" test "$(field Package) $(field Version)" = "fourier-demo $version"
check "Section math, Priority optional" test "$(field Section) $(field Priority)" = "math optional"
for name in Maintainer Homepage Description; do
    check "$name is filled in" test -n "$(field "$name")"
done
check "the description has a summary and an extended part" \
    test "$(field Description | wc -l)" -gt 3
depends=$(field Depends)
echo "Depends: $depends"
# The package names alone, one to a line.
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort >"$work/depends"

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort >"$work/packed"
check "the package holds exactly the expected files" diff -u "$work/expected" "$work/packed"

dpkg-deb -x "$deb" "$work/root"
for binary in "$work/root/usr/bin/"*; do
    check "$(basename "$binary") is stripped" bash -c "file '$binary' | grep -q ', stripped'"
    # Each shared library that it names (not those that they load in turn)
    # must come with a package that it depends on.
    for needed in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        library=$(ldd "$binary" | awk -v name="$needed" '$1 == name {print $3}')
        owner=$(dpkg -S "$(readlink -f "$library")" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || owner=$(dpkg -S "$library" 2>/dev/null | head -n 1 | cut -d: -f1)
        check "$(basename "$binary") needs $needed, from ${owner:-no package}, a dependency" \
            grep -qxF "$owner" "$work/depends"
    done
done
check "the packaged fourier-export prints version $version" \
    test "$("$work/root/usr/bin/fourier-export" --version)" = "fourier-export $version"
check "the packaged fourier-export exports" "$work/root/usr/bin/fourier-export" "$work/frames"

lintian --fail-on error --no-tag-display-limit "$deb" >"$work/lintian" 2>&1
check "lintian finds no error" test $? -eq 0
sed -n '/^[EWIP]:/s/^/  lintian: /p' "$work/lintian"

# Installed into a throwaway root and removed again: the removal leaves nothing.
root=$work/throwaway
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_in_root=(dpkg --root="$root" --force-not-root --log=/dev/null)
# Its dependencies are this machine's, not the empty root's.
check "dpkg installs it into an empty root" "${dpkg_in_root[@]}" --force-depends -i "$deb" >/dev/null 2>&1
check "the installed root holds the expected files" \
    diff -u "$work/expected" <(cd "$root/usr" && find . -type f | sed 's|^\./||' | sort)
check "dpkg removes it" "${dpkg_in_root[@]}" -r fourier-demo >/dev/null 2>&1
check "nothing is left behind" test -z "$(cd "$root" && find usr -type f 2>/dev/null)"
check "apt can install it here: every dependency is satisfiable" \
    bash -c "apt-get -s install '$deb' 2>/dev/null | grep -q '^Inst fourier-demo'"

checks_passed
