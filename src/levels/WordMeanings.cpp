/*
 * Finds a word's entry by binary search in the table from all(), which must therefore be sorted by
 * word, ascending.
 */
#include "levels/WordMeanings.h"

#include <algorithm>

namespace ww {

const WordMeaning* WordMeanings::of(std::string_view word) {
  const auto table = all();
  const auto found = std::lower_bound(table.begin(), table.end(), word, [](const WordMeaning& m, std::string_view w) {
    return std::string_view(m.word) < w;
  });
  return found != table.end() && found->word == word ? &*found : nullptr;
}

}  // namespace ww
