/*
 * Compares described controls, finds them, and stores the screen a scene hands over. Both lookups
 * share one search and return a pointer into the screen searched, so the pointer must not outlive
 * a change to that screen.
 */
#include "platform/ScreenDescription.h"

#include <utility>

#include "platform/GameObject.h"

namespace ww {

namespace {
// Two absent areas are equal. Present ones compare exactly, so even a fraction of a pixel counts
// as a change.
bool sameArea(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

template <class Match>
const DescribedControl* findControl(const DescribedScreen& screen, Match match) {
  // The dialog is searched first, so its control wins over a match in a group.
  if (screen.dialog)
    for (const DescribedControl& c : screen.dialog->controls)
      if (match(c)) return &c;
  for (const DescribedGroup& group : screen.groups)
    for (const DescribedControl& c : group.controls)
      if (match(c)) return &c;
  return nullptr;
}
}  // namespace

bool DescribedControl::operator==(const DescribedControl& other) const {
  return id == other.id && name == other.name && button == other.button && sameArea(area, other.area) &&
         key == other.key && enabled == other.enabled && on == other.on && tabStop == other.tabStop;
}

const DescribedControl* DescribedScreen::control(const std::string& id) const {
  return findControl(*this, [&](const DescribedControl& c) { return c.id == id; });
}

const DescribedControl* DescribedScreen::controlFor(const GameObject* button) const {
  // A null would otherwise match the first control that has no button.
  if (!button) return nullptr;
  return findControl(*this, [&](const DescribedControl& c) { return c.button.get() == button; });
}

void ScreenDescription::describe(DescribedScreen screen) {
  // Stored before the hook runs, so current() is already the new screen there.
  current_ = std::move(screen);
  described(current_);
}

}  // namespace ww
