#!/usr/bin/env bash
# The main job in one command: installs what is missing, builds both programs (release preset),
# turns the bundled sample images (data/samples) into one movie with brindlecast-cli, draws its
# first frame as a PNG (so a machine without a display shows the result too) and prints how to
# go on in the window. `cmake --install build/release --prefix ~/.local` works right after it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build qt
echo "== building brindlecast and brindlecast-cli (release)" >&2
cmake --preset release >/dev/null
cmake --build --preset release --target brindlecast_programs -j "$(nproc)" >/dev/null

demo="$PWD/build/demo"
movie="$demo/samples.swf"
poster="$demo/samples-frame-1.png"
mkdir -p "$demo"
echo "== converting data/samples into one movie" >&2
status=0
build/release/bin/brindlecast-cli make --delay 6 --frame-rate 12 --background '#20324A' \
    --output "$movie" data/samples/*.gif data/samples/*.jpg || status=$?
[ -f "$movie" ] || exit "$status"
echo "The movie is $movie ($(stat -c %s "$movie") bytes)."

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
build/release/bin/brindlecast-cli render "$movie" --frames 1 --out "$frames" >/dev/null
mv "$frames/frame-1.png" "$poster"
echo "Its first frame is $poster."

cat <<EOF

Next steps:
  1. Start the window on the sample project (its image paths are relative to it):
       build/release/bin/brindlecast -f:data/samples/samples.imx
  2. Press Run (F9), then double-click the report line in the Output panel to play the movie.
EOF
exit "$status"
