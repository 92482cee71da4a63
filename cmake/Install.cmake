# The engine finds its assets from where its library lies: lib/mirel goes with share/mirel, under any prefix.
set(assets ${PROJECT_SOURCE_DIR}/build/assets)

set_target_properties(mirel PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/mirel")
install(TARGETS mirel RUNTIME DESTINATION bin)
install(TARGETS game LIBRARY DESTINATION lib/mirel)
install(DIRECTORY ${assets}/ DESTINATION share/mirel PATTERN ".*" EXCLUDE)
install(FILES packaging/mirel.desktop DESTINATION share/applications)
install(FILES ${assets}/icon.png DESTINATION share/pixmaps RENAME mirel.png)
