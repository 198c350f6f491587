# Icons of application bundles on Linux: .icns families decoded with libicns, PNG read and
# written with libpng (the stand-in for the system's image converter).
if(NOT APPLE)
  pkg_check_modules(ICNS REQUIRED IMPORTED_TARGET libicns)
  pkg_check_modules(PNG16 REQUIRED IMPORTED_TARGET libpng16)
  target_link_libraries(vornix_platform PUBLIC PkgConfig::ICNS PkgConfig::PNG16)
endif()
