#pragma once
// The level-complete dialog's sign of progress: each time the dialog opens, the pack of the level
// just played and how far into it the player is ("Fish · 7 of 20") over a bar filled as far; the
// pack's last level says "Fish pack complete!" instead, with the stars beside it, and the last level
// of all "Every level complete!".
//
//   PackProgress& progress = card.add<PackProgress>();
//   progress.line = &lineLabel;  progress.fill = &barFill;  progress.stars = &stars;
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Label;

class PackProgress : public Behaviour {
 public:
  Handle<Label> line;
  Handle<GameObject> fill;   // the bar's filled part, in its track (its parent), from the left
  Handle<GameObject> stars;  // shown when a pack is finished: two stars, left and right
  // From the line's text to a star's centre.
  static constexpr float kStarGap = 70;

  // What the line says after level `level` (0-based), and how much of the bar is filled.
  static std::string lineFor(int level);
  static float shareFor(int level);
  static bool finishesAPack(int level);

  void onEnable() override;
};

}  // namespace ww
