/*
 * Builds a DescribedScreen and a list of news sentences, and passes both to the context's screen.
 * onFrame() refreshes sight_ first, because the dialog lookup and controlsInSight() read their
 * answers from it. The subclass's describe() then fills in the scene, and told_ decides whether
 * the result is handed over. Coins and notices go a separate way: they are compared with coins_
 * and notices_ on each frame that is listened to, even when the description is not built again.
 */
#include "scenes/description/ScreenDescriber.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Overlay.h"
#include "platform/World.h"
#include "scenes/description/Wording.h"
#include "state/GameNames.h"
#include "state/SavedState.h"

namespace ww {

namespace {
// Takes null as not shown, so the result of findChild() can be passed straight in.
bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The topmost overlay that takes the pointer (the tip card): a dialog in front of the scene.
std::optional<DescribedGroup> overlayInFront(const World& world) {
  const auto& overlays = world.overlays();
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
    if ((*it)->isShown() && (*it)->takesInput()) return (*it)->describe(world.viewport());
  return std::nullopt;
}

// What the overlays that only tell (the notice that progress cannot be saved) say now.
std::string notices(const World& world) {
  std::string said;
  for (const Overlay* overlay : world.overlays()) {
    // An overlay that takes input is left to overlayInFront(), so its words are not also announced
    // as a notice.
    if (!overlay->isShown() || overlay->takesInput()) continue;
    if (const std::optional<DescribedGroup> notice = overlay->describe(world.viewport()))
      for (const std::string& line : notice->lines) said += (said.empty() ? "" : ". ") + line;
  }
  return said;
}

std::string joined(const std::vector<std::string>& sentences) {
  std::string out;
  for (const std::string& s : sentences) out += (out.empty() ? "" : ". ") + s;
  return out;
}
}  // namespace

// Starts from the saved coins, so that those already owned are not announced as a gain.
void ScreenDescriber::onFirstFrame() { coins_ = SavedState(prefs()).coins(); }

void ScreenDescriber::onFrame() {
  ScreenDescription& screen = world().context().screen;
  // Leaves before coins_ and notices_ are updated: 10 and then 20 coins gained while no one
  // listens are later said as one gain of 30.
  if (!screen.listening()) return;
  const bool moved = sight_.refresh(world());
  // A dialog's texts are read while it shows; otherwise the scene says whether its words may have
  // changed.
  const bool inFront = world().overlayShown() || sight_.dialog();
  // lookAgain() stands first so that the short-circuit cannot skip it; a subclass may rely on it
  // running before noticeChanges().
  if (lookAgain(moved) || inFront || !toldOnce_) {
    DescribedScreen now;
    // An overlay wins over a dialog of the scene, which is looked at only when no overlay was
    // described.
    now.dialog = overlayInFront(world());
    if (!now.dialog)
      if (const GameObject* dialog = sight_.dialog()) now.dialog = describeDialog(*dialog);
    describe(now);
    if (!toldOnce_ || now != told_) {
      // Copied before now is moved away below, as the next frame's comparison needs it whole.
      told_ = now;
      toldOnce_ = true;
      screen.describe(std::move(now));
    }
  }

  std::vector<std::string> news;
  noticeChanges(news);
  noticeCoins(news);
  // A notice is said when it shows or says something else.
  if (std::string now = notices(world()); now != notices_) {
    if (!now.empty()) news.push_back(now);
    // Kept even when empty, so a notice that goes away and comes back is said again.
    notices_ = std::move(now);
  }
  if (!news.empty()) screen.announce(joined(news));
}

DescribedGroup ScreenDescriber::describeDialog(const GameObject& dialog) const {
  DescribedGroup group;
  group.id = dialog.name();
  // The dialog must have a first child, as it is not checked here; SightCache accepts only dialogs
  // that have one.
  std::vector<std::string> texts = shownTexts(*dialog.child(0));
  if (!texts.empty()) {
    group.label = texts.front();
    group.lines.assign(texts.begin() + 1, texts.end());
  }
  group.controls = controlsInSight(&dialog);
  return group;
}

DescribedControl ScreenDescriber::describeButton(GameObject& button) const {
  DescribedControl control;
  control.id = button.path();
  control.name = spokenCaption(button);
  // The shop's purchases say only their coins.
  if (button.name().starts_with("Buy")) control.name = "Buy " + control.name;
  control.name += marksOf(button);
  control.button = &button;
  // Only an object that carries a Button may be passed, as the pointer is used unchecked.
  control.enabled = button.get<Button>()->enabled();
  return control;
}

std::string ScreenDescriber::marksOf(const GameObject& button) {
  // Each mark brings its own comma, so they can be appended to any name: "12" with a shown
  // DoneMark becomes "12, completed".
  std::string marks;
  if (shown(button.findChild(names::kLock))) marks += ", locked";
  if (shown(button.findChild("DoneMark"))) marks += ", completed";
  if (shown(button.findChild("CurrentRing"))) marks += ", to play next";
  return marks;
}

std::vector<DescribedControl> ScreenDescriber::controlsInSight(const GameObject* within) const {
  std::vector<DescribedControl> out;
  for (GameObject* button : sight_.buttons()) {
    const GameObject* holder = within ? within : sight_.dialog();
    // A button counts as under itself, so `within` may be a button. With neither `within` nor a
    // dialog, under is false for each button and all of them are returned.
    const bool under = holder && (button == holder || button->isDescendantOf(*holder));
    if (within ? under : !under) out.push_back(describeButton(*button));
  }
  return out;
}

void ScreenDescriber::noticeCoins(std::vector<std::string>& news) {
  const int coins = SavedState(prefs()).coins();
  // A drop is silent, but coins_ still follows it: after 100 falls to 40, a rise to 70 says "30
  // coins gained, 70 coins now".
  if (coins > coins_)
    news.push_back(std::to_string(static_cast<long long>(coins) - coins_) + " coins gained, " + std::to_string(coins) +
                   " coins now");
  coins_ = coins;
}

}  // namespace ww
