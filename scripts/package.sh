#!/usr/bin/env bash
# Builds the Debian package from the release preset and checks it on this machine: lintian
# must find no error in it (its warnings are listed), then it is installed with apt-get, both
# programs run from /usr/bin, the desktop and MIME caches must know the entry and the project
# file type, and after purging nothing of it may be left.
#   scripts/package.sh        (installs what it needs; uses sudo when not root)
# The package ends up in build/package/. On a failure the package is purged as well.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -qq "$@"; }
step() { echo "== $*" >&2; }
fail() {
    echo "package: FAIL: $*" >&2
    exit 1
}

scripts/install-deps.sh build qt package

step "building the programs (release, with Debian's hardening flags)"
# Packaging builds only what the package holds, not the tests. CMake takes CFLAGS, CXXFLAGS and
# LDFLAGS from the environment only into a fresh cache and never reads CPPFLAGS (where
# _FORTIFY_SOURCE is), so Debian's flags are passed explicitly; the release preset's -O3
# -DNDEBUG follow them and keep the optimisation.
flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_C_FLAGS="$(flag CPPFLAGS) $(flag CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" >/dev/null
cmake --build --preset release --target brindlecast_programs -j "$(nproc)" >/dev/null

step "making the package"
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -G DEB -B build/package >/dev/null
debs=(build/package/brindlecast_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"
deb=$PWD/${debs[0]}
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends
contents=$(dpkg-deb --contents "$deb")

step "checking the package with lintian"
# Every tag is listed, info and pedantic ones too; errors and warnings fail, and so do the tags
# of missing hardening and of the compiler's notes left in the programs.
lintian_out=$(lintian -I --pedantic --tag-display-limit 0 "$deb" 2>&1) || true
[ -z "$lintian_out" ] || echo "$lintian_out" >&2
if grep -q "^[EW]: " <<<"$lintian_out"; then
    fail "lintian found errors or warnings in $(basename "$deb")"
fi
if grep -q "hardening-\|binary-has-unneeded-section" <<<"$lintian_out"; then
    fail "lintian found programs built without hardening or with unneeded sections"
fi
echo "lintian: no errors, no warnings, $(grep -c "^[IP]: " <<<"$lintian_out" || true) info and pedantic tags" >&2

work=$(mktemp -d)
installed=""
finish() {
    if [ -n "$installed" ]; then
        step "purging the package after a failure"
        apt_get remove --purge -y brindlecast >/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

if dpkg-query -W -f='${Status}' brindlecast 2>/dev/null | grep -q "install ok"; then
    step "purging an earlier brindlecast"
    apt_get remove --purge -y brindlecast >/dev/null
fi
step "installing $(basename "$deb")"
installed=1
apt_get install -y "$deb" >/dev/null
dpkg-query -L brindlecast >"$work/files"

step "checking the programs' hardening"
# Control-flow protection is left out: Debian 12's flags do not ask for it and its C start files
# carry no control-flow note, so no program built on it has one.
for program in /usr/bin/brindlecast-cli /usr/bin/brindlecast; do
    [ -x "$program" ] || continue
    hardening-check --nocfprotection "$program" >&2 || fail "hardening-check failed on $program"
done

step "running brindlecast-cli from /usr/bin"
samples=/usr/share/brindlecast/samples
movie_written() {
    if [ ! -f "$1" ] || [ "$(head -c 3 "$1")" != CWS ]; then fail "no movie $1"; fi
}
/usr/bin/brindlecast-cli make --delay 6 --output "$work/samples.swf" "$samples"/*.gif \
    "$samples"/*.jpg || fail "brindlecast-cli make ended with status $?"
movie_written "$work/samples.swf"
if /usr/bin/brindlecast-cli render --help >/dev/null 2>&1; then
    /usr/bin/brindlecast-cli render "$work/samples.swf" --frames 1 --out "$work/frames" ||
        fail "brindlecast-cli render ended with status $?"
    [ -f "$work/frames/frame-1.png" ] || fail "render wrote no frame-1.png"
else
    step "this brindlecast-cli has no render command yet: not checked"
fi

# A project of the samples that writes OUTPUT (lines end in CR LF, as the program writes them).
write_project() { # PROJECT OUTPUT
    {
        printf '%s\r\n' "<brindlecastproject>" "<prgid>VAQ1000</prgid>" \
            "<filever>1.0</filever>" "<name>$1</name>" "<output>$2</output>" "<type>0</type>" \
            "<framerate>12</framerate>" "<delay>6</delay>" "<link></link>" \
            "<target>_blank</target>" "<backgroundcolor>16777215</backgroundcolor>" \
            "<imagelist>"
        for image in "$samples"/*.gif "$samples"/*.jpg; do
            printf '<image>%s</image>\r\n' "$image"
        done
        printf '%s\r\n' "</imagelist>" "</brindlecastproject>"
    } >"$1"
}
write_project "$work/cli.imx" "$work/cli.swf"
/usr/bin/brindlecast-cli convert "$work/cli.imx" || fail "brindlecast-cli convert ended with status $?"
movie_written "$work/cli.swf"

if [ -x /usr/bin/brindlecast ]; then
    step "running brindlecast -f: -auto -hide -shutdown with no display"
    write_project "$work/window.imx" "$work/window.swf"
    status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_CONFIG_HOME="$work/config" \
        timeout 120 /usr/bin/brindlecast "-f:$work/window.imx" -auto -hide -shutdown) || status=$?
    [ "$status" -eq 0 ] || fail "brindlecast ended with status $status"
    movie_written "$work/window.swf"
else
    step "the package holds no /usr/bin/brindlecast yet (the window has not been built): its unattended run is not checked"
fi

step "checking the desktop entry, the MIME type, the icon, the manual pages and the completion"
type=application/x-brindlecast-project
id=com.example.Brindlecast
desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop entry invalid"
grep -qx "$type=$id.desktop;" /usr/share/applications/mimeinfo.cache ||
    fail "update-desktop-database did not record the entry for $type"
grep -q "^50:$type:\*\.imx$" /usr/share/mime/globs2 || fail "update-mime-database lacks *.imx"
[ -f /usr/share/mime/$type.xml ] || fail "update-mime-database lacks $type"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    grep -q "/usr/share/icons/hicolor/$size/apps/$id\.\(png\|svg\)$" "$work/files" ||
        fail "no $size icon"
done
grep -qx "/usr/share/metainfo/$id.metainfo.xml" "$work/files" || fail "no metainfo"
for page in brindlecast brindlecast-cli; do
    grep -q "/usr/share/man/man1/$page\.1" <<<"$contents" || fail "no manual page $page(1)"
done
# shellcheck disable=SC2016 # expanded by the inner bash
bash -c 'source "$1" && complete -p brindlecast-cli' _ \
    /usr/share/bash-completion/completions/brindlecast-cli >/dev/null || fail "no bash completion"
grep -qx /usr/share/zsh/vendor-completions/_brindlecast-cli "$work/files" || fail "no zsh completion"
grep -qx /usr/share/fish/vendor_completions.d/brindlecast-cli.fish "$work/files" ||
    fail "no fish completion"
grep -qx "$type:$id" /usr/share/mime/icons || fail "the MIME database gives $type no icon"
grep -rl "example\.com" /usr/bin/brindlecast* /usr/share/brindlecast /usr/share/doc/brindlecast \
    /usr/share/metainfo /usr/share/applications/$id.desktop && fail "example.com in the package"

step "purging the package"
apt_get remove --purge -y brindlecast >/dev/null
installed=""
status=$(dpkg-query -W -f='${db:Status-Status}' brindlecast 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "brindlecast is still $status"
# Every file is gone; a folder may stay only while it holds others' files or another package
# owns it.
left=()
while IFS= read -r path; do
    [ "$path" = "/." ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1 && left+=("$path")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left after purging: ${left[*]}"
grep -q "$type" /usr/share/applications/mimeinfo.cache && fail "mimeinfo.cache still names $type"
[ -e /usr/share/mime/$type.xml ] && fail "the MIME database still holds $type"
echo "package: $(basename "$deb") installs, runs and purges cleanly ($SECONDS s)"
