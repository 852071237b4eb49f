# A Debian package of the installed program (cpack -G DEB); its library
# dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME resonaut)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Resonaut")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the CD4011 NAND-gate RC oscillator")
# The extended description; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Resonaut computes the timing part of the square-wave RC oscillator built
from the NAND gates of a CD4011 CMOS chip, for hobbyists, students and
engineers who build one. Enter the wanted frequency and the resistor or the
capacitor, and it gives the missing capacitor in whole picofarads or
resistor in kiloohms.
.
It knows the two usual circuits: three gates in a chain (f*R*C = 0.54 at
5 V) and two gates (f*R*C = 0.48 at 5 V), for supply voltages from 5 to
15 V, with the oscillator running 1 % faster for every volt above 5 V. A
change of circuit or voltage repeats the last calculation at once.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${RESONAUT_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Resonaut developers <dev@resonaut.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face the window falls back to where its own is missing, so that the
# installed program looks as it was tested, and the toolkit's translations of
# its own texts (a field's menu); the libraries come from dpkg-shlibdeps
# besides.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
