#pragma once
// The screen in words, for a player who cannot see it: what the scene shows, the controls a press
// can reach (in the order Tab reaches them), and what just happened. Each scene describes itself
// (scenes/description); a front end puts it where assistive technology reads it (the browser: the
// page's own text and buttons, backends/web/PageDescription) and hands back what the player pressed.
//
//   DescribedScreen screen{"Level 1", {{"board", "Board", {"60 coins"}, {}}}, std::nullopt};
//   description.describe(screen);          // when it differs from what was described last
//   description.announce("FOR: found");
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/KeyPress.h"
#include "platform/Viewport.h"

namespace ww {

class GameObject;

// A control and what a press of it does: tap a button of the scene, tap a rectangle of a platform
// overlay, or type a key (a letter of the wheel, Enter, Backspace).
struct DescribedControl {
  // The same for as long as it stands for the same control, so a page keeps its focus on it.
  std::string id;
  // What it is called: "Hint, 30 coins".
  std::string name;
  Handle<GameObject> button;
  std::optional<PixelRect> area;  // window pixels
  std::optional<KeyPress> key;
  // Shown, but a press does nothing now (a locked level).
  bool enabled = true;
  // A switch's state (sound, music); nothing for a plain button.
  std::optional<bool> on;
  // Reached with Tab: the buttons a click could press are; typed letters are not.
  bool tabStop = true;

  bool operator==(const DescribedControl& other) const;
};

// A part of the screen: a heading, what it says, and its controls, each in reading order.
struct DescribedGroup {
  std::string id;
  std::string label;
  std::vector<std::string> lines;
  std::vector<DescribedControl> controls;

  bool operator==(const DescribedGroup&) const = default;
};

struct DescribedScreen {
  std::string title;
  std::vector<DescribedGroup> groups;
  // A dialog in front of the rest: the rest cannot be reached while it shows.
  std::optional<DescribedGroup> dialog;

  bool operator==(const DescribedScreen&) const = default;

  // The control of that id, in the dialog or the groups; nullptr when there is none.
  const DescribedControl* control(const std::string& id) const;
  // The control that presses this button; nullptr when none does.
  const DescribedControl* controlFor(const GameObject* button) const;
};

// What the player did through a description: pressed a control, moved the focus onto one, or typed
// a key while the focus was on the description.
struct ScreenRequest {
  enum class Kind { Press, Focus, Key };
  Kind kind = Kind::Press;
  DescribedControl control;
  KeyPress key;
};

class ScreenDescription {
 public:
  virtual ~ScreenDescription() = default;

  // Someone reads the description; when no one does, scenes need not describe themselves.
  virtual bool listening() const = 0;
  // The screen as it is now. Scenes call it when what they describe changed, not every frame.
  void describe(DescribedScreen screen);
  const DescribedScreen& current() const { return current_; }
  // What just happened, said once ("FOR: found").
  virtual void announce(const std::string& text) = 0;
  // The keyboard's focus moved onto this control of the current description ("" for none).
  virtual void focusOn(const std::string& controlId) { (void)controlId; }
  // The player asked for less motion (the browser's prefers-reduced-motion).
  virtual bool prefersReducedMotion() const { return false; }
  // What the player asked since the last call, oldest first.
  virtual std::vector<ScreenRequest> takeRequests() { return {}; }

 protected:
  // The description changed; `screen` is current() from now on.
  virtual void described(const DescribedScreen& screen) = 0;

 private:
  DescribedScreen current_;
};

// No one reads it (the desktop window today): scenes skip describing themselves.
class UnreadScreenDescription final : public ScreenDescription {
 public:
  bool listening() const override { return false; }
  void announce(const std::string&) override {}

 protected:
  void described(const DescribedScreen&) override {}
};

}  // namespace ww
