# The native desktop shell: GTK 3 windows with WebKitGTK web views, and the menu-bar item as a
# status-notifier item with a dbusmenu menu. Xlib is for the tests that drive the windows.
if(APPLE)
  get_target_property(_vornix_sources vornix_core SOURCES)
  list(FILTER _vornix_sources EXCLUDE REGEX "/src/shell/desktop/")
  set_target_properties(vornix_core PROPERTIES SOURCES "${_vornix_sources}")
else()
  pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1 dbusmenu-glib-0.4 x11)
  target_link_libraries(vornix_core PUBLIC PkgConfig::DESKTOP)
endif()
