# Installation (the program into bin/, its manual page into share/man/man1/)
# and the Debian package that cpack -G DEB builds from it.
include(GNUInstallDirs)

install(TARGETS hoshikaze RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT WIN32)
  install(FILES doc/hoshikaze.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME hoshikaze)
set(CPACK_PACKAGE_VENDOR "hoshikaze developers")
set(CPACK_PACKAGE_CONTACT "hoshikaze developers <developers@hoshikaze.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "interactive calculator for scientific expressions, Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "hoshikaze reads expressions such as (sin(1.23)-cos(2.34)+4)^(abs(log10(0.3)))
from standard input and answers each with one result line. It knows 33
functions. Its messages are Japanese, written as Shift_JIS bytes; on a UTF-8
terminal it reads right under luit -encoding SJIS.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # hoshikaze_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)   # Depends from the libraries the program links
set(CPACK_DEBIAN_PACKAGE_SUGGESTS luit)  # to read the Japanese texts on a UTF-8 terminal

include(CPack)
