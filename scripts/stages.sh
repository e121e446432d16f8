# shellcheck shell=bash
# Stage times, sourced by the scripts CI runs. `stage NAME` ends the running stage, if any, and
# starts NAME; `stage` alone ends it. When BRINDLECAST_STAGE_TIMES names a file, each stage that
# ends appends "NAME<TAB>WALL SECONDS<TAB>CPU SECONDS" to it. The CPU time is the user and system
# time of the commands the stage ran: on a shared machine it stays put while the wall clock
# doesn't.

stage_name=""
stage_started=0
stage_cpu_started=0

# User and system time, in clock ticks, of the finished commands this script waited for.
stage_children_ticks() {
    local fields
    read -ra fields <"/proc/$$/stat"
    echo $((fields[15] + fields[16]))
}

stage() {
    local ticks
    ticks=$(stage_children_ticks)
    if [ -n "$stage_name" ] && [ -n "${BRINDLECAST_STAGE_TIMES:-}" ]; then
        printf '%s\t%d\t%d\n' "$stage_name" $((SECONDS - stage_started)) \
            $(((ticks - stage_cpu_started) / $(getconf CLK_TCK))) >>"$BRINDLECAST_STAGE_TIMES"
    fi
    stage_name=${1:-}
    stage_started=$SECONDS
    stage_cpu_started=$ticks
}
