#!/usr/bin/env bash
# Runs the installed thumbnailer (/usr/share/thumbnailers/brindlecast.thumbnailer, from the
# brindlecast package) through the desktop's real thumbnail services on movies made here, and
# checks that each leaves a thumbnail in the cache with the movie's URI and time:
#   GNOME's factory (GnomeDesktop 3.0 through python3-gi; it runs thumbnailers in a bubblewrap
#   sandbox) and tumbler (Xfce's D-Bus thumbnailer, under dbus-run-session).
#   scripts/check-thumbnailer.sh      (scripts/install-deps.sh thumbnails installs the services)
set -euo pipefail
entry=/usr/share/thumbnailers/brindlecast.thumbnailer
[ -f "$entry" ] || { echo "check-thumbnailer: $entry is not installed" >&2; exit 1; }
command -v brindlecast-cli >/dev/null || { echo "check-thumbnailer: brindlecast-cli is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own: the thumbnail cache and the failure records start empty.
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$work/movies"
samples=/usr/share/brindlecast/samples
brindlecast-cli make -o "$work/movies/show.swf" "$samples"/*.gif "$samples"/*.jpg >/dev/null
brindlecast-cli make -m library -o "$work/movies/library.swf" "$samples"/*.gif >/dev/null

# The cached thumbnail of a file: its size and the URI and time it records, or a failure.
check_cached() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import hashlib, os, struct, sys, urllib.parse, zlib
path, size = sys.argv[1], sys.argv[2]
uri = "file://" + urllib.parse.quote(os.path.abspath(path))
cached = os.path.join(os.environ["XDG_CACHE_HOME"], "thumbnails", size, hashlib.md5(uri.encode()).hexdigest() + ".png")
data = open(cached, "rb").read()
chunks, at = {}, 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    if kind == b"IHDR":
        chunks["size"] = struct.unpack(">II", body[:8])
    if kind == b"tEXt":
        key, _, value = body.partition(b"\0")
        chunks[key.decode()] = value.decode()
    at += 12 + length
assert chunks.get("Thumb::URI") == uri, chunks
# tumbler keeps the fraction of a second, GNOME's factory whole seconds.
assert int(float(chunks.get("Thumb::MTime", "nan"))) == int(os.stat(path).st_mtime), chunks
print(f"  {os.path.basename(path)}: {cached} {chunks['size'][0]} x {chunks['size'][1]}, Thumb::URI and Thumb::MTime match")
PY
}

echo "== GNOME's thumbnail factory"
for movie in "$work"/movies/*.swf; do
    /usr/bin/python3 - "$movie" <<'PY'
import os, sys, gi
gi.require_version("GnomeDesktop", "3.0")
from gi.repository import Gio, GnomeDesktop
path = sys.argv[1]
factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.LARGE)
uri = Gio.File.new_for_path(path).get_uri()
mtime = int(os.stat(path).st_mtime)
mime = "application/vnd.adobe.flash.movie"
assert factory.can_thumbnail(uri, mime, mtime), "the factory has no thumbnailer for " + mime
picture = factory.generate_thumbnail(uri, mime)
factory.save_thumbnail(picture, uri, mtime)
PY
    check_cached "$movie" large
done

echo "== tumbler (under dbus-run-session)"
dbus-run-session -- bash -c '
    set -euo pipefail
    uris=() types=()
    for movie in "$@"; do
        uris+=("\"file://$movie\""); types+=("\"application/x-shockwave-flash\"")
    done
    list() { local IFS=,; echo "[$*]"; }
    gdbus call --session --dest org.freedesktop.thumbnails.Thumbnailer1 \
        --object-path /org/freedesktop/thumbnails/Thumbnailer1 \
        --method org.freedesktop.thumbnails.Thumbnailer1.Queue \
        "$(list "${uris[@]}")" "$(list "${types[@]}")" normal default "uint32 0" >/dev/null
    for movie in "$@"; do
        cached=$XDG_CACHE_HOME/thumbnails/normal/$(printf %s "file://$movie" | md5sum | cut -d" " -f1).png
        for _ in $(seq 200); do
            [ -s "$cached" ] && break
            sleep 0.1
        done
    done
' check "$work"/movies/*.swf
for movie in "$work"/movies/*.swf; do
    check_cached "$movie" normal
done
echo "check-thumbnailer: both services made thumbnails of every movie"
