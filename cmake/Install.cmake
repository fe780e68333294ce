# `cmake --install`: the game, its data and what a desktop needs to list it (the .desktop
# entry, the icon in the hicolor sizes and the AppStream metainfo). The installed game finds its
# data in ../share/torchdeep/data beside its bin/ folder.
include(GNUInstallDirs)

set(TORCHDEEP_APP_ID org.torchdeep.Torchdeep)
install(TARGETS torchdeep RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torchdeep/data)
install(FILES packaging/${TORCHDEEP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${TORCHDEEP_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${TORCHDEEP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TORCHDEEP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256 512)
  install(FILES packaging/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TORCHDEEP_APP_ID}.png)
endforeach()
install(FILES packaging/torchdeep.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TORCHDEEP_APP_ID}.svg)
