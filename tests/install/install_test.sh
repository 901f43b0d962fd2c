#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a desktop needs of it:
# the programs, the data tree, the launcher entry and metainfo (validated by the freedesktop
# tools), the icon at every size, and the installed program starting from the prefix alone.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/vimlo bin/vimlo-cli; do
    [ -x "$prefix/$f" ] || fail "$f is not installed"
done
share=$prefix/share
[ -f "$share/vimlo/data/Vimlo/Programfiler/Palet/Mixed.pal" ] || fail "the data tree is not installed"
[ ! -e "$share/vimlo/data/README.md" ] || fail "the data tree's README is installed"

desktop=$share/applications/org.vimlo.Vimlo.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -q '^Exec=vimlo %F$' "$desktop" || fail "the Exec line does not open files"
grep -q '^MimeType=.*image/bmp;.*image/jpeg;.*image/vnd.microsoft.icon;' "$desktop" || fail "MimeType"
appstreamcli validate --no-net "$share/metainfo/org.vimlo.Vimlo.metainfo.xml" >/dev/null \
    || fail "the metainfo does not validate"

# A PNG's width and height are the two big-endian words after its IHDR tag.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }'; }
for s in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${s}x${s}/apps/org.vimlo.Vimlo.png
    [ -f "$icon" ] || fail "no ${s} px icon"
    [ "$(png_size "$icon")" = "${s}x${s}" ] || fail "the ${s} px icon is $(png_size "$icon")"
done
[ -f "$share/icons/hicolor/scalable/apps/org.vimlo.Vimlo.svg" ] || fail "no scalable icon"

# The installed program starts from the prefix: it puts the prefix's data in place (a file
# added to the installed data only shows it came from there) and keeps running.
echo marker > "$share/vimlo/data/Vimlo/Programfiler/installed-marker.txt"
root=$work/root
mkdir -p "$root"
VIMLO_ROOT=$root QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/vimlo" \
    >"$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 1 120); do
    [ -f "$root/Vimlo/Programfiler/installed-marker.txt" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/out.txt" >&2; fail "the installed program ended"; }
    sleep 0.5
done
[ -f "$root/Vimlo/Programfiler/installed-marker.txt" ] || fail "the installed program did not put its data in place"
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$work/out.txt" >&2; fail "the installed program ended"; }
echo "installed and started from $prefix"
