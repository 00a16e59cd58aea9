#pragma once
// The four packs of the level-selection panel and their groups of levels: which levels a group
// holds, which level-button panel shows it, and how many of a pack's groups "unlock" opens.
//
//   int first = LevelPacks::groupFirstLevel(Pack::Birds, 2);   // 110
//   int open = LevelPacks::openGroupCount(Pack::Fish, 5);      // 2
#include <string>

namespace ww {

enum class Pack { Fish = 0, Reptiles = 1, Birds = 2, Mammals = 3 };

class LevelPacks {
 public:
  static constexpr int kPackCount = 4;

  // The pack a level (0-based) belongs to; levels outside 0..249 count as the nearest pack's.
  static Pack packOf(int level);
  // The pack's first level (0-based) and how many levels it holds: 20, 50, 100 and 80.
  static int packFirstLevel(Pack pack);
  static int packLevelCount(Pack pack);
  // Number of group buttons: 4 fish groups, 5 of each other pack.
  static int groupCount(Pack pack);
  // The 0-based first level of group j (j within 0..groupCount-1).
  static int groupFirstLevel(Pack pack, int group);
  // Levels in group j: 5, 10 or 20.
  static int groupLevelCount(Pack pack, int group);
  // The level-button panel that shows group j: 0 (5 buttons), 1 (10) or 2 (20).
  static int groupPanel(Pack pack, int group);
  // How many of the pack's group buttons are open with u unlocked levels.
  static int openGroupCount(Pack pack, int unlocked);
  // The letters of the pack's levels and the circle group that shows them ("Image3".."Image6").
  static int letterCount(Pack pack);
  static std::string circleGroupName(Pack pack);

  // Captions: "Fish", "Fish · levels 1-20", "Levels 6-10", "Fish · levels 6-10".
  static std::string packName(Pack pack);
  static std::string packCaption(Pack pack);
  static std::string groupCaption(Pack pack, int group);
  static std::string groupTitle(Pack pack, int group);
};

}  // namespace ww
