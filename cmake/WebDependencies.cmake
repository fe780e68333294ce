# The libraries of the browser build, as tools/web/deps.sh installs them (static, with the
# "-static" target names of their own CMake files), under the names the desktop build uses.
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
# SDL2_ttf shapes its lines with HarfBuzz, as the desktop's does, so text breaks where it breaks
# there: tools/web/shaping.sh builds it into the first folder of the prefix path. A build folder
# configured before that folder was made forgets the SDL2_ttf it found then.
if(DEFINED CACHE{SDL2_ttf_DIR} AND NOT SDL2_ttf_DIR MATCHES "/shaping/")
  unset(SDL2_ttf_DIR CACHE)
endif()
find_package(SDL2_ttf CONFIG REQUIRED)
if(NOT SDL2TTF_HARFBUZZ)
  message(FATAL_ERROR "SDL2_ttf in ${SDL2_ttf_DIR} shapes without HarfBuzz: run tools/web/shaping.sh")
endif()
find_package(SDL2_mixer CONFIG REQUIRED)
foreach(pair SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${pair} AND TARGET ${pair}-static)
    add_library(${pair} ALIAS ${pair}-static)
  endif()
endforeach()
# One thread: the page is not served with the headers that shared memory needs.
add_library(Threads::Threads INTERFACE IMPORTED)
# Start-up errors, refused data and store failures are exceptions that the game catches; the
# browser build's default would abort on the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
