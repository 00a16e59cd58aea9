#pragma once
// Keeps controls in the colours of the theme the store holds: a scene whose theme can change while
// it is shown (the menus' theme buttons) recolours them the frame after "thePrefs" changes.
//
//   auto& look = panel.add<ThemedLook>();
//   look.follow(*play.get<Image>(), ThemedLook::Role::Accent);
//   look.follow(*play.findChild("Text")->get<Label>(), ThemedLook::Role::OnAccent);
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "scenes/SceneKit.h"

namespace ww {

class Image;
class Label;

class ThemedLook : public Behaviour {
 public:
  // Deep: the foot of the theme's background; Text: what is written on the background.
  enum class Role { Accent, OnAccent, AccentDark, OnAccentDark, Panel, OnPanel, Deep, Text };

  // The colour of a role in a palette.
  static Color colourOf(const ThemePalette& palette, Role role);

  // The image's fill (or the label's text) takes the role's colour, keeping its own alpha.
  void follow(Image& image, Role role);
  void follow(Label& label, Role role);
  // A button made in a look: its fill and its caption.
  void followButton(GameObject& button, Role fill, Role text);

 protected:
  void onFirstFrame() override { apply(); }
  void onFrame() override { apply(); }

 private:
  struct ImageTarget {
    Handle<Image> image;
    Role role;
  };
  struct LabelTarget {
    Handle<Label> label;
    Role role;
  };
  void apply();

  std::vector<ImageTarget> images_;
  std::vector<LabelTarget> labels_;
  bool appliedOnce_ = false;
  int applied_ = 0;
};

}  // namespace ww
