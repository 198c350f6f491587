# The native desktop shell: GTK 3 windows with WebKitGTK web views, and the menu-bar item as a
# status-notifier item with a dbusmenu menu. Xlib is for the tests that drive the windows.
#
# Loading those libraries costs a process about 150 ms and 45 MB before main, so the executable
# does not link them: the shell is built as a shared object (vornix-desktop.so) that the
# executable carries inside itself and loads only when it starts the desktop application
# (src/shell/desktop_launch.cpp). `vornix call` and `vornix --serve` stay light.
#
# The desktop's own sources (VORNIX_DESKTOP_REGEX) are left out of the layers; here each is
# built over the layers it belongs to: the menu-bar item over platform, the tray's menu over tray,
# the windows over everything.
if(NOT APPLE)
  pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1 dbusmenu-glib-0.4 x11)

  add_library(vornix_desktop_menu_bar_item STATIC "${CMAKE_SOURCE_DIR}/src/platform/menu_bar_item_linux.cpp")
  target_link_libraries(vornix_desktop_menu_bar_item PUBLIC vornix_platform PkgConfig::DESKTOP)
  add_library(vornix_desktop_tray STATIC "${CMAKE_SOURCE_DIR}/src/tray/tray.cpp")
  target_link_libraries(vornix_desktop_tray PUBLIC vornix_tray vornix_desktop_menu_bar_item)

  file(GLOB _vornix_desktop_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/shell/desktop/*.cpp")
  list(FILTER _vornix_desktop_sources EXCLUDE REGEX "/module_entry\\.cpp$")
  add_library(vornix_desktop_parts STATIC ${_vornix_desktop_sources})
  target_link_libraries(vornix_desktop_parts PUBLIC vornix_core vornix_desktop_tray PkgConfig::DESKTOP)
  foreach(t vornix_desktop_menu_bar_item vornix_desktop_tray vornix_desktop_parts)
    target_compile_options(${t} PRIVATE ${VORNIX_WARNINGS})
  endforeach()

  add_library(vornix_desktop MODULE src/shell/desktop/module_entry.cpp)
  target_link_libraries(vornix_desktop PRIVATE vornix_desktop_parts)
  target_compile_options(vornix_desktop PRIVATE ${VORNIX_WARNINGS})
  # Its own copy of the library stays private to it: only the entry point is exported.
  target_link_options(vornix_desktop PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(vornix_desktop PROPERTIES PREFIX "" OUTPUT_NAME vornix-desktop
    LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
  # The executable carries a copy without debugging sections (the full one stays in the build
  # folder for debuggers).
  set(VORNIX_DESKTOP_MODULE "${CMAKE_BINARY_DIR}/vornix-desktop.embed.so")
  add_custom_command(TARGET vornix_desktop POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --strip-debug "$<TARGET_FILE:vornix_desktop>" "${VORNIX_DESKTOP_MODULE}"
    BYPRODUCTS "${VORNIX_DESKTOP_MODULE}")

  enable_language(ASM)
  set(VORNIX_DESKTOP_EMBED "${CMAKE_BINARY_DIR}/generated/desktop_module.S")
  file(WRITE "${VORNIX_DESKTOP_EMBED}.in" "\
  .section .rodata
  .balign 4096
  .globl vornix_desktop_module
  .hidden vornix_desktop_module
vornix_desktop_module:
  .incbin \"${VORNIX_DESKTOP_MODULE}\"
  .globl vornix_desktop_module_end
  .hidden vornix_desktop_module_end
vornix_desktop_module_end:
  .section .note.GNU-stack,\"\",@progbits
")
  configure_file("${VORNIX_DESKTOP_EMBED}.in" "${VORNIX_DESKTOP_EMBED}" COPYONLY)
  set_source_files_properties("${VORNIX_DESKTOP_EMBED}" PROPERTIES OBJECT_DEPENDS "${VORNIX_DESKTOP_MODULE}")
  list(APPEND VORNIX_EXE_SOURCES "${VORNIX_DESKTOP_EMBED}")
  list(APPEND VORNIX_TEST_LIBS vornix_desktop_parts)
endif()
