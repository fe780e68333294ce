#!/usr/bin/env bash
# Builds HarfBuzz and an SDL2_ttf that shapes its lines with it, from Debian's source packages,
# once, into CACHE_FOLDER/shaping (searched before the libraries of deps.sh), so the browser's
# text is laid out letter for letter as the desktop's (whose SDL2_ttf uses HarfBuzz: kerning
# pairs, and with them where a line breaks). Needs deps.sh's libraries (FreeType). Prints
# nothing when the folder is already complete.
# Usage: tools/web/shaping.sh CACHE_FOLDER
set -euo pipefail
cache=${1:?cache folder}
here=$(cd "$(dirname "$0")" && pwd)
src=$cache/src
build=$cache/build/shaping
libs=$cache/prefix
prefix=$cache/shaping
jobs=${TORCHDEEP_JOBS:-5}
stamp=$prefix/.complete

source "$here/emenv.sh" "$cache"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(cat "$0" "$here/sources.sh" "$libs/.complete" | sha1sum | cut -c1-40)" ]; then
  exit 0
fi

echo "Building the browser build's text shaping (HarfBuzz) into $prefix (once; about a minute)"
rm -rf "$prefix" "$build" && mkdir -p "$src" "$build" "$prefix"

search="$prefix;$libs"
source "$here/sources.sh"

freetype=(-DFREETYPE_LIBRARY="$libs/lib/libfreetype.a"
  -DFREETYPE_INCLUDE_DIRS="$libs/include/freetype2")

# Only the shaper and its FreeType glue: no subsetter, tools, GLib or ICU.
cmake_lib harfbuzz "$(source_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF \
  -DHB_BUILD_TESTS=OFF "${freetype[@]}"

cmake_lib sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF "${freetype[@]}"
grep -q "Using system harfbuzz" "$build/sdl2_ttf.log" ||
  { echo "SDL2_ttf was built without HarfBuzz (see $build/sdl2_ttf.log)" >&2; exit 1; }

cat "$0" "$here/sources.sh" "$libs/.complete" | sha1sum | cut -c1-40 >"$stamp"
echo "Text shaping ready in $prefix"
