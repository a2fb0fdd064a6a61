# Installation and the packages that cpack builds from it. On Debian (cpack -G
# DEB): the program into bin/, its compressed manual pages into share/man/man1/
# and, the Japanese one, share/man/ja/man1/, the copyright file and changelog
# into share/doc/hoshikaze/, the bash completion of its options into
# share/bash-completion/completions/. For Windows (cpack, in the windows build:
# a zip and an NSIS installer): hoshikaze.exe, LICENSE.txt and README.txt side
# by side. The version is the project's; the manual page's header must give the same.
include(GNUInstallDirs)

# The one maintainer of the package: in its control file, its copyright file
# and its changelog.
set(HOSHIKAZE_MAINTAINER "hoshikaze developers <developers@hoshikaze.invalid>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

file(STRINGS doc/hoshikaze.1 manual_header REGEX "^\\.TH ")
if(NOT manual_header MATCHES "\"hoshikaze ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "doc/hoshikaze.1 is not of version ${PROJECT_VERSION}: ${manual_header}")
endif()

set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)
if(WIN32)
  # Text files as Windows' own editors expect them: CR LF line ends.
  configure_file(LICENSE ${doc_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(doc/README.windows.txt ${doc_dir}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS hoshikaze RUNTIME DESTINATION .)
  install(FILES ${doc_dir}/LICENSE.txt ${doc_dir}/README.txt DESTINATION .)
else()
  install(TARGETS hoshikaze RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Debian's policy: manual pages and changelogs compressed with gzip -9n (no
  # name or time stamp in the header, so that the build is reproducible).
  find_program(HOSHIKAZE_GZIP gzip REQUIRED)
  configure_file(doc/copyright ${doc_dir}/copyright @ONLY)
  configure_file(doc/changelog ${doc_dir}/changelog @ONLY)
  # The Japanese page is installed under the English page's name, in ja/.
  add_custom_command(
    OUTPUT ${doc_dir}/hoshikaze.1.gz ${doc_dir}/ja/hoshikaze.1.gz ${doc_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/doc/hoshikaze.1 ${doc_dir}/hoshikaze.1
    COMMAND ${HOSHIKAZE_GZIP} -9nf ${doc_dir}/hoshikaze.1
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/doc/hoshikaze.ja.1 ${doc_dir}/ja/hoshikaze.1
    COMMAND ${HOSHIKAZE_GZIP} -9nf ${doc_dir}/ja/hoshikaze.1
    COMMAND ${CMAKE_COMMAND} -E copy ${doc_dir}/changelog ${doc_dir}/changelog.copy
    COMMAND ${HOSHIKAZE_GZIP} -9nf ${doc_dir}/changelog
    COMMAND ${CMAKE_COMMAND} -E rename ${doc_dir}/changelog.copy ${doc_dir}/changelog
    DEPENDS doc/hoshikaze.1 doc/hoshikaze.ja.1 ${doc_dir}/changelog
    COMMENT "Compressing the manual pages and the changelog")
  add_custom_target(hoshikaze_compressed_docs ALL
    DEPENDS ${doc_dir}/hoshikaze.1.gz ${doc_dir}/ja/hoshikaze.1.gz ${doc_dir}/changelog.gz)
  install(FILES ${doc_dir}/hoshikaze.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${doc_dir}/ja/hoshikaze.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
  install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # bash-completion loads it by the command's name when hoshikaze is first completed.
  install(FILES doc/hoshikaze.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME hoshikaze)
endif()

set(CPACK_PACKAGE_NAME hoshikaze)
set(CPACK_PACKAGE_VENDOR "hoshikaze developers")
set(CPACK_PACKAGE_CONTACT "${HOSHIKAZE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "interactive calculator for scientific expressions, Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "hoshikaze reads expressions such as (sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))
and answers each with one result line. It knows 33 functions. On a terminal
it edits the line being typed and keeps a history of earlier lines. Given
expressions as arguments, or with --quiet, it writes only the results, its
messages on standard error, for use in scripts. Its messages are Japanese:
UTF-8 on a UTF-8 terminal, Shift_JIS bytes into a pipe or a file.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # hoshikaze-VERSION-win64.zip and hoshikaze-VERSION-win64.exe, the installer
  # made from cmake/windows/NSIS.template.in.
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_RESOURCE_FILE_LICENSE ${doc_dir}/LICENSE.txt)  # the installer's first page
  set(CPACK_PACKAGE_FILE_NAME hoshikaze-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY hoshikaze)    # Program Files\hoshikaze
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY hoshikaze)
  set(CPACK_NSIS_PACKAGE_NAME "hoshikaze ${PROJECT_VERSION}")
  set(CPACK_NSIS_DISPLAY_NAME "hoshikaze ${PROJECT_VERSION}")
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # hoshikaze_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)   # Depends from the libraries the program links
# The arm64 package of the cross build (stripped with the cross strip, which
# the toolchain supplies as CMAKE_STRIP): dpkg-shlibdeps sees the build
# machine's libraries only, not the arm64 libc, so the Depends are written out.
# The program links libc and libm alone (libstdc++ and libgcc are built in),
# and its newest symbol version is GLIBC_2.36, as .ci/arm64.sh checks.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(HOSHIKAZE_GLIBC_VERSION 2.36)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${HOSHIKAZE_GLIBC_VERSION})")
endif()
# libedit is not linked but loaded for line editing on a terminal, so those
# Depends do not name it; without it the program works and reads the terminal
# as it is, so the package recommends it (installed with it by default). The
# version is the first with every function the line editor calls (el_wpush
# came last), as the library's symbols file gives it.
if(HOSHIKAZE_HAVE_LIBEDIT AND HOSHIKAZE_LIBEDIT_SONAME STREQUAL "libedit.so.2")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libedit2 (>= 3.1-20140620-0)")
endif()
# Directories 0755 and files 0644 (0755 for the program), as Debian's policy wants.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
