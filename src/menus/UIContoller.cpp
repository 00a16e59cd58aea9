/*
 * Runs the menu screens: it restores the saved state on the first frame and then reacts to button
 * presses by showing and hiding panels. The path to a level goes from a pack button to its list of
 * groups, from a group button to a panel of 5, 10 or 20 level buttons, and from there to the game
 * scene. levelToLoad carries the group's first level between the last two steps. unlockedLevels
 * decides which groups and levels are open, so it must be read from the store before the buttons
 * are set. The click handlers are registered by name in operations().
 */
#include "menus/UIContoller.h"

#include <limits>

#include "levels/LevelCatalogue.h"
#include "menus/ButtonNumber.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/PrefStore.h"
#include "platform/World.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"
#include "state/SavedState.h"

namespace ww {

namespace {
void show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

void setCanvasOrder(World& world, const std::string& objectName, int order) {
  GameObject* holder = world.findAny(objectName);
  if (Canvas* canvas = holder ? holder->get<Canvas>() : nullptr) canvas->order = order;
}

// The entry to show for a stored theme: a number outside the array shows the first theme.
size_t themeEntry(int theme, size_t entries) {
  // With 3 entries, theme 2 gives 2, while 3 and -1 give 0. The sign is checked first because a
  // negative number cast to size_t would become huge.
  return theme >= 0 && static_cast<size_t>(theme) < entries ? static_cast<size_t>(theme) : 0;
}

// The order of the result matters: fillLevelButtons treats a button's index as its offset from the
// group's first level.
std::vector<Handle<Button>> buttonsUnder(const Handle<GameObject>& holder) {
  std::vector<Handle<Button>> out;
  if (GameObject* h = holder.get())
    for (Button* button : h->getInChildren<Button>()) out.emplace_back(button);
  return out;
}

// Open buttons are white; locked ones red, with their lock mark shown (the colours tint the art).
void setOpenLook(GameObject& button, bool open) {
  // The enabled flag does more than change the look: levelButtonPanelClick checks it to refuse
  // locked levels.
  if (Button* b = button.get<Button>()) b->setEnabled(open);
  if (Image* image = button.get<Image>()) image->color = open ? Color::white() : Color::red();
  if (GameObject* lock = button.findChild(names::kLock)) lock->setActive(!open);
}
}  // namespace

const Operations& UIContoller::operations() const {
  static const Operations table = Operations::of<UIContoller>()
                                      .add("mainmenuButtonClick", &UIContoller::mainmenuButtonClick)
                                      .add("thememenuButtonClick", &UIContoller::thememenuButtonClick)
                                      .add("panelBackButtons", &UIContoller::panelBackButtons)
                                      .add("shopback", &UIContoller::shopback)
                                      .add("rewardback", &UIContoller::rewardback)
                                      .add("packsButtonClick", &UIContoller::packsButtonClick)
                                      .add("fishPackSubPanelButtonClick", &UIContoller::fishPackSubPanelButtonClick)
                                      .add("ReptilesPackSubPanelButtonClick",
                                           &UIContoller::ReptilesPackSubPanelButtonClick)
                                      .add("BirdPackSubPanelButtonClick", &UIContoller::BirdPackSubPanelButtonClick)
                                      .add("MammalPackSubPanelButtonClick",
                                           &UIContoller::MammalPackSubPanelButtonClick)
                                      .add("levelButtonPanelClick", &UIContoller::levelButtonPanelClick);
  return table;
}

// ---- first frame ------------------------------------------------------------------------------

void UIContoller::onFirstFrame() {
  muteMusicWhenAsked();
  raiseRewardCanvasWhenClaimShown();
  show(Loading, false);
  // The defaults are written before startingFunction so that a first run shows its 60 coins at
  // once. The group buttons come last because they need unlockedLevels.
  writeFirstRunDefaults();
  startingFunction();
  levelUnlockingSystem();
}

void UIContoller::muteMusicWhenAsked() {
  if (!SavedState(prefs()).musicMuted()) return;
  if (SoundPlayer* music = object().get<SoundPlayer>()) music->mute = true;
}

void UIContoller::raiseRewardCanvasWhenClaimShown() {
  if (world().findAny(names::kClaimButton)) setCanvasOrder(world(), names::kRewardCanvas, 1);
}

// kOneTime marks that the defaults are in place; without it each start would reset the coins to
// 60.
void UIContoller::writeFirstRunDefaults() {
  if (keys::kOneTime.read(prefs()) != 0) return;
  keys::kGiftCount.write(prefs(), 4);
  keys::kOneTime.write(prefs(), 1);
  SavedState(prefs()).setCoins(60);
}

void UIContoller::startingFunction() {
  readUnlockedLevels();
  if (Label* coins = coinsText.get()) coins->setText(std::to_string(SavedState(prefs()).coins()));
  buttonSoundSource = buttonSoundHolder ? buttonSoundHolder->get<SoundPlayer>() : nullptr;
  showStoredTheme();
  gatherLevelButtons();
  writeUnlockedPack();
}

void UIContoller::readUnlockedLevels() {
  const int stored = UnlockedlevelPreferences.read(prefs());
  // Level 0 is always playable: a negative count can only come from a damaged store.
  if (stored < 0) log().warning("stored unlock " + std::to_string(stored) + " is below 1; using 1");
  // A stored 0 becomes 1 without a warning. After this write the value read back into
  // unlockedLevels is at least 1.
  if (stored <= 0) UnlockedlevelPreferences.write(prefs(), 1);
  unlockedLevels = UnlockedlevelPreferences.read(prefs());
}

void UIContoller::showStoredTheme() {
  const int theme = ThemePreferences.read(prefs());
  if (theme < 0 || static_cast<size_t>(theme) >= Themes.size())
    log().warning("stored theme " + std::to_string(theme) + " does not exist; showing theme 0");
  // Each array applies the fallback by its own size, so the two may differ in length. The stored
  // number is not rewritten.
  if (!Themes.empty()) show(Themes[themeEntry(theme, Themes.size())], true);
  if (!levelSelectionTheme.empty()) show(levelSelectionTheme[themeEntry(theme, levelSelectionTheme.size())], true);
}

void UIContoller::gatherLevelButtons() {
  levelArray5 = buttonsUnder(LevelButtons5);
  levelArray10 = buttonsUnder(LevelButtons10);
  levelArray20 = buttonsUnder(LevelButtons20);
  // The image arrays run parallel to the button arrays: entry i is the circle group that
  // fillLevelButtons last showed on button i.
  levelArray5Images.resize(levelArray5.size());
  levelArray10Images.resize(levelArray10.size());
  levelArray20Images.resize(levelArray20.size());
}

void UIContoller::writeUnlockedPack() {
  const int u = unlockedLevels;
  if (u >= 255) return;
  // The numbers follow the order of the Pack enum: a count of 19 gives 0, 45 gives 1, 70 gives 2
  // and 170 gives 3.
  const int pack = u <= 19 ? 0 : u <= 69 ? 1 : u <= 169 ? 2 : 3;
  UnlockedPacksPreferences.write(prefs(), pack);
}

// ---- sound, adverts, scene loads --------------------------------------------------------------

void UIContoller::playButtonAudio() {
  if (!SavedState(prefs()).soundOn()) return;
  if (SoundPlayer* click = buttonSoundSource.get()) click->play();
}

void UIContoller::sendToAdverts(const std::string& message) { sendMessage(world().find(names::kAdverts), message); }

void UIContoller::showLoadingAndLoad(const std::string& scene) {
  show(Loading, true);
  world().loadScene(scene);
}

// ---- main menu, themes, back buttons ----------------------------------------------------------

void UIContoller::mainmenuButtonClick(GameObject& button) {
  playButtonAudio();
  const std::string& name = button.name();
  if (name == names::kPlayButton) {
    // The counter is stored before it is read back, so its parity includes this press: from 0, the
    // first press gives 1 and an interstitial, the second gives 2 and a reward advert.
    keys::kPlayAdd.write(prefs(), saturatingAdd(keys::kPlayAdd.read(prefs()), 1));
    const int presses = keys::kPlayAdd.read(prefs());
    sendToAdverts(presses % 2 != 0 ? names::kShowInterstial : names::kShowAdReward);
    showLoadingAndLoad(names::kGamePlay);
  } else if (name == names::kShopButton) {
    show(shopPanel, true);
  } else if (name == names::kLevelsButton) {
    show(levelSelectionPanel, true);
  } else if (name == names::kThemeButton) {
    show(mainmenupanel, false);
    sendToAdverts(names::kShowInterstial);
    show(themePanel, true);
  } else if (name == names::kThemeBackButton) {
    show(themePanel, false);
    show(mainmenupanel, true);
  } else if (name == names::kRewardButton) {
    showLoadingAndLoad(names::kDailyRewardsScene);
  }
}

// The panels switch before the name is read, so a button without a usable number still leads back
// to the main menu, with the theme unchanged. Button "1" selects theme 0.
void UIContoller::thememenuButtonClick(GameObject& button) {
  show(themePanel, false);
  show(mainmenupanel, true);
  playButtonAudio();
  const std::optional<int> number = buttonNumber(button);
  if (number && *number >= 1) themeChanger(*number - 1);
}

void UIContoller::themeChanger(int theme) {
  const auto exists = [theme](const std::vector<Handle<GameObject>>& entries) {
    return theme >= 0 && static_cast<size_t>(theme) < entries.size();
  };
  // Both arrays are checked before anything is hidden; otherwise a theme found in just one of them
  // would leave the other with no entry showing.
  if (!exists(Themes) || !exists(levelSelectionTheme)) {
    log().warning("theme " + std::to_string(theme) + " does not exist; the theme stays");
    return;
  }
  for (auto& entry : Themes) show(entry, false);
  for (auto& entry : levelSelectionTheme) show(entry, false);
  show(Themes[static_cast<size_t>(theme)], true);
  show(levelSelectionTheme[static_cast<size_t>(theme)], true);
  ThemePreferences.write(prefs(), theme);
}

void UIContoller::panelBackButtons(GameObject& button) {
  playButtonAudio();
  const std::string& name = button.name();
  if (name == "shopBack") {
    show(shopPanel, false);
    // mainmenuPanel is a separate member from the mainmenupanel that the theme handlers switch;
    // the names differ only in case.
    show(mainmenuPanel, true);
  } else if (name == "levelselectionback") {
    show(levelSelectionPanel, false);
    show(mainmenuPanel, true);
  } else if (name == "fishback") {
    showPackList(Pack::Fish, false);
  } else if (name == "raptileback") {
    showPackList(Pack::Reptiles, false);
  } else if (name == "birdsback") {
    showPackList(Pack::Birds, false);
  } else if (name == "mammalback") {
    showPackList(Pack::Mammals, false);
  } else if (name == "5buttonsback") {
    closeLevelPanel(0);
  } else if (name == "10buttonsback") {
    closeLevelPanel(1);
  } else if (name == "20buttonsback") {
    closeLevelPanel(2);
  }
}

// Unlike the "shopBack" branch of panelBackButtons, this closes the shop without touching the main
// menu panel.
void UIContoller::shopback() {
  playButtonAudio();
  show(shopPanel, false);
}

void UIContoller::rewardback() { setCanvasOrder(world(), names::kRewardCanvas, 0); }

// ---- packs and groups -------------------------------------------------------------------------

void UIContoller::levelUnlockingSystem() {
  fishUnlockingSystem();
  reptilesUnlockingSystem();
  birdsUnlockingSystem();
  mammalUnlockingSystem();
}

void UIContoller::fishUnlockingSystem() { openGroupButtons(fishesGroupButtons, Pack::Fish); }
void UIContoller::reptilesUnlockingSystem() { openGroupButtons(reptilesGroupButtons, Pack::Reptiles); }
void UIContoller::birdsUnlockingSystem() { openGroupButtons(BirdsGroupButtons, Pack::Birds); }
void UIContoller::mammalUnlockingSystem() { openGroupButtons(MammalGroupButtons, Pack::Mammals); }

// Opens the first groups only; a group button is never closed again.
void UIContoller::openGroupButtons(std::vector<Handle<GameObject>>& groupButtons, Pack pack) {
  // The count comes from fixed thresholds and the buttons from a separate list, so the loop stops
  // at whichever is smaller.
  const size_t open = static_cast<size_t>(LevelPacks::openGroupCount(pack, unlockedLevels));
  for (size_t i = 0; i < open && i < groupButtons.size(); ++i)
    if (GameObject* button = groupButtons[i].get()) setOpenLook(*button, true);
}

void UIContoller::hideMainPanel() { show(packMainPanel, false); }

std::vector<Handle<GameObject>>& UIContoller::groupButtonsOf(Pack pack) {
  switch (pack) {
    case Pack::Fish: return fishesGroupButtons;
    case Pack::Reptiles: return reptilesGroupButtons;
    case Pack::Birds: return BirdsGroupButtons;
    case Pack::Mammals: break;
  }
  return MammalGroupButtons;
}

void UIContoller::showPackList(Pack pack, bool shown) {
  const size_t list = static_cast<size_t>(pack);
  if (list < packsscrollPannels.size()) show(packsscrollPannels[list], shown);
  // Hiding a list means going back, so the pack panel returns with it. Showing a list does not
  // hide the pack panel; packsButtonClick does that first.
  if (!shown) show(packMainPanel, true);
}

void UIContoller::packsButtonClick(GameObject& button) {
  playButtonAudio();
  const std::string& name = button.name();
  Pack pack;
  if (name == "fish")
    pack = Pack::Fish;
  else if (name == "raptile")
    pack = Pack::Reptiles;
  else if (name == "bird")
    pack = Pack::Birds;
  else if (name == "mammal")
    pack = Pack::Mammals;
  else
    return;  // no pack of that name: the pack panel stays, so the player is never left on an empty screen
  hideMainPanel();
  openGroupButtons(groupButtonsOf(pack), pack);
  showPackList(pack, true);
}

void UIContoller::fishPackSubPanelButtonClick(GameObject& button) { groupButtonClick(button, Pack::Fish); }
void UIContoller::ReptilesPackSubPanelButtonClick(GameObject& button) { groupButtonClick(button, Pack::Reptiles); }
void UIContoller::BirdPackSubPanelButtonClick(GameObject& button) { groupButtonClick(button, Pack::Birds); }
void UIContoller::MammalPackSubPanelButtonClick(GameObject& button) { groupButtonClick(button, Pack::Mammals); }

void UIContoller::groupButtonClick(GameObject& button, Pack pack) {
  const std::optional<int> group = buttonNumber(button);
  if (!group || *group < 0 || *group >= LevelPacks::groupCount(pack)) {
    // Not one of the pack's groups: nothing to open, and the pack list stays where it is.
    playButtonAudio();
    return;
  }
  hideMainPanel();
  playButtonAudio();
  const int panel = LevelPacks::groupPanel(pack, *group);
  const size_t list = static_cast<size_t>(pack);
  // showPackList(pack, false) would not do here, since it also brings back the pack panel that
  // hideMainPanel has just hidden.
  if (list < packsscrollPannels.size()) show(packsscrollPannels[list], false);
  if (static_cast<size_t>(panel) < level51020Panels.size()) {
    show(level51020Panels[static_cast<size_t>(panel)], true);
    GameObject* title = level51020Panels[static_cast<size_t>(panel)]->findChild(names::kTitle);
    if (Label* label = title ? title->get<Label>() : nullptr)
      label->setText(LevelPacks::groupTitle(pack, *group));
  }
  const int first = LevelPacks::groupFirstLevel(pack, *group);
  // For now this is the 0-based first level of the group; levelButtonPanelClick adds the pressed
  // button's number to it.
  levelToLoad = first;
  fillLevelButtons(panel, pack, first);
}

void UIContoller::fillLevelButtons(int panel, Pack pack, int firstLevel) {
  std::vector<Handle<Button>>& buttons = levelButtons(panel);
  std::vector<Handle<GameObject>>& images = levelImages(panel);
  if (images.size() < buttons.size()) images.resize(buttons.size());
  const std::string circleGroup = LevelPacks::circleGroupName(pack);
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button* button = buttons[i].get();
    if (!button) continue;
    const int level = firstLevel + static_cast<int>(i);
    // With firstLevel 30 and 33 levels unlocked, the first three buttons are levels 30 to 32 and
    // open; the fourth is level 33 and locked.
    setOpenLook(button->object(), level < unlockedLevels);
    GameObject* holder = button->object().findChild(names::kCircleHolder);
    GameObject* circles = holder ? holder->findChild(circleGroup) : nullptr;
    if (!circles) continue;
    circles->setActive(true);
    // Remembered so that closeLevelPanel can hide it. Packs share panels: the 20-button panel
    // shows Image5 for Birds and Image6 for Mammals, and a group left active would still be there
    // beside the next pack's letters.
    images[i] = circles;
    const std::string word = fetchingLevelCirclesTextData(level);
    const auto labels = circles->getInChildren<Label>();
    // Labels past the end of the word are emptied so that no letter from an earlier level remains.
    for (size_t t = 0; t < labels.size(); ++t) labels[t]->setText(t < word.size() ? word.substr(t, 1) : "");
  }
}

