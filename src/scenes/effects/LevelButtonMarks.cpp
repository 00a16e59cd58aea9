#include "scenes/effects/LevelButtonMarks.h"

#include "levels/LevelCatalogue.h"
#include "menus/ButtonNumber.h"
#include "menus/UIContoller.h"
#include "platform/GameObject.h"
#include "platform/World.h"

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
  const GameObject* holder = world().find("UIController");
  const UIContoller* menu = holder ? holder->get<UIContoller>() : nullptr;
  const std::optional<int> position = buttonNumber(object());
  Mark mark = Mark::None;
  if (menu && position) mark = markFor(menu->levelToLoad + *position - 1, menu->unlockedLevels);
  if (GameObject* done = object().findChild("DoneMark")) done->setActive(mark == Mark::Done);
  if (GameObject* ring = object().findChild("CurrentRing")) ring->setActive(mark == Mark::Current);
}

}  // namespace ww
