#!/usr/bin/env bash
# Shows the window in a language on a real X server (Xvfb) at 1x and 2x and takes screenshots
# of the window with the sample project's options, its Window menu and a message box, so that
# cut or overlapping texts can be seen.
#   scripts/language-screenshots.sh [LANG] [BUILD_DIR] [OUT_DIR]   (default de_DE.UTF-8 build/dev)
# Needs the desktop group of scripts/install-deps.sh (Xvfb, xdotool, ImageMagick's import).
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:-de_DE.UTF-8}
build=${2:-build/dev}
out=${3:-$build/screenshots/${language%%.*}}
program=$PWD/$build/bin/brindlecast
mkdir -p "$out"
out=$(realpath "$out")

shoot() { # SCALE NAME...: runs the window at SCALE and saves NAME-SCALEx.png for each step
    local scale=$1 home
    home=$(mktemp -d)
    mkdir -p "$home/config/VAQSoftware"
    printf '[Settings]\ntipoftheday=0\n' >"$home/config/VAQSoftware/Brindlecast.conf"
    cp data/samples/* "$home/"
    local width=$((1200 * scale)) height=$((800 * scale))
    # shellcheck disable=SC2016 # expanded by the inner bash
    HOME=$home XDG_CONFIG_HOME=$home/config LANG=$language LANGUAGE='' LC_ALL='' \
        QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
        set -u
        out=$1 scale=$2 program=$3 home=$4
        cd "$home"
        "$program" samples.imx &
        sleep 6
        window=$(xdotool search --sync --onlyvisible --name "Brindlecast" | head -1)
        # No window manager runs: the window is placed and given the focus directly.
        xdotool windowmove "$window" 0 0 windowsize "$window" 100% 100% windowfocus "$window"
        sleep 2
        import -window root "$out/window-${scale}x.png"
        # The Window menu, then its Reset Panel Layout, which asks first.
        xdotool key alt+f
        sleep 1
        import -window root "$out/menu-${scale}x.png"
        xdotool key f
        sleep 2
        import -window root "$out/message-${scale}x.png"
        xdotool key Escape
        # The rest of the options, scrolled into view by the wheel.
        sleep 1
        xdotool mousemove $((100 * scale)) $((500 * scale)) click --repeat 15 5
        sleep 1
        import -window root "$out/options-${scale}x.png"
        kill %1' _ "$out" "$scale" "$program" "$home" || true
    rm -rf "$home"
}

shoot 1
shoot 2
ls "$out"
