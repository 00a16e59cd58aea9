/*
 * Queues pointer events into the world and runs frames through the callback so that they take
 * effect. A move is only queued, and is handled with the next press, release or frame; a drag
 * looks its letters up one at a time, because each slot taken changes which slots are left.
 */
#include "app/PointerDriver.h"

#include "platform/Label.h"
#include "state/GameNames.h"

namespace ww {

Vec2 PointerDriver::centreOf(const GameObject& object) const {
  return world_->drawnRect(object).centre();
}

void PointerDriver::moveTo(Vec2 pixel) {
  position_ = pixel;
  world_->queuePointer({PointerEvent::Kind::Move, pixel});
}

void PointerDriver::press() {
  world_->queuePointer({PointerEvent::Kind::Down, position_});
  runFrame_();
}

void PointerDriver::release() {
  world_->queuePointer({PointerEvent::Kind::Up, position_});
  runFrame_();
}

void PointerDriver::tap(const GameObject& object) {
  pointerTo(object);
  press();
  release();
}

GameObject* untakenLetterSlot(const World& world, const std::string& letter) {
  for (int i = 1; i <= 6; ++i) {
    GameObject* slot = world.find(std::string(names::kSlotPrefix) + std::to_string(i));
    if (!slot) continue;
    const Label* label = slot->get<Label>();
    if (!label || label->text != letter) continue;
    const GameObject* holder = slot->parent();
    const GameObject* highlight = holder ? holder->child(1) : nullptr;
    // Skipping highlighted slots is what lets a word use a letter twice: the second F of "OFF"
    // finds the other F slot.
    if (highlight && highlight->activeSelf()) continue;
    return slot;
  }
  return nullptr;
}

GameObject* PointerDriver::untakenSlotFor(const std::string& letter) const { return untakenLetterSlot(*world_, letter); }

bool PointerDriver::drag(const std::string& word, std::string* missing) {
  auto fail = [&](char letter) {
    if (missing) *missing = std::string(1, letter);
    return false;
  };
  if (word.empty()) {
    press();
    release();
    return true;
  }
  // The press lands on the first letter's slot: pressing wherever the last drag ended would take
  // that slot's letter first.
  Handle<GameObject> first = untakenSlotFor(std::string(1, word[0]));
  if (!first) return fail(word[0]);
  pointerTo(*first);
  press();
  for (size_t i = 0; i < word.size(); ++i) {
    // The first slot is remembered, since a new lookup would pass over it if the press had already
    // lit it.
    GameObject* slot = i == 0 ? first.get() : untakenSlotFor(std::string(1, word[i]));
    if (!slot) {
      release();
      return fail(word[i]);
    }
    pointerTo(*slot);
    // These frames run before the next lookup, which relies on the highlight of the slot just
    // reached.
    runFrame_();
    runFrame_();
  }
  release();
  return true;
}

}  // namespace ww
