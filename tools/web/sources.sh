# Shared by the browser build's library scripts (sourced, not run): fetching a Debian source
# package and building a CMake project with emscripten. Expects `src` (where sources are
# unpacked), `build` (build folders and logs), `prefix` (where libraries are installed) and
# `jobs`; `search` lists the prefixes CMake looks in (default: the install prefix).

# The unpacked source folder of a Debian source package, fetched when missing.
source_of() {
  local dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$1" >/dev/null 2>&1) ||
      { echo "apt-get source $1 failed: is there a deb-src entry in apt's sources?" >&2; exit 1; }
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1)
  fi
  echo "$dir"
}

# A static release build of a CMake project, installed into the prefix.
cmake_lib() {
  local name=$1 dir=$2
  shift 2
  echo "  $name"
  emcmake cmake -S "$dir" -B "$build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="${search:-$prefix}" -DCMAKE_FIND_ROOT_PATH="${search:-$prefix}" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build/$name.log" 2>&1 ||
    { tail -30 "$build/$name.log" >&2; exit 1; }
  cmake --build "$build/$name" -j "$jobs" >>"$build/$name.log" 2>&1 &&
    cmake --install "$build/$name" >>"$build/$name.log" 2>&1 ||
    { tail -30 "$build/$name.log" >&2; exit 1; }
}
