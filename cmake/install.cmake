# What `cmake --install` puts where (GNUInstallDirs), and the package that
# scripts/package makes of it with CPack. Included by the native build only.
include(GNUInstallDirs)

# The project has no home of its own yet; these name one, and are settings so
# that a real one replaces them without a change to the files that use them.
set(FOURIER_APP_ID "org.example.fourier_demo" CACHE STRING
    "Reverse-DNS id of the desktop entries, the icon and the AppStream metadata")
set(FOURIER_HOMEPAGE "https://fourier-demo.example.org/" CACHE STRING
    "The project's web page, with a trailing slash, for the package and the metadata")
set(FOURIER_MAINTAINER "the fourier-demo authors <fourier-demo@example.org>" CACHE STRING
    "Who answers for the Debian package")
# The day PROJECT_VERSION was released, in the two forms the files need.
set(FOURIER_RELEASE_DATE "2026-12-21")
set(FOURIER_RELEASE_DATE_RFC2822 "Mon, 21 Dec 2026 00:00:00 +0000")

set(data_out ${PROJECT_BINARY_DIR}/install)
# The desktop entries and the AppStream metadata carry every catalog's
# words, merged in by msgfmt as the ecosystem does it (po/fourier-demo.pot
# holds their English).
set(translated_files)
foreach(pair "demo.desktop.in;${FOURIER_APP_ID}.desktop;--desktop"
             "explorer.desktop.in;${FOURIER_APP_ID}.explorer.desktop;--desktop"
             "metainfo.xml.in;${FOURIER_APP_ID}.metainfo.xml;--xml")
  list(GET pair 0 source)
  list(GET pair 1 target)
  list(GET pair 2 kind)
  configure_file(data/${source} ${data_out}/english/${target} @ONLY)
  file(GLOB catalogs ${PROJECT_SOURCE_DIR}/po/*.po)
  add_custom_command(OUTPUT ${data_out}/${target}
                     COMMAND ${MSGFMT} ${kind} --template=${data_out}/english/${target}
                             -d ${PROJECT_SOURCE_DIR}/po -o ${data_out}/${target}
                     DEPENDS ${data_out}/english/${target} ${catalogs}
                             ${PROJECT_SOURCE_DIR}/po/LINGUAS VERBATIM)
  list(APPEND translated_files ${data_out}/${target})
endforeach()
configure_file(data/copyright.in ${data_out}/copyright @ONLY)
configure_file(data/changelog.in ${data_out}/changelog @ONLY)

# Manual pages and the changelog are installed gzipped, without a time stamp
# (-n), as Debian wants them.
set(gzipped)
foreach(page fourier-demo.6 fourier-explore.1 fourier-export.1)
  configure_file(man/${page}.in ${data_out}/${page} @ONLY)
  list(APPEND gzipped ${page})
endforeach()
list(APPEND gzipped changelog)
set(gzipped_files)
foreach(name ${gzipped})
  add_custom_command(OUTPUT ${data_out}/${name}.gz
                     COMMAND gzip -9nc ${data_out}/${name} > ${data_out}/${name}.gz
                     DEPENDS ${data_out}/${name} VERBATIM)
  list(APPEND gzipped_files ${data_out}/${name}.gz)
endforeach()
add_custom_target(install_data ALL DEPENDS ${gzipped_files} ${translated_files})

install(TARGETS fourier-demo fourier-explore fourier-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data_out}/${FOURIER_APP_ID}.desktop ${data_out}/${FOURIER_APP_ID}.explorer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/fourier-demo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FOURIER_APP_ID}.svg)
install(FILES ${data_out}/${FOURIER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data_out}/fourier-demo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${data_out}/fourier-explore.1.gz ${data_out}/fourier-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The demo's sequence as a lesson, a start for a teacher's own.
install(FILES data/demo.lesson DESTINATION ${CMAKE_INSTALL_DATADIR}/fourier-demo)
install(FILES README.md LICENSE ${data_out}/copyright ${data_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: scripts/package runs `cpack -G DEB` in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the fourier-demo authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-running demonstration of Fourier series")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_STRIP_PROGRAM ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip_notes.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FOURIER_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FOURIER_HOMEPAGE})
# The dependencies are the shared libraries that the binaries load, as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents these lines itself.
set(CPACK_PACKAGE_DESCRIPTION
"fourier-demo opens a window and, for four functions of t (a step, the upper
unit semicircle, a quintic and the cube), computes their Fourier coefficients
on [-1, 1] by composite Simpson quadrature. It animates the partial sums with
1 to 15 harmonics, two frames a second, showing the Gibbs overshoot and how
the series converge.

fourier-explore steps through the same frames by hand, up to 99 terms, and
lets the Simpson panel width be changed, to show how the quadrature limits the
harmonics. fourier-export writes the frames as PNG pictures and an animated
GIF for slides and web pages.")
include(CPack)
