/*
 * One fixed table gives both the sub-pack's word and the start from which a level is numbered;
 * other code keeps an index into it.
 */
#include "screen/LevelCaptions.h"

#include "state/SavedState.h"

namespace ww {

const std::array<SubPack, 19>& subPacks() {
  static const std::array<SubPack, 19> packs{{
      {0, 4, "APRICOT"},      {5, 9, "MANGO"},      {10, 14, "MELON"},   {15, 19, "BANANA"},
      {20, 29, "BASIL"},      {30, 39, "CHIVE"},    {40, 49, "NASTURTIUM"}, {50, 59, "GRASS"},
      {60, 69, "SORREL"},     {70, 89, "JASMIN"},   {90, 109, "DAISY"},  {110, 129, "LILLY"},
      {130, 149, "POPPY"},    {150, 169, "ROSE"},   {170, 179, "ALMOND"}, {180, 189, "FIG"},
      {190, 209, "PEANUTS"},  {210, 229, "WALNUT"}, {230, 249, "PISTACHINO"},
  }};
  return packs;
}

int subPackIndex(int level) {
  int found = 0;
  const auto& packs = subPacks();
  // The rows must stay in rising order, since the last match wins.
  for (size_t i = 0; i < packs.size(); ++i)
    if (packs[i].first <= level) found = static_cast<int>(i);
  return found;
}

int captionNumber(int level) {
  const SubPack& pack = subPacks()[static_cast<size_t>(subPackIndex(level))];
  // Levels outside the table still count from their row's start: 250 gives 250 - 230 + 1 = 21.
  return saturatingAdd(saturatingAdd(level, -pack.first), 1);
}

}  // namespace ww
