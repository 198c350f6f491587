# The fixture home builder, shared by the tests (compiled into vornix_tests by its glob) and the
# smart-scan bench.
add_library(vornix_fixture STATIC "${CMAKE_SOURCE_DIR}/tests/support/fixture_home.cpp")
target_include_directories(vornix_fixture PUBLIC "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(vornix_fixture PUBLIC vornix_core)
target_compile_options(vornix_fixture PRIVATE ${VORNIX_WARNINGS})

# The bench targets are made after this file is read.
function(vornix_link_fixture_to_benches)
  if(TARGET smart_scan_bench)
    target_link_libraries(smart_scan_bench PRIVATE vornix_fixture)
  endif()
endfunction()
cmake_language(DEFER CALL vornix_link_fixture_to_benches)
