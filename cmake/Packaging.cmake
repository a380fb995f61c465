# `cpack -G DEB` in the release build makes debt_<version>_<arch>.deb from the install rules.
# Library dependencies come from dpkg-shlibdeps (Debian package dpkg-dev); the report fonts
# are named here because the program finds them by name at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME debt)
set(CPACK_PACKAGE_VENDOR Quorvale)
set(CPACK_PACKAGE_CONTACT "The debt developers <debt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan the repayment of personal debts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, fonts-dejavu-core")
# The desktop's own file dialogs and a native Wayland window; without them Qt uses its
# own dialogs and X11 through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-gtk-platformtheme, qt6-wayland")
# The long description under the summary line; cpack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvane works out how debts are paid off month by month: by a debt
reduction schedule with a chosen priority order, by timed debt elimination
or by a consolidation loan, and shows and prints schedules, a payment
calendar, summaries and savings graphs.

The command debtplan lists, exports and imports plans and prints a plan's
schedule as JSON or CSV or its report as PDF.")

include(CPack)
