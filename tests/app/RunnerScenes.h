/*
 * Provides a tiny game whose behaviours leave most of their results in the preference store, where
 * a test or a script can read them. registerRunnerScenes gives the registry two builders; the
 * board's builder creates the objects and attaches the controller and the wheel, whose callbacks
 * then do the work. Buttons reach the controller by operation name. The creation count is the only
 * changing state kept outside a world, so it needs a reset of its own.
 */
#pragma once
// Small scenes for the runner's tests: a board with a label, a button, a hidden object, music, a
// three-letter wheel, and a controller whose operations touch every service; and a second scene.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/SceneRegistry.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"

namespace ww::test {

// Counts its frames in the store and answers the scripts' calls.
class RunnerController : public Behaviour {
 public:
  // Counts creations across scenes; a restart puts it back to 0.
  static int created;

  void onCreate() override { prefs().setInt("created", ++created); }
  // The count is read back from the store each frame rather than kept in the object, so it carries
  // on when a new scene makes a new controller.
  void onFrame() override { prefs().setInt("frames", prefs().getInt("frames") + 1); }

  void goToOther() { world().loadScene("Other"); }
  void ping() {
    audio().playEffect("Click");
    log().info("pinged");
  }
  void pick(GameObject& button) { prefs().setString("picked", button.name()); }
  void openLink() { links().open("https://example.com/rate"); }
  void stop() { world().setTimeScale(0); }
  void stamp() { prefs().setString("now", clock().now().formatRoundTrip()); }
  // Saves -1 when adverts are not supported, 0 when they are but none is ready, and 1 when one is
  // ready.
  void advertReady() { prefs().setInt("adReady", adverts().isSupported() ? (adverts().isReady("") ? 1 : 0) : -1); }
  void showAdvert() {
    // The outcome is saved one higher than its enum number, so the outcome numbered 0 is saved as
    // 1. The callback holds this, so the controller must still exist when the outcome arrives.
    adverts().show("", [this](AdOutcome outcome) { prefs().setInt("adOutcome", static_cast<int>(outcome) + 1); });
  }

  const Operations& operations() const override {
    // Built once and shared by all controllers. A method can be bound by name only if it is listed
    // here, and the string must match the one given to bind.
    static const Operations table = Operations::of<RunnerController>()
                                        .add("goToOther", &RunnerController::goToOther)
                                        .add("ping", &RunnerController::ping)
                                        .add("pick", &RunnerController::pick)
                                        .add("openLink", &RunnerController::openLink)
                                        .add("stop", &RunnerController::stop)
                                        .add("stamp", &RunnerController::stamp)
                                        .add("advertReady", &RunnerController::advertReady)
                                        .add("showAdvert", &RunnerController::showAdvert);
    return table;
  }
};

inline int RunnerController::created = 0;
// The variable exists for its initialiser, which registers the reset. Being inline, it registers
// once however many files include this header.
inline const bool runnerControllerReset = ProgramStatics::onReset([] { RunnerController::created = 0; });

// Spells what the held pointer crosses: each slot's highlight (child 1 of its holder) shows it is
// taken; the word goes to the store on release.
class RunnerWheel : public Behaviour {
 public:
  void onFrame() override {
    const Pointer& pointer = world().pointer();
    // Slots are taken before the release is handled. Only the position at this frame is tested, so
    // a slot the pointer jumps over between two frames is not taken.
    if (pointer.held) takeSlotUnder(pointer.position);
    if (!pointer.released) return;
    // A release that crossed no slot saves an empty word. Clearing the word and the highlights
    // together makes all slots free for the next drag.
    prefs().setString("word", word_);
    word_.clear();
    for (size_t i = 0; i < object().childCount(); ++i) object().child(i)->child(1)->setActive(false);
  }

 private:
  void takeSlotUnder(Vec2 pixel) {
    for (size_t i = 0; i < object().childCount(); ++i) {
      GameObject& holder = *object().child(i);
      GameObject& letter = *holder.child(0);
      GameObject& highlight = *holder.child(1);
      // A lit highlight stops a slot from being taken again: resting on A for ten frames adds one
      // A, and going A, B and back to A spells "AB".
      if (highlight.activeSelf() || !world().drawnRect(letter).contains(pixel)) continue;
      highlight.setActive(true);
      word_ += letter.get<Label>()->text;
    }
  }
  std::string word_;
};

inline void buildRunnerBoard(World& world) {
  GameObject& board = world.create("Board");
  GameObject& title = world.create("Title", &board);
  title.setSize({200, 100});
  title.add<Label>("Hello");
  title.add<Image>().color = Color::rgb(0x33, 0x66, 0x99, 0x80);

  GameObject& controllerObject = world.create("Controller", &board);
  // The controller is made before the Go button because bind needs a reference to it.
  auto& controller = controllerObject.add<RunnerController>();

  GameObject& go = world.create("Go", &board);
  go.setLocalPosition({0, 500, 0});
  go.setSize({300, 120});
  go.add<Image>();
  go.add<Button>().bind(controller, "goToOther");

  GameObject& locked = world.create("Locked", &board);
  // Go and Locked are 200 apart and 120 high, so a tap on one cannot land on the other.
  locked.setLocalPosition({0, 700, 0});
  locked.setSize({300, 120});
  locked.add<Button>().setEnabled(false);

  GameObject& hidden = world.create("Hidden", &board);
  hidden.add<Label>("secret");
  hidden.setActive(false);

  GameObject& moved = world.create("Moved", &board);
  // The parent's offset differs from Moved's own position, so a mix-up of local and world
  // positions shows in the numbers.
  board.setLocalPosition({10, 20, 0});
  moved.setLocalPosition({1.5f, -2, 0});

  auto& music = world.create("Music", &board).add<SoundPlayer>();
  music.loop = true;
  music.mute = true;

  // The wheel has no parent, so the board's offset does not shift its slots.
  GameObject& wheel = world.create("Wheel");
  wheel.add<RunnerWheel>();
  const char* letters[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    GameObject& holder = world.create("Slot" + std::to_string(i + 1), &wheel);
    GameObject& letter = world.create("CTextBox" + std::to_string(i + 1), &holder);
    // The letters stand at x = -300, 0 and 300 and are 150 wide, which leaves gaps of 150 where
    // the pointer is on no slot.
    letter.setLocalPosition({-300.0f + 300.0f * static_cast<float>(i), -600, 0});
    letter.setSize({150, 150});
    letter.add<Label>(letters[i]);
    // Created after the letter, so it is child 1, where RunnerWheel looks for it. It must start
    // inactive, or the slot would count as taken already.
    world.create("Highlight", &holder).setActive(false);
  }
}

inline void buildRunnerOther(World& world) { world.create("Marker").add<Label>("other"); }

// The names are what loadScene looks up: "Other" must match the one in goToOther, and the tests
// expect to start in "levelSelection".
inline void registerRunnerScenes(SceneRegistry& scenes) {
  scenes.add("levelSelection", buildRunnerBoard);
  scenes.add("Other", buildRunnerOther);
}

}  // namespace ww::test
