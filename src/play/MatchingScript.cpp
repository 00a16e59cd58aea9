/*
 * Collects the letters of a drag into one shared string and, on the frame the pointer is released,
 * has LevelHandler judge it before the wheel is made ready again. Slots call textbox() as they are
 * taken, and word::wordpreescheck tells release() whether any was. LevelHandler reads charc by
 * reference, so it must stay intact until MatchingWord() returns.
 */
#include "play/MatchingScript.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/World.h"
#include "play/LevelHandler.h"
#include "play/Touches.h"
#include "play/word.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"

namespace ww {

std::string MatchingScript::charc;

namespace {
const bool registered = ProgramStatics::onReset([] { MatchingScript::charc.clear(); });
constexpr size_t kSlots = 6;
}  // namespace

const Operations& MatchingScript::operations() const {
  static const Operations table = Operations::of<MatchingScript>().add("textbox", &MatchingScript::textbox);
  return table;
}

void MatchingScript::onFirstFrame() {
  if (GameObject* shown = world().find(names::kSelectedText)) Selectedtxt = shown->get<Label>();
}

void MatchingScript::textbox() {
  charc += word::character;
  if (Label* shown = Selectedtxt.get()) shown->setText(charc);
}

void MatchingScript::onFrame() {
  if (world().pointer().released) release();
}

void MatchingScript::release() {
  if (word::wordpreescheck) {
    if (auto* level = object().get<LevelHandler>()) level->MatchingWord();
    word::wordpreescheck = false;
  }
  // The old trail deletes its segments before it goes, because its replacement counts from 0 again
  // and reuses the same segment names.
  if (auto* touches = object().get<Touches>()) {
    touches->Deletelinerender();
    object().remove(*touches);
  }
  object().add<Touches>();
  if (GameObject* plate = selectedtextbg.get()) plate->setActive(false);
  keys::kTextBackground.write(prefs(), 0.0f);
  charc.clear();
  for (size_t i = 0; i < kSlots && i < textboxes.size(); ++i)
    if (GameObject* slot = textboxes[i].get()) renewSlot(*slot);
}

void MatchingScript::renewSlot(GameObject& slot) {
  if (auto* letter = slot.get<Label>()) letter->color = Color::white();
  if (GameObject* holder = slot.parent())
    if (GameObject* highlight = holder->child(1)) highlight->setActive(false);
  if (auto* area = slot.get<BoxCollider2D>()) area->setEnabled(false);
  // A new word behaviour starts with mouseoveronce false, which lets the slot be taken again in
  // the next drag.
  if (auto* old = slot.get<word>()) slot.remove(*old);
  slot.add<word>();
}

}  // namespace ww
