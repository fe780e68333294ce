# The packaged data folder lives next to the executable: the authored files are copied there and
# the generated sounds are written there by the synthesiser.
file(GLOB_RECURSE DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(
  OUTPUT ${DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${DATA_STAMP}
  DEPENDS ${DATA_FILES}
  COMMENT "Copying the data folder")

file(GLOB_RECURSE SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
if(NOT SYNTH_SOURCES)
  add_custom_target(data ALL DEPENDS ${DATA_STAMP})
  add_dependencies(torchdeep data)
  return()
endif()
if(EMSCRIPTEN)
  # The browser build cannot run what it compiles: a desktop build's synthesiser writes the sounds.
  set(TORCHDEEP_HOST_SYNTH "" CACHE FILEPATH "synth_sounds built for this machine")
  if(NOT EXISTS "${TORCHDEEP_HOST_SYNTH}")
    message(FATAL_ERROR "TORCHDEEP_HOST_SYNTH must name a desktop build's synth_sounds (./web sets it)")
  endif()
  add_executable(synth_sounds IMPORTED)
  set_target_properties(synth_sounds PROPERTIES IMPORTED_LOCATION "${TORCHDEEP_HOST_SYNTH}")
else()
  add_executable(synth_sounds ${SYNTH_SOURCES})
  target_link_libraries(synth_sounds PRIVATE PkgConfig::VORBIS)
  torchdeep_warnings(synth_sounds)
  # The synthesiser runs during the build whenever it changes; unoptimised it takes seconds, so a
  # Debug build optimises it unless the configuration already chose a level (asan's -O1).
  if(NOT CMAKE_CXX_FLAGS MATCHES "(^| )-O")
    target_compile_options(synth_sounds PRIVATE $<$<CONFIG:Debug>:-O2>)
  endif()
endif()

set(SOUND_FILES
  ${CMAKE_BINARY_DIR}/data/Sounds/Music/MainMenu.ogg
  ${CMAKE_BINARY_DIR}/data/Sounds/Music/Game.ogg
  ${CMAKE_BINARY_DIR}/data/Sounds/Sounds/button.ogg)
add_custom_command(
  OUTPUT ${SOUND_FILES}
  COMMAND synth_sounds ${CMAKE_BINARY_DIR}/data/Sounds
  DEPENDS synth_sounds ${DATA_STAMP}
  COMMENT "Synthesising music and sounds")
add_custom_target(data ALL DEPENDS ${DATA_STAMP} ${SOUND_FILES})
add_dependencies(torchdeep data)
