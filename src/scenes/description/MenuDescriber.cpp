#include "scenes/description/MenuDescriber.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "scenes/description/Wording.h"
#include "state/GameNames.h"
#include "state/SavedState.h"

namespace ww {

namespace {
const Label* titleOf(const GameObject& panel) {
  const GameObject* title = panel.findChild(names::kTitle);
  return title ? title->get<Label>() : nullptr;
}

// The panel a button belongs to: the nearest holder with a title of its own.
const GameObject* panelOf(const GameObject& button) {
  for (const GameObject* o = button.parent(); o; o = o->parent())
    if (titleOf(*o)) return o;
  return nullptr;
}

// The texts a panel shows beside its title and its buttons ("Pick a group of levels").
std::vector<std::string> panelLines(const GameObject& panel) {
  std::vector<std::string> lines;
  for (const auto& child : panel.children())
    if (const Label* label = child->get<Label>(); label && child->activeSelf() && label != titleOf(panel))
      if (!label->text.empty()) lines.push_back(spoken(label->text));
  return lines;
}
}  // namespace

void MenuDescriber::describe(DescribedScreen& screen) {
  screen.title = "Wordwheel";
  DescribedGroup group;
  group.controls = controlsInSight();
  const GameObject* panel = nullptr;
  for (const DescribedControl& control : group.controls)
    if (const GameObject* button = control.button.get(); button && (panel = panelOf(*button))) break;
  if (panel) {
    group.id = panel->name();
    group.label = panel->name() == "MainMenu" ? "Main menu" : spoken(titleOf(*panel)->text);
    group.lines = panelLines(*panel);
    if (panel->name() == "MainMenu") group.lines.push_back(std::to_string(SavedState(prefs()).coins()) + " coins");
  }
  screen.groups.push_back(std::move(group));
}

DescribedControl MenuDescriber::describeButton(GameObject& button) const {
  DescribedControl control = ScreenDescriber::describeButton(button);
  // A level button's circles show its wheel's letters: said as letters, after its caption.
  if (const GameObject* circles = button.findChild(names::kCircleHolder); circles && button.findChild("Text")) {
    std::string letters;
    for (const std::string& letter : shownTexts(*circles)) letters += letter;
    control.name = spokenCaption(*button.findChild("Text"));
    if (!letters.empty()) control.name += ", letters " + spelled(letters);
    control.name += marksOf(button);
  }
  const GameObject* holder = button.parent();
  if (holder && holder->name() == "ThemePanel" && button.name() != names::kThemeBackButton) {
    // The swatch's name, not the letters of the small game screen drawn on it.
    if (const GameObject* name = button.findChild("Text")) control.name = spokenCaption(*name);
    control.name += " theme";
    control.on = std::to_string(static_cast<long long>(SavedState(prefs()).theme()) + 1) == button.name();
  }
  return control;
}

}  // namespace ww
