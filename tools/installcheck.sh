#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the installed copy: every file in its place, the menu entry
# and metainfo valid, and the binary, started from elsewhere with no hint where its assets are, renders a screenshot.
# Usage: tools/installcheck.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix/install.log"

id=org.orbsiege.OrbSiege
for f in bin/orbsiege share/orbsiege/tables share/orbsiege/sprites share/orbsiege/sounds \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png share/man/man6/orbsiege.6.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" > "$prefix/appstream.log" ||
  { cat "$prefix/appstream.log" >&2; exit 1; }
man -l "$prefix/share/man/man6/orbsiege.6.gz" > /dev/null

cd "$prefix"
help=$(env -u ORBSIEGE_ASSETS "$prefix/bin/orbsiege" --help)
grep -qF "$prefix/share/orbsiege" <<< "$help" || { echo "the installed binary does not use its own assets" >&2; exit 1; }
env -u ORBSIEGE_ASSETS "$prefix/bin/orbsiege" --store :memory: --screen 270x480 --screenshot "$prefix/shot.png"
size=$(stat -c %s "$prefix/shot.png")
[ "$size" -gt 10000 ] || { echo "the screenshot is almost empty ($size bytes)" >&2; exit 1; }
echo "installed copy in $prefix started headless and rendered a ${size}-byte screenshot"
