// Compiled as part of the platform layer, which sits below every feature: the include must not
// be found, so this file does not build.
#include "commands/smart_scan/run_scan.hpp"
#include "platform/kernel_text.hpp"
