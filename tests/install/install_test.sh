#!/usr/bin/env bash
# Installs the built tree into a temporary prefix, checks the desktop files there with Debian's
# validators, and starts the installed game offscreen with no data folder named: it must find
# its own data under the prefix. Arguments: the build folder.
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/torchdeep-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
id=org.torchdeep.Torchdeep

cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
for f in bin/torchdeep share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/torchdeep/data/Definitions \
  share/torchdeep/data/Sounds/Music/Game.ogg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -e "$icon" ] || { echo "no ${size}px icon"; fail=1; continue; }
  # PNG width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || { echo "the ${size}px icon is ${w}x${h}"; fail=1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; fail=1; }
grep -q '@' "$prefix/share/metainfo/$id.metainfo.xml" && { echo "metainfo not configured"; fail=1; }

# Started from elsewhere, so that nothing is found by chance beside the working folder.
cd "$prefix"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/torchdeep" --save-dir "$prefix/saves" \
  --screenshot "$prefix/shot.png" --after 1 || { echo "the installed game did not run"; fail=1; }
[ -s "$prefix/shot.png" ] || { echo "no screenshot"; fail=1; }
exit $fail
