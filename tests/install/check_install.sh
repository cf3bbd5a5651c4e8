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
       share/icons/hicolor/16x16/apps/drova.png share/icons/hicolor/32x32/apps/drova.png
       share/icons/hicolor/48x48/apps/drova.png share/icons/hicolor/64x64/apps/drova.png
       share/icons/hicolor/128x128/apps/drova.png share/icons/hicolor/256x256/apps/drova.png
       share/icons/hicolor/scalable/apps/drova.svg share/applications/drova.desktop
       share/mime/packages/drova.xml share/metainfo/drova.metainfo.xml
       share/bash-completion/completions/drova-export share/thumbnailers/drova.thumbnailer
       share/doc/drova-editor/copyright share/doc/drova-editor/changelog.gz
       share/man/man1/drova.1.gz share/man/man1/drova-export.1.gz
       share/man/fr/man1/drova.1.gz share/man/fr/man1/drova-export.1.gz)

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in "${files[@]}"; do
    [[ -s $work/prefix/$f ]] || fail "cmake --install did not put $f"
done
[[ -x $work/prefix/bin/drova && -x $work/prefix/bin/drova-export ]] || fail "programs not executable"
for size in 16 32 48 64 128 256; do
    png=$work/prefix/share/icons/hicolor/${size}x$size/apps/drova.png
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "$png is $(file -b "$png")"
done
"$work/prefix/bin/drova-export" --version >/dev/null || fail "the installed exporter does not run"
# The installed exporter finds its catalogue under share/locale.
LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= "$work/prefix/bin/drova-export" --help | grep -q '^Utilisation' ||
    fail "the installed exporter does not speak French under fr_FR.UTF-8"

desktop=$work/prefix/share/applications/drova.desktop
grep -qx 'Exec=drova %f' "$desktop" || fail "the desktop entry does not pass the file"
grep -q '^MimeType=text/plain;' "$desktop" || fail "the desktop entry offers no .txt association"
grep -q 'application/x-ti89-text;' "$desktop" || fail "the desktop entry does not open calculator texts"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"

# A file manager knows the calculator's files by their extension and, without
# one, by their content.
update-mime-database "$work/prefix/share/mime" || fail "update-mime-database refuses the types"
mime_of() {
    XDG_DATA_DIRS="$work/prefix/share:/usr/share" XDG_DATA_HOME="$work/none" \
        gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'
}
export_=$work/prefix/bin/drova-export
printf 'A text\r\n' >"$work/notes.txt"
for m in 92:92t:ti92 89:89t:ti89 92p:9xt:ti92plus v200:v2t:v200; do
    IFS=: read -r model extension type <<<"$m"
    "$export_" -f -m "$model" -o "$work/notes.$extension" "$work/notes.txt" >/dev/null
    [[ $(mime_of "$work/notes.$extension") == application/x-$type-text ]] ||
        fail "notes.$extension is $(mime_of "$work/notes.$extension"), not application/x-$type-text"
done
"$export_" -f -m 89 --group "$work/both.89g" "$work/notes.txt" "$work/notes.txt" -n a -n b >/dev/null
[[ $(mime_of "$work/both.89g") == application/x-ti89-group ]] || fail "a group is $(mime_of "$work/both.89g")"
cp "$work/notes.89t" "$work/no-extension"
[[ $(mime_of "$work/no-extension") == application/x-ti89-text ]] ||
    fail "a TI-89 text without its extension is $(mime_of "$work/no-extension")"
grep -qx 'Icon=drova' "$desktop" || fail "the desktop entry has no icon"

# A file manager's thumbnail, run as the thumbnailer's Exec line says.
thumbnail() { # FILE SIZE
    local exec
    exec=$(sed -n 's/^Exec=//p' "$work/prefix/share/thumbnailers/drova.thumbnailer")
    exec=${exec//%s/$2}
    exec=${exec//%i/$1}
    exec=${exec//%o/$work/thumbnail.png}
    rm -f "$work/thumbnail.png"
    PATH="$work/prefix/bin:$PATH" eval "$exec"
}
for m in 92t:128:"128 x 68" 89t:256:"160 x 100" 89g:64:"64 x 40"; do
    IFS=: read -r extension size expected <<<"$m"
    file=$work/notes.$extension
    [[ $extension == 89g ]] && file=$work/both.89g
    thumbnail "$file" "$size" || fail "the thumbnailer failed on $file"
    [[ $(file -b "$work/thumbnail.png") == "PNG image data, $expected,"* ]] ||
        fail "the thumbnail of $file at $size is $(file -b "$work/thumbnail.png")"
done

# The manual pages: man reads them, each has its sections, and each is what
# its program's --help makes of it, word for word, in both languages.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for lang in en:C.UTF-8:man1:"EXIT STATUS" fr:fr_FR.UTF-8:fr/man1:"CODE DE RETOUR"; do
    IFS=: read -r code locale folder exit_title <<<"$lang"
    for program in drova drova-export; do
        page=$work/prefix/share/man/$folder/$program.1.gz
        shown=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l cannot read $page"
        for title in SYNOPSIS DESCRIPTION "$exit_title"; do
            grep -q "^$title" <<<"$shown" || fail "$page has no $title section"
        done
        summary=$(zcat "$page" | sed -n '3s/^.* \\- //p')
        made=$(LANG=$locale LC_ALL=$locale LANGUAGE= QT_QPA_PLATFORM=offscreen \
            "$work/prefix/bin/$program" --help | python3 "$source_dir/tools/help-to-man.py" \
            "$program" 1 "$code" "$(sed 's/\\-/-/g' <<<"$summary")")
        [[ $made == "$(zcat "$page")" ]] || fail "$page is not what $program --help says"
    done
done
grep -q -- '--thumbnail\|thumbnail' <<<"$(MANWIDTH=80 man -l "$work/prefix/share/man/man1/drova-export.1.gz")" ||
    fail "drova-export(1) does not name every verb"

# Tab in bash, as bash-completion loads the installed file.
completes() {
    PATH="$work/prefix/bin:$PATH" bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _drova_export drova-export "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
        echo "${COMPREPLY[*]}"' completes "$work/prefix/share/bash-completion/completions/drova-export" "$@"
}
[[ $(completes drova-export --sp) == --split ]] || fail "--sp completes to '$(completes drova-export --sp)'"
[[ $(completes drova-export -m "") == "92 89 92p v200" ]] ||
    fail "-m completes to '$(completes drova-export -m "")'"
appstreamcli validate --no-net "$work/prefix/share/metainfo/drova.metainfo.xml" >/dev/null ||
    fail "appstreamcli refuses the metainfo: $(appstreamcli validate --no-net \
        "$work/prefix/share/metainfo/drova.metainfo.xml" 2>&1 | tail -3)"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) ||
    fail "cpack failed"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n1)
[[ -n $deb ]] || fail "no .deb was built"
contents=$(dpkg-deb -c "$deb")
for f in "${files[@]}"; do
    grep -q "\./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "the package does not depend on Qt"
grep -q 'hunspell-fr' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "the French dictionary is not recommended"
# lintian, Debian's checker of packages: no error.
errors=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep '^E:' || true)
[[ -z $errors ]] || fail "lintian finds errors in the package: $errors"
echo "install and package hold every file"
