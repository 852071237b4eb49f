# A Debian package of the installed program (cpack -G DEB); its dependencies
# come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME resonaut)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Resonaut")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the CD4011 NAND-gate RC oscillator")
set(CPACK_PACKAGE_HOMEPAGE_URL "${RESONAUT_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Resonaut developers <dev@resonaut.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
