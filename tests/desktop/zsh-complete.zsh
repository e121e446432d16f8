#!/usr/bin/env zsh
# Prints, one a line, what zsh's completion system offers at the end of a command line, with
# the completion functions of FOLDER: an interactive zsh on a pseudo-terminal is sent the line
# and a Tab, and every word its completion functions add is written to a file.
#   zsh-complete.zsh FOLDER LINE
emulate -L zsh
zmodload zsh/zpty || exit 1
local folder=$1 line=$2
local capture=$(mktemp)
local finished=$capture.done

zpty completion zsh -f -i
zpty -w completion "fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
# Words added with -O, -A or -D are only looked at by the caller, not offered.
zpty -w completion "compadd() {
    if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then builtin compadd \"\$@\"; return; fi
    local -a offered; builtin compadd -O offered \"\$@\"
    print -rl -- \$offered >> ${(q)capture}
    builtin compadd \"\$@\"
}"
zpty -w completion "zstyle ':completion:*' list-prompt ''; LISTMAX=10000"
zpty -w completion "_capture_done() { : > ${(q)finished} }"
zpty -w -n completion "comppostfuncs=(_capture_done)"$'\n'"$line"$'\t'
local tries
for tries in {1..200}; do
    [[ -e $finished ]] && break
    sleep 0.05
done
zpty -d completion
if [[ ! -e $finished ]]; then
    echo "zsh-complete: the completion of '$line' did not finish" >&2
    rm -f $capture
    exit 1
fi
cat $capture
rm -f $capture $finished
