#!/usr/bin/env bash
# Checks that a translation is complete: lupdate merges the texts the window's sources mark for
# translation into a copy of it, and every text must then have a finished translation.
#   translation-test.sh LUPDATE LRELEASE SOURCES INCLUDE_FOLDER TRANSLATION.ts
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 include=$4 translation=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$translation" "$work/merged.ts"
"$lupdate" -silent -I "$include" -locations none -no-obsolete "$sources" -ts "$work/merged.ts"
report=$("$lrelease" "$work/merged.ts" -qm "$work/merged.qm")
echo "$report"
if grep -q 'type="unfinished"' "$work/merged.ts"; then
    echo "FAIL: texts without a translation in $(basename "$translation"):"
    grep -B1 'type="unfinished"' "$work/merged.ts" | grep "<source>"
    exit 1
fi
grep -q " 0 unfinished" <<<"$report" || exit 1
if ! cmp -s <(grep -v "^<TS\|^<?xml\|^<!DOCTYPE" "$translation") \
    <(grep -v "^<TS\|^<?xml\|^<!DOCTYPE" "$work/merged.ts"); then
    echo "FAIL: $(basename "$translation") holds texts the sources no longer have; run lupdate on it"
    diff <(grep -v "^<TS" "$translation") <(grep -v "^<TS" "$work/merged.ts") | head -20
    exit 1
fi
echo "translation: $(basename "$translation") is complete"
