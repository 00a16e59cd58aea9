#pragma once
// The 250 built-in levels, numbered 0 to 249, compiled into the program and never changed.
//
//   if (const LevelRecord* level = LevelCatalogue::record(number)) applyWords(level->words);
//   LevelCatalogue::writeListing(std::cout);   // what --list-levels prints
#include <iosfwd>
#include <string>

#include "levels/LevelRecord.h"

namespace ww {

class LevelCatalogue {
 public:
  static constexpr int kLevelCount = 250;

  // The record of a level, or nullptr when the number is outside 0 to 249.
  static const LevelRecord* record(int level);
  static int size() { return kLevelCount; }

  // One line per level in order, fields separated by tabs:
  // number, wheel letters, word count, words, display word (letters and words space-separated).
  static void writeListing(std::ostream& out);
  static std::string listing();
};

}  // namespace ww
