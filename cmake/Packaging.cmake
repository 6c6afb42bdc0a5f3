# The Debian package, made by `cpack -G DEB` from the install rules (scripts/package does it all).
set(CPACK_PACKAGE_NAME zorbalit)
set(CPACK_PACKAGE_VENDOR "The Zorbalit team")
set(CPACK_PACKAGE_CONTACT "The Zorbalit team <team@zorbalit.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill in arithmetic with common fractions for school pupils")
# dpkg shows the description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Zorbalit is a drill program for school pupils who learn to add, subtract,
multiply and divide common fractions and mixed numbers. The pupil picks a topic
and a lesson, types a name and solves eight examples made up from random
numbers, entering each answer as a whole part, a numerator and a denominator.
The program tells a right answer from a wrong one and from a right one that is
not fully simplified, gives a school mark from 2 to 5 and keeps a table of the
last ten results while it runs.

All texts the pupil sees are in Russian. The program reads and writes no files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_ZORBALIT_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_GENERATOR DEB)

# The version is the project's own: the package is made here, so it is a native one and carries no
# Debian revision.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from dpkg-shlibdeps. Two needs it cannot see: Qt loads its platform plugin at run
# time (without one the program cannot open a window), and the layout is computed from the metrics of
# Liberation's fonts, which stand in for the fonts the windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")

include(CPack)
