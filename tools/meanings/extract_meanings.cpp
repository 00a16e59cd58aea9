// wordwheel-extract-meanings WORDNET_DIR: prints src/levels/WordMeaningsTable.cpp (run by
// scripts/extract-meanings).
#include <cstdio>
#include <iostream>
#include <string>

#include "meanings/MeaningsTable.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordwheel-extract-meanings WORDNET_DIR\n");
    return 2;
  }
  ww::tools::WordNet wordnet;
  std::string error;
  // Must succeed before the table is made, since the lookups use what it loads.
  if (!wordnet.open(argv[1], error)) {
    std::fprintf(stderr, "wordwheel-extract-meanings: %s\n", error.c_str());
    return 1;
  }
  // The words come from the levels themselves, so the table has to be generated again when the
  // levels change.
  std::cout << ww::tools::meaningsTableSource(wordnet, ww::tools::levelWords());
  return 0;
}
