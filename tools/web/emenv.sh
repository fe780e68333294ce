# Sourced: points emscripten at a configuration and a cache of its own under the cache folder
# given, since Debian's configuration freezes a cache that the build cannot add to.
cache=${1:?cache folder}
mkdir -p "$cache/emcache"
export EM_CONFIG=$cache/emscripten.config
export EM_CACHE=$cache/emcache
# Start from the system libraries Debian built, so only what they lack is built here.
if [ ! -e "$EM_CACHE/sysroot" ] && [ -d /usr/share/emscripten/cache/sysroot ]; then
  cp -r /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
fi
if [ ! -f "$EM_CONFIG" ]; then
  grep -v '^FROZEN_CACHE' /usr/share/emscripten/.emscripten >"$EM_CONFIG"
fi
# The optimiser's JavaScript passes need Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
