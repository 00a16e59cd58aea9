#pragma once
// Plays the game from the keyboard, through the pointer, as a player's finger would:
// - a letter takes an untaken slot of the wheel that shows it (the first letter presses on its slot,
//   each further one moves the pointer onto its slot once the trail has started, one a frame), so
//   the slot lights, clicks and joins the trail exactly as under a drag;
// - Enter ends the word as a release does (matching included);
// - Backspace gives back the last letter: the drag ends without being matched and the letters
//   before it are typed again (with one letter, the word is simply cleared);
// - Space taps the shuffle button; Tab and Shift+Tab move a focus ring among the buttons a click
//   could reach now (so only a shown dialog's, when one is shown), Enter taps the focused one.
// Whatever is in front of a slot or button shields it from the keyboard as from the pointer.
// A screen description's requests are acted out the same way, in turn with the keys: a press of a
// described button taps it (a word being typed is ended first, as a finger lifts before it taps),
// of an overlay's control taps its rectangle, of a letter types it; a focus moves the ring.
//
//   KeyboardPlay keyboard;
//   keyboard.beforeFrame(world, {KeyPress::of('O'), KeyPress::of('R'), KeyPress::key(KeyPress::Kind::Enter)});
//   world.runFrame(1.0 / 60);   // then once a frame with what was pressed since, until idle()
#include <deque>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/KeyPress.h"
#include "platform/ScreenDescription.h"
#include "platform/Vec.h"

namespace ww {

class GameObject;
class World;

class KeyboardPlay {
 public:
  // Before the first letter's slot has been seen by the trail, a word gives up after this long.
  static constexpr double kTrailWait = 0.5;
  static constexpr const char* kFocusRing = "KeyboardFocus";

  // Takes the keys pressed since the last frame and queues this frame's pointer events into the
  // world. `pointerHeld`: the mouse or a finger is down, and the keyboard leaves its drag alone.
  // `requests`: what the player asked through a screen description, acted out after the keys.
  void beforeFrame(World& world, const std::vector<KeyPress>& keys, bool pointerHeld = false,
                   const std::vector<ScreenRequest>& requests = {});
  // The keyboard holds the pointer (a word is being typed, or a tap is half done): the window's own
  // pointer events are not passed on meanwhile.
  bool holdsPointer() const { return holding_ || tapUpNext_ || clearNext_; }
  // Nothing left to act out.
  bool idle() const { return pending_.empty() && !holdsPointer(); }
  // The button Tab moved to, while it can still be reached.
  GameObject* focused() const { return focus_.get(); }

 private:
  bool act(World& world, const ScreenRequest& step);
  bool act(World& world, const KeyPress& key);
  bool press(World& world, const DescribedControl& control);
  void focusOn(World& world, const DescribedControl& control);
  bool typeLetter(World& world, char letter);
  bool startWord(World& world, GameObject& slot);
  void endWord(World& world);
  void giveBackLastLetter(World& world);
  void tap(World& world, Vec2 at);
  void moveFocus(World& world, int step);
  void showFocus(World& world);
  bool trailStarted(const World& world) const;

  // Keys are held as requests of kind Key, so the keys and a description's requests keep their order.
  std::deque<ScreenRequest> pending_;
  bool holding_ = false;
  double pressedAt_ = 0;
  long framesInSceneAtPress_ = 0;
  Vec2 at_{};
  bool tapUpNext_ = false;
  bool clearNext_ = false;  // a press on empty space follows, to clear the shown word
  Handle<GameObject> focus_;
  Handle<GameObject> ring_;
};

}  // namespace ww
