# The updater in our window shell: HTTPS through libcurl (certificates checked with OpenSSL),
# minisign signatures checked with libsodium's Ed25519 and BLAKE2b.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
target_link_libraries(vornix_shell PUBLIC PkgConfig::CURL PkgConfig::SODIUM)
