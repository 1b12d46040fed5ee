# A Debian package of the installed layout (tools/package.sh runs it). The
# dependencies come from the shared libraries the program and its plug-ins
# link (dpkg-shlibdeps), plus the font that shows the Chinese texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR Kestrune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "storage planning calculator for video surveillance")
# CPack puts the summary first and indents these lines; a blank line becomes ".".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvane works out the storage of a video-surveillance installation. Its
network cameras (IPC) and recorder channels (DVR) are described as device
groups; Orvane sums their bitrates and answers how long a disk of a given
size records, or how much disk a retention time needs.

The program speaks English and Simplified Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane developers <orvane@kestrune.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own private libraries are not in any package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/stage)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
