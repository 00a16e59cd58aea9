#pragma once
// The 19 sub-packs of the 250 levels (the same ranges as the packs of the level selection) and
// the caption of a level within its sub-pack.
//
//   const SubPack& pack = subPackOf(42);   // "NASTURTIUM", levels 40 to 49
//   captionNumber(42);                     // 3
#include <array>
#include <string>

namespace ww {

struct SubPack {
  int first;  // 0-based level numbers
  int last;
  const char* word;
};

const std::array<SubPack, 19>& subPacks();
// The index of the sub-pack holding the level: the highest whose first level is at most it.
// Levels from 230 on fall in the last one; levels below 0 in the first.
int subPackIndex(int level);
// The level's number within its sub-pack, from 1.
int captionNumber(int level);

}  // namespace ww
