#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType,
# libpng, zlib, SQLite, GoogleTest) with emscripten from Debian's source packages, once, into a
# cache folder outside the clone. Prints nothing when the cache is already complete.
# Usage: tools/web/deps.sh CACHE_FOLDER
set -euo pipefail
cache=${1:?cache folder}
here=$(cd "$(dirname "$0")" && pwd)
src=$cache/src
build=$cache/build
prefix=$cache/prefix
jobs=${TORCHDEEP_JOBS:-6}
# Source packages, in build order (each may need the ones before it).
packages=(zlib libpng1.6 freetype sqlite3 libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
stamp=$prefix/.complete

source "$here/emenv.sh" "$cache"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(cat "$0" "$here/sources.sh" | sha1sum | cut -c1-40)" ]; then
  exit 0
fi

echo "Building the browser build's libraries into $cache (once; a few minutes)"
mkdir -p "$src" "$build" "$prefix"
rm -rf "$prefix" && mkdir -p "$prefix"

source "$here/sources.sh"

# zlib: its CMake file in this tarball names a Windows resource file that is not there, so its
# sources are compiled directly.
echo "  zlib"
z=$(source_of zlib)
rm -rf "$build/zlib" && mkdir -p "$build/zlib" "$prefix/include" "$prefix/lib"
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
  inftrees trees uncompr zutil; do
  emcc -O2 -DZ_HAVE_UNISTD_H -c "$z/$f.c" -o "$build/zlib/$f.o"
done
emar rcs "$prefix/lib/libz.a" "$build"/zlib/*.o
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"

cmake_lib libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=

cmake_lib freetype "$(source_of freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"

# SQLite: the source package is the full tree; its amalgamation is made with the host's tools
# and then compiled on its own, single-threaded as the page is.
echo "  sqlite"
s=$(source_of sqlite3)
if [ ! -f "$build/sqlite-host/sqlite3.c" ]; then
  rm -rf "$build/sqlite-host" && mkdir -p "$build/sqlite-host"
  (cd "$build/sqlite-host" && "$s/configure" --disable-tcl >/dev/null 2>&1 &&
    make -j "$jobs" sqlite3.c >/dev/null 2>&1) || { echo "SQLite's amalgamation failed" >&2; exit 1; }
fi
mkdir -p "$build/sqlite"
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite-host/sqlite3.c" \
  -o "$build/sqlite/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite/sqlite3.o"
cp "$build/sqlite-host/sqlite3.h" "$build/sqlite-host/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
  cp "$build/sqlite-host/sqlite3.h" "$prefix/include/"

cmake_lib sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

cmake_lib sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON

cmake_lib sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

cmake_lib sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

cmake_lib googletest /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON

# The JSON reader is a header library: the Debian package's copy serves.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

cat "$0" "$here/sources.sh" | sha1sum | cut -c1-40 >"$stamp"
echo "Libraries ready in $prefix"
