#pragma once
// The menus in words: the panel in sight (the main menu, the themes, the packs, a pack's groups, a
// group's levels) as one group under its title, with its buttons in reading order: a theme says
// whether it is the one in use, a group or level button whether it is locked, a level whether it
// is completed or the one to play next. The shop and the loading cover are dialogs.
//
//   levelSelectionController.object().add<MenuDescriber>();
#include "scenes/description/ScreenDescriber.h"

namespace ww {

class MenuDescriber : public ScreenDescriber {
 protected:
  void describe(DescribedScreen& screen) override;
  DescribedControl describeButton(GameObject& button) const override;
};

}  // namespace ww
