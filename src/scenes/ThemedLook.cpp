/*
 * Recolours registered images and labels whenever the stored theme number changes. follow() only
 * records a target with its role; apply(), run on the first frame and each frame after, does the
 * colouring and returns early while nothing has changed.
 */
#include "scenes/ThemedLook.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "state/PrefKeys.h"

namespace ww {

Color ThemedLook::colourOf(const ThemePalette& palette, Role role) {
  switch (role) {
    case Role::Accent:
      return palette.accent;
    case Role::OnAccent:
      return palette.onAccent;
    case Role::AccentDark:
      return palette.accentDark;
    case Role::OnAccentDark:
      return palette.onAccentDark;
    case Role::Panel:
      return palette.panel;
    case Role::OnPanel:
      return palette.onPanel;
    case Role::Deep:
      return palette.backgroundBottom;
    case Role::Text:
      return palette.text;
  }
  // Reached only by a value outside the enumerators; a new role needs its own case above.
  return palette.text;
}

void ThemedLook::follow(Image& image, Role role) {
  images_.push_back({&image, role});
  // Forces the next apply() to run in full, so a target added later is coloured even though the
  // theme stayed the same.
  appliedOnce_ = false;
}

void ThemedLook::follow(Label& label, Role role) {
  labels_.push_back({&label, role});
  appliedOnce_ = false;
}

void ThemedLook::followButton(GameObject& button, Role fill, Role text) {
  if (Image* image = button.get<Image>()) follow(*image, fill);
  if (GameObject* caption = button.findChild("Text"))
    if (Label* label = caption->get<Label>()) follow(*label, text);
}

void ThemedLook::apply() {
  const int theme = keys::kThemePrefs.read(prefs());
  if (appliedOnce_ && theme == applied_) return;
  appliedOnce_ = true;
  applied_ = theme;
  const ThemePalette& palette = themePalette(theme);
  // Targets are held by handle, and one that yields null is skipped. Alpha comes from the target's
  // current colour, so a fade in progress survives a theme change.
  for (const ImageTarget& t : images_)
    if (Image* image = t.image.get()) image->color = colourOf(palette, t.role).withAlpha(image->color.a);
  for (const LabelTarget& t : labels_)
    if (Label* label = t.label.get()) label->color = colourOf(palette, t.role).withAlpha(label->color.a);
}

}  // namespace ww
