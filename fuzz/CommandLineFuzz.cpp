// The command line parser on any arguments (the input split at NUL bytes): nothing crashes, and a
// command line it refuses gets a one-line reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\0')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  std::string error;
  if (!ww::parseCommandLine(args, error) && (error.empty() || error.find('\n') != std::string::npos)) std::abort();
  return 0;
}
