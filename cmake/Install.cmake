# What `cmake --install` puts in place: the game, the stand-in server, their content, and a launcher that starts the
# two together, with its desktop entry and icon.
include(GNUInstallDirs)

install(TARGETS purrel purrel-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS tools/install/purrel-play DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/purrel PATTERN fixtures EXCLUDE)
install(FILES tools/install/purrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES tools/install/purrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
