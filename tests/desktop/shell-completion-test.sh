#!/usr/bin/env bash
# Checks what one shell's completion of brindlecast-cli offers, in a folder of sample files:
# after "COMMAND -" exactly the options of the command line's table (which the generator
# prints, as the parser takes them), the files each command takes by extension in any letter
# case, and the values of a few options.
#   shell-completion-test.sh bash|zsh|fish SCRIPT GENERATOR
set -uo pipefail
shell=$1
script=$(realpath "$2")
generator=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir frames
touch a.gif a.JPG a.jpeg a.png a.APNG a.webp a.imx a.swf a.txt b.gif

# offered LINE: the candidates the shell offers at the end of LINE, sorted, one a line, without
# descriptions and without the "/" that marks a folder.
offered()
{
    case $shell in
        bash)
            bash --norc --noprofile -c '
                source "$1"
                read -ra COMP_WORDS <<<"$2"
                [[ $2 == *" " ]] && COMP_WORDS+=("")
                COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
                COMP_LINE=$2 COMP_POINT=${#2}
                _brindlecast_cli 2>/dev/null
                printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$1"
            ;;
        zsh)
            local functions
            functions=$(mktemp -d)
            cp "$script" "$functions/_brindlecast-cli"
            zsh -f "$here/zsh-complete.zsh" "$functions" "$1"
            rm -rf "$functions"
            ;;
        fish)
            # shellcheck disable=SC2016 # fish's own variables
            fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1" | cut -f1
            ;;
    esac | sed 's|/$||' | grep -v '^$' | sort -u
}

failures=0
# check LINE EXPECTED...
check()
{
    local line=$1 got want
    shift
    got=$(offered "$line" | paste -sd ' ')
    want=$(printf '%s\n' "$@" | sort -u | paste -sd ' ')
    if [[ $got != "$want" ]]; then
        echo "FAIL ($shell): '$line' offered [$got], expected [$want]"
        failures=$((failures + 1))
    fi
}

for command in convert make info split render; do
    mapfile -t options < <("$generator" options "$command")
    check "brindlecast-cli $command -" "${options[@]}"
done
pictures=(a.gif a.JPG a.jpeg a.png a.APNG a.webp)
check "brindlecast-cli make a." "${pictures[@]}"
check "brindlecast-cli make -d 4 a." "${pictures[@]}"
check "brindlecast-cli info a." "${pictures[@]}"
check "brindlecast-cli convert a." a.imx
check "brindlecast-cli split a." a.gif
check "brindlecast-cli render a." a.swf
check "brindlecast-cli make -o a." a.swf
check "brindlecast-cli make --mode " all each library
check "brindlecast-cli make --animation " browser frames
check "brindlecast-cli render a.swf --out f" frames
check "brindlecast-cli split a.gif -o " frames

[[ $failures -eq 0 ]] || exit 1
echo "completion ($shell): every case passed"
