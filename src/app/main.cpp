#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Big buffers (a music loop being made, a shape's texels, a label's pixels, a scene torn down) go
  // back to the system once freed. Left to itself glibc raises both thresholds after the first such
  // buffer is freed and keeps every later one in the heap for good: a megabyte more for a game
  // that is mostly left running.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
  return ww::runApp({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
