#pragma once
// Writes src/levels/WordMeaningsTable.cpp: one meaning for every word of the 250 levels that WordNet
// gives one, sorted by word, as the game's WordMeanings reads it.
//
//   std::cout << meaningsTableSource(wordnet, levelWords());
#include <set>
#include <string>

#include "meanings/WordNet.h"

namespace ww::tools {

// Every word of the levels, in upper case as the levels spell them.
std::set<std::string> levelWords();
// The generated source: a header comment, then the sorted table.
std::string meaningsTableSource(const WordNet& wordnet, const std::set<std::string>& words);

}  // namespace ww::tools
