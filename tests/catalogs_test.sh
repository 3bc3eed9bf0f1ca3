#!/usr/bin/env bash
# catalogs_test.sh: po/POTFILES names every file that writes a message out
# as say(words, "..."), toSay("...") or the like, the template
# (po/fourier-demo.pot) is what xgettext makes of the code today, and every
# catalog of po/LINGUAS passes msgfmt --check
# with each of its messages translated: none untranslated, none fuzzy.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
source "$here/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
unlisted=$(grep -lE '\b(say|sayWith|sayCount)\(words, "|\b(toSay|saidAbove)\("' \
    --include='*.cpp' -r analysis cli demo explorer export i18n plot programs show starts web |
    sort | comm -23 - <(sort po/POTFILES) || true)
check "po/POTFILES names every file with a message${unlisted:+ (not: $unlisted)}" test -z "$unlisted"
"$root/po/make-template" "$work/made.pot" 2>"$work/xgettext.log"
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }
check "the template is up to date (po/make-template)" \
    diff <(without_date "$root/po/fourier-demo.pot") <(without_date "$work/made.pot")
for language in $(cat "$root/po/LINGUAS"); do
    catalog=$root/po/$language.po
    check "$language.po passes msgfmt --check" \
        msgfmt --check --statistics -o /dev/null "$catalog" 2>"$work/$language.log"
    check "$language.po translates every message, none fuzzy" \
        bash -c "msgfmt --statistics -o /dev/null '$catalog' 2>&1 | grep -qxE '[0-9]+ translated messages?\\.'"
    check "$language.po follows the template" \
        bash -c "msgcmp --use-untranslated '$catalog' '$root/po/fourier-demo.pot'"
done
checks_passed
