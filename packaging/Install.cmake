# What `cmake --install` puts where, and the Debian package CPack makes of it:
#   bin/dollstudio, share/dollstudio/content/, the desktop entry and its icons.
include(GNUInstallDirs)

install(TARGETS dollstudio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The binary looks for its content at ../share/dollstudio/content.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dollstudio/content
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/dollstudio.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/UI/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME dollstudio.svg)
# The same icon as PNGs in the theme's usual sizes (tools/icon_png makes them).
foreach(size IN LISTS DS_ICON_SIZES)
  install(FILES ${DS_ICON_DIR}/${size}x${size}/apps/dollstudio.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME "dollstudio")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Doll Studio: a casual doll dress-up and fashion game")
set(CPACK_PACKAGE_CONTACT "Doll Studio developers <dollstudio@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the binary links (SDL2, its image, font and mixer
# parts, SQLite) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
