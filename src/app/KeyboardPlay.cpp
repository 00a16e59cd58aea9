#include "app/KeyboardPlay.h"

#include <algorithm>

#include "app/PointerDriver.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawOrder.h"
#include "platform/Image.h"
#include "platform/ReachableButtons.h"
#include "platform/World.h"
#include "play/MatchingScript.h"
#include "play/word.h"
#include "state/GameNames.h"

namespace ww {

namespace {
// Above every panel and dialog, below the scene fade.
constexpr int kFocusLayer = 60;
constexpr float kRingMargin = 16;  // canvas units around the focused button
constexpr float kRingWidth = 10;
constexpr Color kRingDark{0.08f, 0.09f, 0.14f, 1};
// Nothing is here: a press on it only clears the shown word, as a tap on empty space does.
constexpr Vec2 kNowhere{-50, -50};

Vec2 centreOf(const World& world, const GameObject& object) {
  return world.drawnRect(object).centre();
}

// A click at the object's centre would reach it: no overlay is shown and nothing takes the click
// in front of it (for a slot, nothing at all; for a button, the button itself).
bool reachable(const World& world, const GameObject& object, const GameObject* expectedTarget) {
  if (world.overlayShown() || !object.activeInHierarchy()) return false;
  return world.drawOrder().topmostUiTarget(centreOf(world, object)) == expectedTarget;
}

// A dark ring with a light one inside it, so it shows on white cards and dark backdrops alike.
GameObject& makeFocusRing(World& world, const char* name) {
  GameObject& ring = world.create(name);
  ring.add<Canvas>().order = kFocusLayer;
  for (GameObject* part : {&ring, &world.create("Inner", &ring)}) {
    Image& image = part->add<Image>();
    image.color = Color::white().withAlpha(0);
    image.shape = Shape::RoundedRect;
    image.outlineWidth = part == &ring ? kRingWidth : kRingWidth / 2;
    image.outlineColor = part == &ring ? kRingDark : Color::white();
  }
  return ring;
}

}  // namespace

void KeyboardPlay::beforeFrame(World& world, const std::vector<KeyPress>& keys, bool pointerHeld,
                               const std::vector<ScreenRequest>& requests) {
  for (const KeyPress& key : keys) pending_.push_back({ScreenRequest::Kind::Key, {}, key});
  pending_.insert(pending_.end(), requests.begin(), requests.end());
  showFocus(world);
  if (tapUpNext_) {
    world.queuePointer({PointerEvent::Kind::Up, at_});
    tapUpNext_ = false;
    return;
  }
  if (clearNext_) {
    clearNext_ = false;
    tap(world, kNowhere);
    return;
  }
  // A drag of the mouse or a finger is the player's; keys typed meanwhile are dropped.
  if (pointerHeld && !holding_) {
    pending_.clear();
    return;
  }
  if (holding_ && world.framesInScene() < framesInSceneAtPress_) {
    // Another scene took over in the middle of a word: the new one starts with the pointer up.
    pending_.clear();
    endWord(world);
    return;
  }
  if (holding_ && !trailStarted(world) && world.gameTime() - pressedAt_ > kTrailWait) {
    // The first letter was never taken (something came in front of the wheel): let go.
    pending_.clear();
    endWord(world);
    return;
  }
  while (!pending_.empty()) {
    const ScreenRequest step = pending_.front();
    const std::optional<KeyPress> key = step.kind == ScreenRequest::Kind::Key ? step.key : step.control.key;
    const bool letter = key && key->kind == KeyPress::Kind::Letter && step.kind != ScreenRequest::Kind::Focus;
    if (letter && holding_ && !trailStarted(world)) return;  // the trail first
    pending_.pop_front();
    if (act(world, step)) return;  // the rest waits for the next frame
  }
}

bool KeyboardPlay::act(World& world, const ScreenRequest& step) {
  switch (step.kind) {
    case ScreenRequest::Kind::Key:
      return act(world, step.key);
    case ScreenRequest::Kind::Focus:
      focusOn(world, step.control);
      return false;
    case ScreenRequest::Kind::Press:
      if (holding_ && !step.control.key) {
        // The word ends as a lifted finger ends it; the press follows in the next frame.
        pending_.push_front(step);
        endWord(world);
        return true;
      }
      return press(world, step.control);
  }
  return false;
}

// A described letter, Enter or Backspace is typed; an overlay's control is tapped where it is; a
// button is tapped at its centre when a click could reach it, and the focus ring goes to it.
bool KeyboardPlay::press(World& world, const DescribedControl& control) {
  if (control.key) return act(world, *control.key);
  if (control.area) {
    tap(world, control.area->centre());
    return true;
  }
  GameObject* button = control.button.get();
  if (!button || !reachable(world, *button, button)) return false;
  focus_ = button;
  tap(world, centreOf(world, *button));
  return true;
}

// The ring goes where the description's focus went; a control it cannot ring (a letter, the card's
// Skip) takes it away.
void KeyboardPlay::focusOn(World& world, const DescribedControl& control) {
  GameObject* button = control.button.get();
  const bool ringable = button && control.tabStop && reachable(world, *button, button);
  focus_ = ringable ? button : nullptr;
  showFocus(world);
}

// Acts out one key; true when it used this frame's pointer.
bool KeyboardPlay::act(World& world, const KeyPress& key) {
  switch (key.kind) {
    case KeyPress::Kind::Letter:
      return typeLetter(world, key.letter);
    case KeyPress::Kind::Enter:
      if (holding_) {
        endWord(world);
        return true;
      }
      if (GameObject* button = focus_.get(); button && reachable(world, *button, button)) {
        tap(world, centreOf(world, *button));
        return true;
      }
      return false;
    case KeyPress::Kind::Backspace:
      if (!holding_) return false;
      giveBackLastLetter(world);
      return true;
    case KeyPress::Kind::Space:
      if (holding_) return false;
      if (GameObject* shuffle = world.find(names::kShuffleButton); shuffle && reachable(world, *shuffle, shuffle)) {
        tap(world, centreOf(world, *shuffle));
        return true;
      }
      return false;
    case KeyPress::Kind::Tab:
    case KeyPress::Kind::BackTab:
      if (!holding_) moveFocus(world, key.kind == KeyPress::Kind::Tab ? 1 : -1);
      return false;
  }
  return false;
}

bool KeyboardPlay::typeLetter(World& world, char letter) {
  GameObject* slot = untakenLetterSlot(world, std::string(1, letter));
  if (!slot || !reachable(world, *slot, nullptr)) return false;  // not on the wheel, or all taken
  if (!holding_) return startWord(world, *slot);
  at_ = centreOf(world, *slot);
  world.queuePointer({PointerEvent::Kind::Move, at_});
  return true;
}

// The press lands on the first letter's slot; the slot is taken in the next frame, once the press
// has opened the hover areas.
bool KeyboardPlay::startWord(World& world, GameObject& slot) {
  at_ = centreOf(world, slot);
  world.queuePointer({PointerEvent::Kind::Move, at_});
  world.queuePointer({PointerEvent::Kind::Down, at_});
  holding_ = true;
  pressedAt_ = world.gameTime();
  framesInSceneAtPress_ = world.framesInScene();
  return true;
}

void KeyboardPlay::endWord(World& world) {
  world.queuePointer({PointerEvent::Kind::Up, at_});
  holding_ = false;
}

// A slot once taken stays taken until the release, so the last letter is given back by letting go
// without matching (the taken-slot flag cleared first, so the release only resets the wheel) and
// typing the letters before it again. With nothing to type again, a press on empty space clears
// the shown word, as it would under the pointer.
void KeyboardPlay::giveBackLastLetter(World& world) {
  std::string kept = MatchingScript::charc;
  if (!kept.empty()) kept.pop_back();
  word::wordpreescheck = false;
  endWord(world);
  if (kept.empty()) {
    clearNext_ = true;
    return;
  }
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    pending_.push_front({ScreenRequest::Kind::Key, {}, KeyPress::of(*it)});
}

void KeyboardPlay::tap(World& world, Vec2 at) {
  at_ = at;
  world.queuePointer({PointerEvent::Kind::Move, at});
  world.queuePointer({PointerEvent::Kind::Down, at});
  tapUpNext_ = true;
}

bool KeyboardPlay::trailStarted(const World& world) const {
  return world.find(std::string(names::kTrailSegmentPrefix) + "0") != nullptr;
}

void KeyboardPlay::moveFocus(World& world, int step) {
  const std::vector<GameObject*> buttons = reachableButtons(world);
  if (buttons.empty()) {
    focus_ = nullptr;
    return;
  }
  const auto at = std::find(buttons.begin(), buttons.end(), focus_.get());
  long index = at == buttons.end() ? (step > 0 ? -1 : 0) : at - buttons.begin();
  const long count = static_cast<long>(buttons.size());
  index = ((index + step) % count + count) % count;
  focus_ = buttons[static_cast<size_t>(index)];
  showFocus(world);
}

// The ring follows the focused button (dialogs move theirs as they open and close up) and goes
// when the button can no longer be reached.
void KeyboardPlay::showFocus(World& world) {
  GameObject* button = focus_.get();
  if (button && !reachable(world, *button, button)) {
    focus_ = nullptr;
    button = nullptr;
  }
  GameObject* ring = ring_.get();
  if (!button) {
    if (ring) ring->setActive(false);
    return;
  }
  if (!ring) {
    ring = &makeFocusRing(world, kFocusRing);
    ring_ = ring;
  }
  const Vec2 size = button->worldSize();
  ring->setActive(true);
  ring->setPosition(button->position());
  const Image* look = button->get<Image>();
  const bool round = look && (look->shape == Shape::Circle || look->shape == Shape::Pill);
  const float radius = round ? std::min(size.x, size.y) / 2 : 24;
  ring->setSize({size.x + 2 * kRingMargin, size.y + 2 * kRingMargin});
  if (Image* image = ring->get<Image>()) image->cornerRadius = radius + kRingMargin;
  if (GameObject* inner = ring->child(0)) {
    const float inset = kRingMargin - kRingWidth / 2;
    inner->setSize({size.x + 2 * inset, size.y + 2 * inset});
    if (Image* image = inner->get<Image>()) image->cornerRadius = radius + inset;
  }
}

}  // namespace ww
