// wordwheel-extract-font-metrics: prints src/platform/FontMetricsTable.cpp from the DejaVu fonts the
// game draws with (run by scripts/extract-font-metrics).
#include <cstdio>
#include <iostream>
#include <string>

#include "backends/sdl/FontLocator.h"
#include "fontmetrics/FontMetricsSource.h"

// Exit status 2 means a wrong call and 1 a missing or unreadable font. Messages go to stderr,
// because stdout carries the generated source.
int main(int argc, char**) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: wordwheel-extract-font-metrics\n");
    return 2;
  }
  const ww::FontFiles fonts = ww::FontLocator::find();
  if (fonts.bold.empty() || fonts.regular.empty()) {
    std::fprintf(stderr, "wordwheel-extract-font-metrics: DejaVu Sans is not installed (Debian's fonts-dejavu-core)\n");
    return 1;
  }
  std::string error;
  const std::string source = ww::tools::fontMetricsSource(fonts.bold, fonts.regular, error);
  // An empty string is the failure signal here. It is tested before anything is printed, so a
  // failed run leaves stdout empty.
  if (source.empty()) {
    std::fprintf(stderr, "wordwheel-extract-font-metrics: %s\n", error.c_str());
    return 1;
  }
  std::cout << source;
  return 0;
}
