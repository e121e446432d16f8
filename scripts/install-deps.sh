#!/usr/bin/env bash
# Installs with apt-get whatever the named package groups need and the machine lacks.
#   scripts/install-deps.sh [build] [qt] [desktop] [fuzz] [valgrind] [conformance] [package]
#                           [icons] [bench] [pictures] [thumbnails]      (default: build qt)
# qt: Qt 6 for the desktop program and the player (the build needs it, with its translation
# tools), with a font so that text shows on a machine without a desktop; desktop: an X server
# for what a person sees, and the tools that check the desktop entry, the metainfo, the MIME
# type, the manual pages and the completions (the three shells), and what the screenshots of a
# language take (scripts/language-screenshots.sh); package: what cpack needs for
# the Debian package and what scripts/package.sh checks it with (lintian, and hardening-check
# from devscripts); icons: the SVG renderer of scripts/make-icons.sh; bench: what bench/run.py
# measures with (GNU time; perf for the time shares) and the peer it compares with (ffmpeg; the
# benchmarks run without it); pictures: the tools the picture tests make their fixtures and
# reference decodes with (PNG, animated PNG and WebP files, also for the player and
# conformance tests); thumbnails: the desktop's thumbnail services that
# scripts/check-thumbnailer.sh runs the installed thumbnailer through. build takes Node.js for
# npm, which fetches the web player (Ruffle).
set -euo pipefail

declare -A groups=(
    [build]="build-essential cmake ninja-build pkg-config zlib1g-dev libdeflate-dev libgif-dev libjpeg62-turbo-dev libspng-dev libwebp-dev libgtest-dev libgmock-dev nodejs"
    [qt]="qt6-base-dev qt6-l10n-tools fonts-dejavu-core"
    [desktop]="xvfb xauth desktop-file-utils shared-mime-info libxml2-utils man-db groff-base appstream bash-completion zsh fish xdotool imagemagick qt6-translations-l10n"
    [fuzz]="clang libclang-rt-14-dev"
    [valgrind]="valgrind"
    [conformance]="chromium nodejs"
    [package]="dpkg-dev file desktop-file-utils shared-mime-info man-db lintian devscripts"
    [icons]="librsvg2-bin"
    [bench]="time ffmpeg linux-perf"
    [pictures]="webp apngasm imagemagick"
    [thumbnails]="gir1.2-gnomedesktop-3.0 python3-gi bubblewrap tumbler dbus"
)

[ $# -gt 0 ] || set -- build qt
wanted=()
for group in "$@"; do
    [[ -v groups[$group] ]] || { echo "install-deps: unknown group '$group'" >&2; exit 2; }
    read -ra packages <<<"${groups[$group]}"
    wanted+=("${packages[@]}")
done

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
# npm may come with the machine's Node.js rather than as a package of its own.
if [[ " ${wanted[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
