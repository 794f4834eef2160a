# The packages, built by CPack: the Debian package (`make package`) or, in the Windows build, the
# zip and the installer (`make package-windows`, cmake/WindowsPackage.cmake). The Debian package's
# run-time dependencies are the libraries dpkg-shlibdeps finds in the binary, plus what Qt loads at
# run time and the form's fonts.
include(GNUInstallDirs)

set(GEOMETRIC_ROOT_MAINTAINER
    "geometric-root maintainers <maintainers@users.noreply.c-seed-dbf53f71.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME geometric-root)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GEOMETRIC_ROOT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "square root of a number by geometric iterations")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A one-window desktop program that computes the square root of X the\n\
geometric way: a rectangle 1 by X is replaced, step by step, by the\n\
rectangle of the same area whose one side is the mean of the two sides,\n\
until it is a square. The window shows the number of replacements, the\n\
root found, the library's own square root and their difference, and draws\n\
every rectangle of the sequence. All arithmetic is 80-bit extended\n\
precision.")

if(WIN32)
    include(cmake/WindowsPackage.cmake)
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GEOMETRIC_ROOT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build's package is for the machine it was built for, not the one building it.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so invisible to dpkg-shlibdeps: the X11/Wayland platform plugins and the
# SVG icon engine for the window's icon. The form falls back to DejaVu Sans Condensed, which is
# in the "extra" half of DejaVu. Qt's own texts (context menus) come in Russian from Qt's
# translations, read at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-dejavu-extra, qt6-translations-l10n")

set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# Debian's own documents of the package, shipped beside it as policy asks.
set(CPACK_DEBIAN_PACKAGE_VERSION_FULL ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(debian_dir ${PROJECT_SOURCE_DIR}/resources/debian)
configure_file(${debian_dir}/changelog.in debian/changelog.Debian @ONLY)
set(debian_changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
    COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog.Debian > ${debian_changelog}
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian
    COMMENT "Compressing the package's changelog")
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_dir}/copyright ${debian_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
