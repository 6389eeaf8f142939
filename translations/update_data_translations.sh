#!/bin/bash
# Writes po/tallyfin.pot from the desktop entry and the AppStream metainfo, and merges it into
# each po/<language>.po of po/LINGUAS. Run from the repository's top folder.
set -euo pipefail

pot=po/tallyfin.pot
# The desktop entry's Name is the product's and stays Tallyfin.
xgettext --from-code=UTF-8 --package-name=tallyfin --add-location=file \
    --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$pot" data/app.tallyfin.Tallyfin.desktop
xgettext --from-code=UTF-8 --join-existing --add-location=file \
    --its=/usr/share/gettext/its/metainfo.its -o "$pot" data/app.tallyfin.Tallyfin.metainfo.xml.in
sed -i '/^"POT-Creation-Date/d' "$pot"
while read -r language; do
    msgmerge --quiet --update --backup=none --no-wrap "po/$language.po" "$pot"
done <po/LINGUAS
