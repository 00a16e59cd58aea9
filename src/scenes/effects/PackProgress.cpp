/*
 * Each time the dialog opens, the stored level is read again and turned into a text, a bar width
 * and star places, with nothing kept between openings. The static helpers hold the arithmetic and
 * clamp the level first, so a stored value outside the catalogue counts as its first or last
 * level. The line's text is set before the stars are placed, because their distance comes from its
 * measured width.
 */
#include "scenes/effects/PackProgress.h"

#include <algorithm>

#include "levels/LevelCatalogue.h"
#include "menus/LevelPacks.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "state/PrefKeys.h"

namespace ww {

namespace {
int clampedLevel(int level) { return std::clamp(level, 0, LevelCatalogue::kLevelCount - 1); }

// The level's place in its pack, from 1.
int placeInPack(int level) {
  const Pack pack = LevelPacks::packOf(level);
  // In a pack that starts at level 40, level 42 is 42 - 40 + 1 = 3.
  return level - LevelPacks::packFirstLevel(pack) + 1;
}
}  // namespace

bool PackProgress::finishesAPack(int level) {
  level = clampedLevel(level);
  return placeInPack(level) == LevelPacks::packLevelCount(LevelPacks::packOf(level));
}

std::string PackProgress::lineFor(int level) {
  level = clampedLevel(level);
  const Pack pack = LevelPacks::packOf(level);
  if (level == LevelCatalogue::kLevelCount - 1) return "Every level complete!";
  if (finishesAPack(level)) return LevelPacks::packName(pack) + " pack complete!";
  return LevelPacks::packName(pack) + " \u00b7 " + std::to_string(placeInPack(level)) + " of " +
         std::to_string(LevelPacks::packLevelCount(pack));
}

float PackProgress::shareFor(int level) {
  level = clampedLevel(level);
  return static_cast<float>(placeInPack(level)) / static_cast<float>(LevelPacks::packLevelCount(LevelPacks::packOf(level)));
}

void PackProgress::onEnable() {
  const int level = keys::kLevel.read(prefs());
  if (Label* text = line.get()) text->setText(lineFor(level));
  if (GameObject* stripe = fill.get(); stripe && stripe->parent()) {
    const float track = stripe->parent()->size().x;
    // The fill is never narrower than it is high: on a track of 400 with a height of 30, a share
    // of 0.05 gives 30, not 20.
    const float wide = std::max(stripe->size().y, track * shareFor(level));
    stripe->setSize({wide, stripe->size().y});
    // Shifts the centre by half the missing width so the left edge stays put: 100 wide on a track
    // of 400 sits at -150, from -200 to -50.
    stripe->setLocalPosition({(wide - track) / 2, 0, 0});
  }
  GameObject* marks = stars.get();
  if (!marks) return;
  marks->setActive(finishesAPack(level));
  // The stars stand either side of the line, clear of its text.
  const float half = line ? TextMetrics::width(*line.get()) / 2 + kStarGap : kStarGap;
  for (const auto& star : marks->children()) {
    Vec3 at = star->localPosition();
    // The sign of x tells the sides apart, and half is above 0, so a star keeps its side however
    // often this runs.
    at.x = at.x < 0 ? -half : half;
    star->setLocalPosition(at);
  }
}

}  // namespace ww
