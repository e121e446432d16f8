#!/usr/bin/env bash
# Renders the program's icon from its SVG sources into the PNG sizes that data/icons holds.
# The PNGs are committed, so a build never needs a converter; run this after editing an SVG.
#   scripts/make-icons.sh        (needs rsvg-convert: scripts/install-deps.sh icons)
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

# The small sizes come from drawings on their own pixel grid; 22 is the 24 drawing without its
# empty outer pixel.
render() { # SOURCE SIZE [rsvg-convert options...]
    local source=$1 size=$2
    shift 2
    mkdir -p "${size}x${size}"
    rsvg-convert "$@" "$source" -o "${size}x${size}/brindlecast.png"
}
render brindlecast-16.svg 16 -w 16 -h 16
render brindlecast-24.svg 22 --page-width 22 --page-height 22 --left=-1 --top=-1
render brindlecast-24.svg 24 -w 24 -h 24
for size in 32 48 64 128 256; do
    render brindlecast.svg "$size" -w "$size" -h "$size"
done
