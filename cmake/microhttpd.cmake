# The loopback bridge's HTTP server: libmicrohttpd, built for hostile clients (per-connection
# memory limits, timeouts, connection caps, suspended connections that cost no thread). Its
# header sits in the system include folder; only the library is added.
find_path(MICROHTTPD_INCLUDE_DIR microhttpd.h REQUIRED)
find_library(MICROHTTPD_LIBRARY microhttpd REQUIRED)
target_link_libraries(vornix_shell PUBLIC ${MICROHTTPD_LIBRARY})
# The platform layer names the server mode that suits this system (platform/http_server_poll).
target_link_libraries(vornix_platform PUBLIC ${MICROHTTPD_LIBRARY})
