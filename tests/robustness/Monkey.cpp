/*
 * Plays one random event per call of step(). A first draw from the seeded generator picks the
 * action; the action takes its details from the same generator, drives the harness's pointer,
 * clock, adverts or scenes, and returns a short text of what it did. Because every choice shares
 * that one stream, adding, removing or reordering a draw changes what an existing seed plays from
 * there on. Actions that need buttons or wheel slots fall back to a simpler gesture when there are
 * none.
 */
#include "robustness/Monkey.h"

#include "levels/LevelCatalogue.h"
#include "platform/Button.h"

namespace ww::test {

const std::vector<std::string>& Monkey::scenes() {
  static const std::vector<std::string> kScenes = {"levelSelection", "GamePlay", "DailyRewardsExampleCanvas"};
  return kScenes;
}

std::string Monkey::step() {
  // Weights out of 100: mostly what a player does, sometimes what the world does.
  const int roll = below(100);
  // The bounds are cumulative, so an action's share is its bound less the one before:
  // tapAnywhere() gets 42 - 30 = 12 in 100, and only a roll of 99 restarts.
  if (roll < 30) return tapButton();
  if (roll < 42) return tapAnywhere();
  if (roll < 50) return dragAcrossTheScreen();
  if (roll < 62) return dragAcrossTheWheel();
  if (roll < 70) return spellAnAnswer();
  if (roll < 75) return holdDown();
  if (roll < 88) return wait();
  if (roll < 93) return moveTheClock();
  if (roll < 95) return changeTheAdverts();
  if (roll < 99) return jumpToAScene();
  return restart();
}

// For a window 1000 wide, below(1040) gives 0 to 1039, so x runs from -20 to 1019. The braces fix
// the order of the draws: x, then y.
Vec2 Monkey::anywhere() {
  const Viewport& view = game_.world().viewport();
  // A little beyond the window too: a pointer dragged off the edge still reports positions.
  return {static_cast<float>(below(view.windowWidth() + 40) - 20),
          static_cast<float>(below(view.windowHeight() + 40) - 20)};
}

std::vector<GameObject*> Monkey::activeButtons() const {
  std::vector<GameObject*> buttons;
  game_.world().forEachObject([&buttons](GameObject& o) {
    if (o.get<Button>() && o.activeInHierarchy() && !o.isDestroying()) buttons.push_back(&o);
  });
  return buttons;
}

// Absent boxes are skipped, so an index here need not match the number in the name: without
// CTextBox2, index 1 is CTextBox3.
std::vector<GameObject*> Monkey::wheelSlots() const {
  std::vector<GameObject*> slots;
  for (int i = 1; i <= 6; ++i)
    if (GameObject* slot = game_.world().find("CTextBox" + std::to_string(i))) slots.push_back(slot);
  return slots;
}

std::string Monkey::tapButton() {
  const std::vector<GameObject*> buttons = activeButtons();
  if (buttons.empty()) return tapAnywhere();
  // With a single button below() returns 0 without using up a draw.
  GameObject& button = *buttons[static_cast<size_t>(below(static_cast<int>(buttons.size())))];
  // Copied before the tap, since what the tap sets off may destroy the button.
  const std::string name = button.name();
  game_.pointer().tap(button);
  return "tap " + name;
}

std::string Monkey::tapAnywhere() {
  const Vec2 at = anywhere();
  game_.pointer().moveTo(at);
  game_.pointer().press();
  game_.pointer().release();
  return "tap at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

std::string Monkey::dragAcrossTheScreen() {
  game_.pointer().moveTo(anywhere());
  game_.pointer().press();
  const int moves = 1 + below(8);
  for (int i = 0; i < moves; ++i) {
    game_.pointer().moveTo(anywhere());
    // One to three frames after each move let the game run at the positions in between, not just
    // at the last one.
    game_.frames(1 + below(3));
  }
  game_.pointer().release();
  return "drag across the screen, " + std::to_string(moves) + " moves";
}

// Any letters in any order, taken ones again included, sometimes leaving the wheel midway.
std::string Monkey::dragAcrossTheWheel() {
  const std::vector<GameObject*> slots = wheelSlots();
  if (slots.empty()) return dragAcrossTheScreen();
  std::string path;
  game_.pointer().pointerTo(*slots[static_cast<size_t>(below(static_cast<int>(slots.size())))]);
  game_.pointer().press();
  const int moves = 1 + below(9);
  for (int i = 0; i < moves; ++i) {
    // One move in eight leaves the wheel and is written "-"; the others write the slot's index
    // from 0, so "02-2" is slots 0 and 2, off the wheel, then 2 again. The slot pressed first is
    // not in the text.
    if (below(8) == 0) {
      game_.pointer().moveTo(anywhere());
      path += "-";
    } else {
      const size_t slot = static_cast<size_t>(below(static_cast<int>(slots.size())));
      game_.pointer().pointerTo(*slots[slot]);
      path += std::to_string(slot);
    }
    game_.frames(1 + below(3));
  }
  game_.pointer().release();
  return "drag across the wheel " + path;
}

// The monkey knows the answers now and then, so levels get finished and the game moves on.
std::string Monkey::spellAnAnswer() {
  if (game_.world().sceneName() != "GamePlay" || wheelSlots().empty()) return dragAcrossTheWheel();
  const LevelRecord* record = LevelCatalogue::record(game_.store.getInt("level"));
  if (!record || record->words.empty()) return dragAcrossTheWheel();
  const std::string& word = record->words[static_cast<size_t>(below(static_cast<int>(record->words.size())))];
  game_.drag(word);
  return "spell " + word;
}

std::string Monkey::holdDown() {
  game_.pointer().moveTo(anywhere());
  game_.pointer().press();
  const int frames = 1 + below(60);
  game_.frames(frames);
  game_.pointer().release();
  return "hold " + std::to_string(frames) + " frames";
}

std::string Monkey::wait() {
  // One wait in four may last up to 240 frames; the rest last 1 to 20.
  const int frames = 1 + (below(4) == 0 ? below(240) : below(20));
  game_.frames(frames);
  return "wait " + std::to_string(frames) + " frames";
}

std::string Monkey::moveTheClock() {
  static const int64_t kUnits[] = {TimeSpan::kTicksPerSecond, 60 * TimeSpan::kTicksPerSecond,
                                   3600 * TimeSpan::kTicksPerSecond, 86400 * TimeSpan::kTicksPerSecond};
  static const char* const kUnitNames[] = {"s", "m", "h", "d"};
  // The amount runs from -20 to 79. Unit 2 with amount -5 moves the clock back five hours and
  // reads "clock -5h"; a forward move has no plus sign.
  const int unit = below(4), amount = below(100) - 20;  // backwards now and then, as a device clock may go
  game_.clock.advance(TimeSpan(kUnits[unit] * amount));
  return "clock " + std::to_string(amount) + kUnitNames[unit];
}

std::string Monkey::changeTheAdverts() {
  static const ScriptedAdverts::Readiness kReadiness[] = {
      ScriptedAdverts::Readiness::Ready, ScriptedAdverts::Readiness::Unready, ScriptedAdverts::Readiness::Unsupported};
  static const AdOutcome kOutcomes[] = {AdOutcome::Finished, AdOutcome::Skipped, AdOutcome::Failed};
  const int readiness = below(3), outcome = below(3);
  game_.adverts.setReadiness(kReadiness[readiness]);
  game_.adverts.setOutcome(kOutcomes[outcome]);
  // The numbers are indexes into the two tables: "1/2" is Unready and Failed.
  return "adverts " + std::to_string(readiness) + "/" + std::to_string(outcome);
}

std::string Monkey::jumpToAScene() {
  // The current scene can be drawn too, which loads it again.
  const std::string& scene = scenes()[static_cast<size_t>(below(static_cast<int>(scenes().size())))];
  game_.loadScene(scene);
  return "scene " + scene;
}

std::string Monkey::restart() {
  // The generator is not reseeded, so the seed's sequence carries on across the restart.
  game_.restart();
  return "restart";
}

}  // namespace ww::test
