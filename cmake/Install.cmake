# `cmake --install BUILD --prefix DIR` puts the game in DIR/bin, its assets in DIR/share/games/furrowmint, and its entry
# and icon where the desktop's menus look. The game finds its assets from where it lies, so it starts from any folder.
# The assets keep out of share/furrowmint, which is where the save lives when the prefix is ~/.local.

install(TARGETS furrowmint RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/furrowmint)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Host/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME furrowmint.svg)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/furrowmint\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/furrowmint.desktop.in ${PROJECT_BINARY_DIR}/furrowmint.desktop @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/furrowmint.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
