#!/usr/bin/env bash
# Installs into a temporary prefix and builds the Debian package, then checks
# that both hold the programs, the guide, the icon and the desktop entry.
# Usage: check_install.sh BUILD-DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

files=(bin/drova bin/drova-export share/drova/reviriru.html share/drova/reviriru_fr.html
       share/drova/screen-example.png share/drova/book-ti89.png share/drova/book-ti92.png share/drova/picture-photo-screen.png share/locale/fr/LC_MESSAGES/drova.mo
       share/icons/hicolor/64x64/apps/drova.png share/applications/drova.desktop)

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in "${files[@]}"; do
    [[ -s $work/prefix/$f ]] || fail "cmake --install did not put $f"
done
[[ -x $work/prefix/bin/drova && -x $work/prefix/bin/drova-export ]] || fail "programs not executable"
"$work/prefix/bin/drova-export" --version >/dev/null || fail "the installed exporter does not run"
# The installed exporter finds its catalogue under share/locale.
LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= "$work/prefix/bin/drova-export" --help | grep -q '^Utilisation' ||
    fail "the installed exporter does not speak French under fr_FR.UTF-8"

desktop=$work/prefix/share/applications/drova.desktop
grep -qx 'Exec=drova %f' "$desktop" || fail "the desktop entry does not pass the file"
grep -qx 'MimeType=text/plain;' "$desktop" || fail "the desktop entry offers no .txt association"
grep -qx 'Icon=drova' "$desktop" || fail "the desktop entry has no icon"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) ||
    fail "cpack failed"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n1)
[[ -n $deb ]] || fail "no .deb was built"
contents=$(dpkg-deb -c "$deb")
for f in "${files[@]}"; do
    grep -q "\./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on Qt"
echo "install and package hold every file"
