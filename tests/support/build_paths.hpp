#pragma once
// Where this build's `vornix` binary and the source folder are (written by the build).

namespace vornix::testing {

const char* vornix_bin();
const char* source_dir();

}  // namespace vornix::testing
