# What `cmake --install` puts in place: the game, the stand-in server, their content, and a launcher that starts the
# two together, with its desktop entry and icon.
include(GNUInstallDirs)

# ./play starts the same launcher from the build, beside the programs.
configure_file(tools/install/purrel-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/purrel-play COPYONLY)

install(TARGETS purrel purrel-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS tools/install/purrel-play DESTINATION ${CMAKE_INSTALL_BINDIR})
# Leaves out the packs that only tests open, and the list by which the pack tool tidies its output.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/purrel
        PATTERN fixtures EXCLUDE REGEX "/content/files\\.txt$" EXCLUDE)
install(FILES tools/install/purrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry names the launcher by its full path, which is known only once the prefix is: a menu does not
# always search the prefix's bin folder.
set(desktop_entry ${CMAKE_BINARY_DIR}/purrel.desktop)
install(CODE "
    set(PURREL_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/purrel-play\")
    configure_file(\"${PROJECT_SOURCE_DIR}/tools/install/purrel.desktop.in\" \"${desktop_entry}\" @ONLY)
    file(INSTALL \"${desktop_entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
