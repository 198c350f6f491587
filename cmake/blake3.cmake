# BLAKE3: the official C implementation, as Debian ships it with librust-blake3-dev, built with
# its SIMD kernels (the assembly ones on x86-64, NEON on arm64) and runtime CPU dispatch.
file(GLOB VORNIX_BLAKE3_DIRS LIST_DIRECTORIES true "/usr/share/cargo/registry/blake3-*/c")
list(SORT VORNIX_BLAKE3_DIRS COMPARE NATURAL ORDER DESCENDING)
list(GET VORNIX_BLAKE3_DIRS 0 VORNIX_BLAKE3_DIR)
if(NOT EXISTS "${VORNIX_BLAKE3_DIR}/blake3.h")
  message(FATAL_ERROR "BLAKE3 C sources not found; install librust-blake3-dev")
endif()
message(STATUS "BLAKE3 from ${VORNIX_BLAKE3_DIR}")

set(B3 "${VORNIX_BLAKE3_DIR}")
set(VORNIX_BLAKE3_SOURCES "${B3}/blake3.c" "${B3}/blake3_dispatch.c" "${B3}/blake3_portable.c")
set(VORNIX_BLAKE3_DEFS "")
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" VORNIX_CPU)
if(VORNIX_CPU MATCHES "^(x86_64|amd64)$" AND NOT WIN32)
  enable_language(ASM)
  list(APPEND VORNIX_BLAKE3_SOURCES
    "${B3}/blake3_sse2_x86-64_unix.S" "${B3}/blake3_sse41_x86-64_unix.S"
    "${B3}/blake3_avx2_x86-64_unix.S" "${B3}/blake3_avx512_x86-64_unix.S")
elseif(VORNIX_CPU MATCHES "^(x86|i[3-6]86)$")
  # 32-bit x86 has no assembly kernels: the intrinsics files, each with its own instruction set.
  list(APPEND VORNIX_BLAKE3_SOURCES "${B3}/blake3_sse2.c" "${B3}/blake3_sse41.c" "${B3}/blake3_avx2.c"
    "${B3}/blake3_avx512.c")
  set_source_files_properties("${B3}/blake3_sse2.c" PROPERTIES COMPILE_OPTIONS "-msse2")
  set_source_files_properties("${B3}/blake3_sse41.c" PROPERTIES COMPILE_OPTIONS "-msse4.1")
  set_source_files_properties("${B3}/blake3_avx2.c" PROPERTIES COMPILE_OPTIONS "-mavx2")
  set_source_files_properties("${B3}/blake3_avx512.c" PROPERTIES COMPILE_OPTIONS "-mavx512f;-mavx512vl")
elseif(VORNIX_CPU MATCHES "^(aarch64|arm64)$")
  list(APPEND VORNIX_BLAKE3_SOURCES "${B3}/blake3_neon.c")
  list(APPEND VORNIX_BLAKE3_DEFS BLAKE3_USE_NEON=1)
else()
  list(APPEND VORNIX_BLAKE3_DEFS BLAKE3_NO_SSE2 BLAKE3_NO_SSE41 BLAKE3_NO_AVX2 BLAKE3_NO_AVX512)
endif()

add_library(vornix_blake3 STATIC ${VORNIX_BLAKE3_SOURCES})
target_include_directories(vornix_blake3 SYSTEM PUBLIC "${B3}")
target_compile_definitions(vornix_blake3 PRIVATE ${VORNIX_BLAKE3_DEFS})
set_target_properties(vornix_blake3 PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 99)
# The hash is the hot loop of the duplicate finder: optimise it even in debug builds.
target_compile_options(vornix_blake3 PRIVATE $<$<COMPILE_LANGUAGE:C>:-O3>)
target_link_libraries(vornix_feature_duplicates PRIVATE vornix_blake3)
