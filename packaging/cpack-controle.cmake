# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes a package: a Debian package needs a maintainer
# with an address, and this project makes none up.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "The package needs a maintainer: configure with "
    "-DTUIMEL_ONDERHOUDER=\"Name <address>\" (or set DEBFULLNAME and DEBEMAIL before configuring); "
    "now it is \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\".")
endif()
# Configured for /usr, GNUInstallDirs puts the audio module in Debian's multiarch
# folder (/usr/lib/<triplet>/tuimel), where dpkg does not run ldconfig for it.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TUIMEL_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "Configure the package build with -DCMAKE_INSTALL_PREFIX=/usr "
    "(now ${CPACK_TUIMEL_INSTALL_PREFIX}).")
endif()
