// Compiled as part of the platform layer: what it links (platform and base) is found, so this
// file builds. The same build with a feature's header fails (platform_includes_a_feature.cc).
#include "base/result.hpp"
#include "platform/kernel_text.hpp"
