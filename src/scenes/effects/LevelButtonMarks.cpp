#include "scenes/effects/LevelButtonMarks.h"

#include "levels/LevelCatalogue.h"
#include "menus/ButtonNumber.h"
#include "menus/UIContoller.h"
#include "platform/GameObject.h"

namespace ww {

LevelButtonMarks::Mark LevelButtonMarks::markFor(int level, int unlock) {
  if (level < 0 || level >= LevelCatalogue::kLevelCount) return Mark::None;
  // "unlock" opens the level after each one completed, so every open level but the last is done.
  const int current = unlock - 1;
  if (level < current) return Mark::Done;
  if (level == current) return Mark::Current;
  return Mark::None;
}

void LevelButtonMarks::onFrame() {
  const UIContoller* ui = menu.get();
  const std::optional<int> position = buttonNumber(object());
  Mark mark = Mark::None;
  if (ui && position) mark = markFor(ui->levelToLoad + *position - 1, ui->unlockedLevels);
  if (GameObject* done = object().findChild("DoneMark")) done->setActive(mark == Mark::Done);
  if (GameObject* ring = object().findChild("CurrentRing")) ring->setActive(mark == Mark::Current);
}

}  // namespace ww
