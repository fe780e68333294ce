# The libraries of the browser build, as tools/web/deps.sh installs them (static, with the
# "-static" target names of their own CMake files), under the names the desktop build uses.
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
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
