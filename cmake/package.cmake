# The Debian package: `cpack -G DEB` in the build folder writes vornix_<version>_<arch>.deb with
# the executable, the desktop entry, the icons, the manual page and the bash completion.
include(GNUInstallDirs)

# The manual page, whose command list comes from the command table.
add_executable(man_page "${CMAKE_SOURCE_DIR}/tools/man_page.cpp")
target_link_libraries(man_page PRIVATE vornix_core)
target_compile_options(man_page PRIVATE ${VORNIX_WARNINGS})
set(_vornix_pkg "${CMAKE_BINARY_DIR}/packaging")
add_custom_command(
  OUTPUT "${_vornix_pkg}/vornix.1" "${_vornix_pkg}/vornix.1.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_vornix_pkg}"
  COMMAND man_page "${CMAKE_SOURCE_DIR}/packaging/vornix.1.in" "${_vornix_pkg}/vornix.1"
  COMMAND gzip -9n < "${_vornix_pkg}/vornix.1" > "${_vornix_pkg}/vornix.1.gz"
  DEPENDS man_page "${CMAKE_SOURCE_DIR}/packaging/vornix.1.in"
  COMMENT "Writing the manual page")

# The icon is drawn as SVG; the theme's fixed sizes are rendered from it.
set(VORNIX_ICON_SIZES 16 22 24 32 48 64 128 256 512)
find_program(VORNIX_RSVG rsvg-convert)
set(_vornix_icon_outputs)
if(VORNIX_RSVG)
  foreach(size ${VORNIX_ICON_SIZES})
    set(_png "${_vornix_pkg}/icons/${size}x${size}/vornix.png")
    add_custom_command(
      OUTPUT "${_png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${_vornix_pkg}/icons/${size}x${size}"
      COMMAND ${VORNIX_RSVG} -w ${size} -h ${size} "${CMAKE_SOURCE_DIR}/packaging/vornix.svg" -o "${_png}"
      DEPENDS "${CMAKE_SOURCE_DIR}/packaging/vornix.svg")
    list(APPEND _vornix_icon_outputs "${_png}")
    install(FILES "${_png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
else()
  message(STATUS "rsvg-convert not found: the package gets only the scalable icon")
endif()

string(TIMESTAMP VORNIX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${_vornix_pkg}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${_vornix_pkg}/changelog.gz"
  COMMAND gzip -9n < "${_vornix_pkg}/changelog" > "${_vornix_pkg}/changelog.gz"
  DEPENDS "${_vornix_pkg}/changelog")

add_custom_target(vornix_package_files ALL
  DEPENDS "${_vornix_pkg}/vornix.1.gz" "${_vornix_pkg}/changelog.gz" ${_vornix_icon_outputs})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/app.vornix.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/vornix.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${_vornix_pkg}/vornix.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/vornix.bash-completion"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME vornix)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${_vornix_pkg}/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The executable carries the desktop part inside itself and loads it from memory, so the
# dependencies of both are computed here with dpkg-shlibdeps, over the two files, at package time.
set(_vornix_module "${CMAKE_BINARY_DIR}/vornix-desktop.embed.so")
file(GENERATE OUTPUT "${_vornix_pkg}/cpack_project.cmake" CONTENT "
if(CPACK_GENERATOR STREQUAL \"DEB\")
  set(_dir \"${_vornix_pkg}/shlibdeps\")
  file(REMOVE_RECURSE \"\${_dir}\")
  file(WRITE \"\${_dir}/debian/control\" \"Source: vornix\\n\\nPackage: vornix\\nArchitecture: any\\n\")
  set(_files \"-e$<TARGET_FILE:vornix>\")
  if(EXISTS \"${_vornix_module}\")
    list(APPEND _files \"-e${_vornix_module}\")
  endif()
  execute_process(COMMAND dpkg-shlibdeps -O \${_files} WORKING_DIRECTORY \"\${_dir}\"
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR \"dpkg-shlibdeps failed\")
  endif()
  string(REGEX REPLACE \"^shlibs:Depends=\" \"\" _deps \"\${_out}\")
  string(STRIP \"\${_deps}\" CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
")

set(CPACK_PACKAGE_NAME vornix)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Vornix")
set(CPACK_PACKAGE_CONTACT "Vornix developers <dev@vornix.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disk space reclaimer and system maintenance utility")
# CPack puts the summary on the first line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vornix finds and reclaims disk space (caches, logs, installers, duplicate
files, a map of where the space goes), uninstalls applications with their
leftovers, switches what starts at login, clears browser traces and shows
live CPU, memory, battery, volume and temperature figures from an item in
the desktop's panel. Nothing is deleted outright: every removal goes to the
desktop's Trash.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vornix.app")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PROJECT_CONFIG_FILE "${_vornix_pkg}/cpack_project.cmake")
include(CPack)

# The package test needs the plain build (the sanitizer build's executable is not what ships).
# The executable's target is made after this file is read.
function(vornix_add_package_test)
  install(TARGETS vornix RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  find_program(VORNIX_DPKG_DEB dpkg-deb)
  if(VORNIX_TESTS AND NOT VORNIX_SANITIZE AND VORNIX_DPKG_DEB)
    add_test(NAME package.debian COMMAND "${CMAKE_SOURCE_DIR}/tests/packaging/package_test.sh" "${CMAKE_BINARY_DIR}")
    set_tests_properties(package.debian PROPERTIES TIMEOUT 600)
  endif()
endfunction()
cmake_language(DEFER CALL vornix_add_package_test)
