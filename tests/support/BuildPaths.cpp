/*
 * Hands out the paths that the build passes in as macros, one function per macro.
 */
#include "support/BuildPaths.h"

namespace ww::test {

const char* programPath() { return WORDWHEEL_BINARY; }
const char* sourceDir() { return WORDWHEEL_SOURCE_DIR; }
const char* manualPagePath() { return WORDWHEEL_MANUAL_PAGE; }
const char* faultShimPath() { return WORDWHEEL_FAULT_SHIM; }

}  // namespace ww::test
