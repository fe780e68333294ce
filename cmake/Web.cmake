# The browser build: the game as torchdeep.js + torchdeep.wasm + torchdeep.data (the packaged
# data folder with the fonts), the page around it, its manifest and service worker, and a
# compressed copy of each file for the server to hand out.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/LinkedMixer\\.cpp$")
add_executable(torchdeep ${WEB_SOURCES})
# FreeType's own PNG and zlib (for the emoji font's bitmaps), which its static target leaves out.
find_package(PNG REQUIRED)
target_link_libraries(torchdeep PRIVATE sdlfront SDL2_mixer::SDL2_mixer PNG::PNG)
target_link_libraries(sdlfront PUBLIC SDL2_mixer::SDL2_mixer)
torchdeep_warnings(torchdeep)
set_target_properties(torchdeep PROPERTIES SUFFIX ".js")

set(WEB_OUT ${CMAKE_BINARY_DIR}/site)
set_target_properties(torchdeep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})

# Library functions the SDL front end calls from JavaScript; a file, since '$' does not survive
# every shell and generator on the way.
file(WRITE ${CMAKE_BINARY_DIR}/web_library_funcs.json
  "[\"$autoResumeAudioContext\", \"$dynCall\"]")
target_link_options(torchdeep PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString']"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/data@/data"
  "SHELL:--exclude-file *.md")

# The fonts go into the packaged data: DejaVu Sans from the system, and of the colour emoji font
# only the glyphs the data and the code name (the whole font is over 10 MB).
set(WEB_FONTS ${CMAKE_BINARY_DIR}/data/Fonts)
set(WEB_FONTS_STAMP ${CMAKE_BINARY_DIR}/fonts.stamp)
add_custom_command(
  OUTPUT ${WEB_FONTS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONTS}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${WEB_FONTS}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/emoji_subset.py
          /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ${WEB_FONTS}/NotoColorEmoji.ttf
          ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/src/game
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_FONTS_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/emoji_subset.py ${DATA_FILES} ${DATA_STAMP}
  COMMENT "Packing the fonts for the browser")
add_custom_target(web_fonts DEPENDS ${WEB_FONTS_STAMP})
add_dependencies(web_fonts data)
add_dependencies(torchdeep web_fonts)
# The data is packed at link time: a changed data file links again.
set_property(TARGET torchdeep APPEND PROPERTY LINK_DEPENDS ${DATA_STAMP} ${WEB_FONTS_STAMP})

# The page, its manifest and service worker (stamped with the build's version so a new build
# replaces the old files in the players' browsers), and the compressed copies.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/page/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/src/web/page -DOUT=${WEB_OUT}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
  DEPENDS torchdeep ${WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  COMMENT "Laying out the site")
add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
