#pragma once
// One level of the game: the words to find, the wheel letters and the word shown on its button.
//
//   const LevelRecord* record = LevelCatalogue::record(0);
//   record->words.size();   // 3: OR OF FOR
#include <string>
#include <vector>

namespace ww {

struct LevelRecord {
  // The words to find, in the order the answer layout receives them. Duplicates and words
  // the wheel cannot spell occur; each entry is its own answer row.
  std::vector<std::string> words;
  // The wheel letters in slot order, one one-letter string per slot (3 to 6 slots).
  std::vector<std::string> charactor;
  // The display word on the level button: one of the words, one letter per wheel slot.
  std::string circleText;
};

}  // namespace ww