// Goes back to the pack panel, not to the group list from which the level panel was opened.
void UIContoller::closeLevelPanel(int panel) {
  if (static_cast<size_t>(panel) < level51020Panels.size()) show(level51020Panels[static_cast<size_t>(panel)], false);
  show(packMainPanel, true);
  for (auto& circles : levelImages(panel)) show(circles, false);
}

// 0 means the 5-button panel, 1 the 10-button one and any other value the 20-button one.
// levelImages must keep the same mapping, because both results are indexed together.
std::vector<Handle<Button>>& UIContoller::levelButtons(int panel) {
  return panel == 0 ? levelArray5 : panel == 1 ? levelArray10 : levelArray20;
}

std::vector<Handle<GameObject>>& UIContoller::levelImages(int panel) {
  return panel == 0 ? levelArray5Images : panel == 1 ? levelArray10Images : levelArray20Images;
}

// ---- level buttons ----------------------------------------------------------------------------

void UIContoller::levelButtonPanelClick(GameObject& button) {
  playButtonAudio();
  const std::optional<int> position = buttonNumber(button);
  const Button* pressed = button.get<Button>();
  // levelToLoad is the group's 0-based first level and the buttons count from 1, so the sum is a
  // level number counted from 1: start 30 and button "3" give 33. It is computed in long long
  // because a name may hold a number near the int limit, which would overflow an int sum.
  const long long chosen = static_cast<long long>(levelToLoad) + position.value_or(0);
  // Locked buttons are disabled; anything that is not a level of the game stays on the menu.
  if (!position || (pressed && !pressed->enabled()) || chosen < 1 || chosen > LevelCatalogue::kLevelCount) {
    log().warning("level button " + button.name() + " does not start a level");
    return;
  }
  show(Loading, true);
  levelToLoad = static_cast<int>(chosen);
  LastLoadedLevelPreferences.write(prefs(), levelToLoad);
  // The two keys count differently: for level number 33, LastLoadedLevelPreferences gets 33 and
  // kLevel gets the 0-based 32. Both are written before the scene load is requested.
  keys::kLevel.write(prefs(), levelToLoad - 1);
  world().loadScene(names::kGamePlay);
}

std::string UIContoller::fetchingLevelCirclesTextData(int level) {
  // A number outside the catalogue leaves the member untouched, so the result is then the word
  // from the previous call.
  if (const LevelRecord* record = LevelCatalogue::record(level)) levelTextCircleDataString = record->circleText;
  return levelTextCircleDataString;
}

}  // namespace ww
