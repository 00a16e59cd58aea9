/*
 * Captions the buttons under an object from their objects' names.
 */
#include "menus/levelsButtonNameText.h"

#include "platform/GameObject.h"
#include "platform/Label.h"

namespace ww {

void levelsButtonNameText::assigningButtonsNameTexts() {
  // Clearing first keeps a repeated call from listing a button twice.
  buttons.clear();
  for (Button* button : object().getInChildren<Button>()) buttons.emplace_back(button);
  for (const Handle<Button>& handle : buttons) {
    const auto labels = handle->object().getInChildren<Label>();
    if (!labels.empty()) labels.front()->setText("Level " + handle->object().name());
  }
}

}  // namespace ww
