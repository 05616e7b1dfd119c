# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by CPack's DEB generator from the install rules:
# whatever the project installs lands in the package, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DG_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DG_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programs for teaching descriptive geometry")
set(CPACK_PACKAGE_DESCRIPTION
    "Twenty-one small desktop programs, each showing one construction of
descriptive geometry: parametric surfaces and graphs of functions typed as
formulas, a sphere and boxes in central projection, sphere projection,
orthographic or general axonometry and Monge projection (plan and elevation on
one sheet), boxes in motion, a hyperboloid of
revolution swept by a turning segment, and a plane triangle turned about a
point or mirrored in a line. A student types numbers, and in the surface
programs formulas, into a small control panel and watches the figure grow in
a view window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DG_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
