#!/usr/bin/env bash
# The main job in one command: installs what is missing, builds both programs (release preset),
# turns the bundled sample images (data/samples: GIF, JPEG, a PNG logo with transparency and
# an animated WebP) into one movie with brindlecast-cli, with the web page that plays it (and
# the web player beside it), draws its first frame as a PNG and its file-manager thumbnail (so
# a machine without a display shows the result too) and prints how to open the page and how to
# go on in the window. `cmake --install build/release --prefix ~/.local` works right after it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build qt
echo "== building brindlecast and brindlecast-cli (release)" >&2
cmake --preset release >/dev/null
cmake --build --preset release --target brindlecast_programs -j "$(nproc)" >/dev/null

demo="$PWD/build/demo"
movie="$demo/samples.swf"
page="$demo/samples.html"
poster="$demo/samples-frame-1.png"
thumbnail="$demo/samples-thumbnail.png"
mkdir -p "$demo"
echo "== converting data/samples into one movie" >&2
status=0
build/release/bin/brindlecast-cli make --html --delay 6 --frame-rate 12 --background '#20324A' \
    --output "$movie" data/samples/*.gif data/samples/*.jpg data/samples/*.png \
    data/samples/*.webp || status=$?
[ -f "$movie" ] || exit "$status"
echo "The movie is $movie ($(stat -c %s "$movie") bytes), its web page $page."

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
build/release/bin/brindlecast-cli render "$movie" --frames 1 --out "$frames" >/dev/null
mv "$frames/frame-1.png" "$poster"
echo "Its first frame is $poster."
rm -f "$thumbnail"
build/release/bin/brindlecast-cli thumbnail -s 256 "$movie" "$thumbnail"
echo "Its thumbnail, as a file manager shows it, is $thumbnail."

cat <<EOF

Next steps:
  1. Play the movie in a web browser: serve its folder on this computer only, then open the page
     (browsers do not run the web player from file:// addresses):
       python3 -m http.server --bind 127.0.0.1 --directory $demo 8000
       xdg-open http://127.0.0.1:8000/samples.html
  2. Start the window on the sample project (its image paths are relative to it):
       build/release/bin/brindlecast -f:data/samples/samples.imx
  3. Press Run (F9), then double-click the report line in the Output panel to play the movie,
     or choose Run > Play in Browser to see it in your web browser.
EOF
exit "$status"
