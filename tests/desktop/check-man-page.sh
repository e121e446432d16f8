#!/usr/bin/env bash
# Renders a manual page as man and groff would and fails on any warning.
#   check-man-page.sh PAGE
set -uo pipefail
page=$1
warnings=$( { MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
warnings+=$(groff -ww -z -man "$page" 2>&1)
if [[ -n $warnings ]]; then
    echo "$page has warnings:"
    echo "$warnings"
    exit 1
fi
# A value CMake should have put in.
if grep -n '@[A-Z_]*@' "$page"; then
    echo "$page keeps a placeholder"
    exit 1
fi
echo "$page: no warnings"
