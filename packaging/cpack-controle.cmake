# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes a package: a Debian package needs a maintainer
# with an address, and this project makes none up.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "The package needs a maintainer: configure with "
    "-DTUIMEL_ONDERHOUDER=\"Name <address>\" (or set DEBFULLNAME and DEBEMAIL before configuring); "
    "now it is \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\".")
endif()
