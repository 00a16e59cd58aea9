#include <cstdio>

int main() {
  std::fprintf(stderr, "wordwheel: the program is not assembled yet\n");
  return 2;
}
