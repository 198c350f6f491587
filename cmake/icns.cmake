# Icons of application bundles on Linux: .icns families decoded with libicns, PNG read and
# written with libpng (the stand-in for the system's image converter); SVG icons of desktop
# themes drawn with librsvg.
if(NOT APPLE)
  pkg_check_modules(ICNS REQUIRED IMPORTED_TARGET libicns)
  pkg_check_modules(PNG16 REQUIRED IMPORTED_TARGET libpng16)
  pkg_check_modules(RSVG REQUIRED librsvg-2.0)
  target_link_libraries(vornix_platform PUBLIC PkgConfig::ICNS PkgConfig::PNG16 ${RSVG_LINK_LIBRARIES})
  # Only the headers: librsvg's -pthread would define _REENTRANT and part the layer from the
  # precompiled header it shares with base (threads are linked already).
  target_include_directories(vornix_platform SYSTEM PRIVATE ${RSVG_INCLUDE_DIRS})
endif()
