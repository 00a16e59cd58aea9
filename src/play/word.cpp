/*
 * Turns a hover over a letter slot into one taken letter: it widens the plate, lights the slot,
 * hands the letter to the word input and tells Touches where to pin the trail. The results travel
 * through statics, which MatchingScript and Touches read.
 */
#include "play/word.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/World.h"
#include "play/GameScreen.h"
#include "play/Touches.h"
#include "play/WordInput.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"

namespace ww {

std::string word::character;
bool word::wordpreescheck = false;

namespace {
const bool registered = ProgramStatics::onReset([] {
  word::character.clear();
  word::wordpreescheck = false;
});

// Each taken letter widens the plate behind the built word by this much of its width.
constexpr float kPlateStep = 0.15f;
constexpr float kPlateHeightScale = 0.63f;
constexpr float kPlateDepthScale = 0.86f;
}  // namespace

void word::onFirstFrame() { mouseoveronce = false; }

void word::onHover() {
  // A slot gives its letter once per drag; the release replaces this behaviour.
  if (mouseoveronce) return;
  GameObject* camera = world().findWithTag(Camera::kMainTag);
  WordInput* input = WordInput::on(camera);
  Touches* touches = camera ? camera->get<Touches>() : nullptr;
  GameObject* plate = input ? input->plate() : nullptr;

  if (plate) plate->setActive(true);
  // The width accumulates in prefs from the 0 written at release: 0.15, 0.30, 0.45 for three
  // letters.
  keys::kTextBackground.write(prefs(), keys::kTextBackground.read(prefs()) + kPlateStep);
  if (plate) plate->setLocalScale({keys::kTextBackground.read(prefs()), kPlateHeightScale, kPlateDepthScale});

  if (GameScreen* screen = GameScreen::on(world().findWithTag(names::kScreenTag))) screen->ClickSound();

  GameObject* holder = object().parent();
  if (holder)
    if (GameObject* highlight = holder->child(1)) highlight->setActive(true);
  if (touches) touches->ssss = holder;

  const Label* letter = object().get<Label>();
  // Must be set before textbox(), which appends this static to the word.
  character = letter ? letter->text : std::string();
  if (input) input->textbox();

  Touches::againenter = true;
  mouseoveronce = true;
  wordpreescheck = true;
}

}  // namespace ww
