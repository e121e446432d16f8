#!/usr/bin/env bash
# Feeds the desktop entry and the MIME type to the tools that build a desktop's caches, in a
# throw-away data folder, and checks that both come out the way a file manager needs them.
#   check-desktop-databases.sh DESKTOP_ENTRY MIME_XML
set -uo pipefail
entry=$(realpath "$1")
mime=$(realpath "$2")
type=application/x-brindlecast-project
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/applications" "$data/mime/packages"
entry_name=$(basename "$entry")
cp "$entry" "$data/applications/$entry_name"
cp "$mime" "$data/mime/packages/brindlecast.xml"

fail() {
    echo "FAIL: $*"
    exit 1
}

messages=$(XDG_DATA_DIRS=$data update-mime-database "$data/mime" 2>&1) || fail "update-mime-database: $messages"
[[ -z $messages ]] || fail "update-mime-database complained: $messages"
grep -qx "50:$type:\*\.imx" "$data/mime/globs2" || fail "globs2 lacks *.imx: $(cat "$data/mime/globs2")"
grep -q "<comment>Brindlecast project</comment>" "$data/mime/$type.xml" ||
    fail "no $type.xml with its comment"
grep -q "^$type text/plain$" "$data/mime/subclasses" || fail "not a kind of text/plain"
grep -aq "<brindlecastproject>" "$data/mime/magic" || fail "no magic for the root element"

messages=$(update-desktop-database "$data/applications" 2>&1) ||
    fail "update-desktop-database: $messages"
[[ -z $messages ]] || fail "update-desktop-database complained: $messages"
grep -qx "$type=$entry_name;" "$data/applications/mimeinfo.cache" ||
    fail "mimeinfo.cache lacks the entry: $(cat "$data/applications/mimeinfo.cache")"
# File managers offer the program for the pictures it takes, several at once.
for picture in image/gif image/jpeg image/png image/apng image/webp; do
    grep -qx "$picture=$entry_name;" "$data/applications/mimeinfo.cache" ||
        fail "mimeinfo.cache lacks $picture: $(cat "$data/applications/mimeinfo.cache")"
done
grep -qx "Exec=brindlecast %F" "$entry" || fail "the entry does not pass several files"
echo "desktop databases: the entry opens $type, which *.imx files are"
