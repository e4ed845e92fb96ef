#!/usr/bin/env bash
# Installs the build into a throw-away prefix, as the Debian package lays it out, and starts the
# installed programs from there the way a user does: "orvanto init DIR", and orvanto_p without
# --home, which must make the per-user installation. Both must take their template and blank
# forms from the prefix's share folder, not from the checkout the build came from; to tell the
# two apart, the installed copies of a template file and a blank form get a line of their own.
# Also checks that the desktop entry starts an installed program and shows an installed icon,
# and that the desktop entry and the AppStream description are valid.
#
#   installed_layout.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
unset ORVANTO_HOME

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share/orvanto-p/installation
echo "installed copy" >>"$share/home/Vorlagen-Hinweise.txt"
echo "% installed copy" >>"$share/pdf/LSA/LW/052559.pdf"

# A home made from the installed template holds the installed copies, byte for byte.
made_from_prefix() {
    local home=$1
    [ -f "$home/installation.fertig" ] || fail "$home has no completion marker"
    cmp -s "$share/home/Vorlagen-Hinweise.txt" "$home/Vorlagen-Hinweise.txt" ||
        fail "$home: Vorlagen-Hinweise.txt does not come from the installed template"
    cmp -s "$share/pdf/LSA/LW/052559.pdf" "$home/LSA/LW/0/PDF/052559.pdf" ||
        fail "$home: blank form 052559.pdf does not come from the installed template"
}

"$prefix/bin/orvanto" init "$work/cli-home" >/dev/null
made_from_prefix "$work/cli-home"

# The program on its first start, without --home: the first-run assistant waits for the user,
# so the program is ended once the installation is complete.
export HOME=$work/user XDG_DATA_HOME=$work/user/.local/share
mkdir -p "$HOME"
"$prefix/bin/orvanto_p" >/dev/null 2>&1 &
pid=$!
home=$XDG_DATA_HOME/Orvanto/Orvanto-P
for _ in $(seq 300); do
    [ -f "$home/installation.fertig" ] && break
    kill -0 "$pid" 2>/dev/null || fail "orvanto_p ended before it made $home"
    sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
made_from_prefix "$home"

desktop=$prefix/share/applications/de.orvanto.orvanto_p.desktop
metainfo=$prefix/share/metainfo/de.orvanto.orvanto_p.metainfo.xml
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec" ] || fail "the desktop entry starts $exec, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the icon $icon is not installed"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the AppStream description does not launch $(basename "$desktop")"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "$out"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$out"
echo "installed layout: ok"
