#!/usr/bin/env bash
# Checks the bash completion of brindlecast-cli (as the build made it from the option table) by
# calling its function as bash would, with COMP_WORDS and COMP_CWORD, in a folder of sample
# files: the "=" forms, folders among the files, names with spaces, "--".
#   completion-test.sh COMPLETION_FILE
set -uo pipefail
completion=$(realpath "$1")
# shellcheck source=/dev/null
source "$completion"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir frames "old shows"
touch walk.gif LOUD.GIF photo.jpg Photo2.JPG long.jpeg show.imx show.swf notes.txt "my walk.gif" \
    clip.png CLIP.APNG still.webp

failures=0
# check WORDS... :: EXPECTED...: completes the last word of WORDS and compares the sorted
# candidates with EXPECTED.
check()
{
    local words=() expected=()
    while [[ $1 != "::" ]]; do
        words+=("$1")
        shift
    done
    shift
    expected=("$@")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE="${words[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _brindlecast_cli 2>/dev/null
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd '|')
    want=$(printf '%s\n' "${expected[@]}" | sort | paste -sd '|')
    if [[ $got != "$want" ]]; then
        echo "FAIL: '${words[*]}' gave [$got], expected [$want]"
        failures=$((failures + 1))
    fi
}

# Commands and options.
check brindlecast-cli "" :: convert make info split render thumbnail -h --help --version
check brindlecast-cli r :: render
check brindlecast-cli make --m :: --mode
check brindlecast-cli convert - :: --threads --html --html-player -h --help
check brindlecast-cli split - :: -o --out -h --help
check brindlecast-cli render -- :: --frames --scale --out --help
check brindlecast-cli make --l :: --link --lossless --lossy
check brindlecast-cli make -q "" ::
check brindlecast-cli make --f :: --frame-rate
check brindlecast-cli unknown "" ::

# Option values, also after "=".
check brindlecast-cli make --mode "" :: all each library
check brindlecast-cli make -m l :: library
check brindlecast-cli make --mode = :: all each library
check brindlecast-cli make --mode = e :: each
check brindlecast-cli make --target _b :: _blank
check brindlecast-cli make --animation "" :: browser frames
check brindlecast-cli make --frame-rate "" :: auto
check brindlecast-cli make --frame-rate = a :: auto
check brindlecast-cli make --delay "" ::
check brindlecast-cli convert --threads "" ::
check brindlecast-cli render show.swf --frames "" ::
check brindlecast-cli thumbnail -s "" ::
check brindlecast-cli make -o "" :: frames "old shows" show.swf
check brindlecast-cli render show.swf -o "" :: frames "old shows"
check brindlecast-cli split walk.gif --out "" :: frames "old shows"
check brindlecast-cli render show.swf --out = :: frames "old shows"

# Files by extension, in any letter case, with the folders to walk into.
check brindlecast-cli convert "" :: frames "old shows" show.imx
check brindlecast-cli make "" :: frames "old shows" walk.gif LOUD.GIF photo.jpg Photo2.JPG long.jpeg \
    "my walk.gif" clip.png CLIP.APNG still.webp
check brindlecast-cli make -d 4 P :: Photo2.JPG
check brindlecast-cli info "" :: frames "old shows" walk.gif LOUD.GIF photo.jpg Photo2.JPG long.jpeg \
    "my walk.gif" clip.png CLIP.APNG still.webp
check brindlecast-cli split m :: "my walk.gif"
check brindlecast-cli split "" :: frames "old shows" walk.gif LOUD.GIF "my walk.gif"
check brindlecast-cli render "" :: frames "old shows" show.swf
check brindlecast-cli render o :: "old shows"
# After "--" a word that starts with "-" is a file name too.
touch -- -dash.gif
check brindlecast-cli make -- - :: -dash.gif

[[ $failures -eq 0 ]] || exit 1
echo "completion: every case passed"
