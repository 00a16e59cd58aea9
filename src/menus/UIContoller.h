#pragma once
// The controller of the "levelSelection" scene: first-run defaults, the main menu, themes, the
// shop and reward buttons, the packs, their groups and the level buttons.
//
//   auto& ui = world.create("UIController").add<UIContoller>();
//   ui.mainmenuPanel = &mainMenu;                       // the scene fills the fields
//   playButton.get<Button>()->bind(ui, "mainmenuButtonClick");
//
// Every button passes itself to the bound operation, which decides by the button's name.
#include <optional>
#include <string>
#include <vector>

#include "menus/LevelPacks.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Label.h"
#include "platform/SoundPlayer.h"
#include "state/PrefKeys.h"

namespace ww {

class UIContoller : public Behaviour {
 public:
  static constexpr const keys::IntKey& ThemePreferences = keys::kThemePrefs;
  static constexpr const keys::IntKey& coinsPreferences = keys::kCoins;  // reached through SavedState
  static constexpr const keys::IntKey& UnlockedlevelPreferences = keys::kUnlock;
  static constexpr const keys::IntKey& UnlockedPacksPreferences = keys::kUnlockedPacks;
  static constexpr const keys::IntKey& LastLoadedLevelPreferences = keys::kLastLoadedLevel;

  // Filled by the scene.
  Handle<GameObject> Loading;
  Handle<GameObject> mainmenuPanel;  // shown again by "shopBack" and "levelselectionback"
  Handle<GameObject> mainmenupanel;  // hidden by "theme", shown again by the theme buttons
  Handle<GameObject> themePanel;
  Handle<GameObject> shopPanel;
  Handle<GameObject> levelSelectionPanel;
  Handle<Label> coinsText;
  Handle<GameObject> buttonSoundHolder;
  std::vector<Handle<GameObject>> Themes;
  std::vector<Handle<GameObject>> levelSelectionTheme;

  Handle<GameObject> packMainPanel;
  std::vector<Handle<GameObject>> packsscrollPannels;  // fish, reptiles, birds, mammals
  std::vector<Handle<GameObject>> fishesGroupButtons;
  std::vector<Handle<GameObject>> reptilesGroupButtons;
  std::vector<Handle<GameObject>> BirdsGroupButtons;
  std::vector<Handle<GameObject>> MammalGroupButtons;
  std::vector<Handle<GameObject>> level51020Panels;  // the 5-, 10- and 20-button panels
  Handle<GameObject> LevelButtons5;
  Handle<GameObject> LevelButtons10;
  Handle<GameObject> LevelButtons20;

  // Set up on the first frame.
  Handle<SoundPlayer> buttonSoundSource;
  int unlockedLevels = 0;
  std::vector<Handle<Button>> levelArray5, levelArray10, levelArray20;
  // The circle group shown on each level button of a panel, so a back button can hide them.
  std::vector<Handle<GameObject>> levelArray5Images, levelArray10Images, levelArray20Images;
  int levelToLoad = 0;
  std::string levelTextCircleDataString;

  // Buttons.
  void mainmenuButtonClick(GameObject& button);
  void thememenuButtonClick(GameObject& button);
  void panelBackButtons(GameObject& button);
  void shopback();
  void rewardback();
  void packsButtonClick(GameObject& button);
  void fishPackSubPanelButtonClick(GameObject& button);
  void ReptilesPackSubPanelButtonClick(GameObject& button);
  void BirdPackSubPanelButtonClick(GameObject& button);
  void MammalPackSubPanelButtonClick(GameObject& button);
  void levelButtonPanelClick(GameObject& button);

  void themeChanger(int theme);
  // The display word of a level; outside 0..249 the word given last.
  std::string fetchingLevelCirclesTextData(int level);

  void startingFunction();
  void playButtonAudio();
  void levelUnlockingSystem();
  void fishUnlockingSystem();
  void reptilesUnlockingSystem();
  void birdsUnlockingSystem();
  void mammalUnlockingSystem();
  void hideMainPanel();

  void onFirstFrame() override;
  const Operations& operations() const override;

 private:
  void muteMusicWhenAsked();
  void raiseRewardCanvasWhenClaimShown();
  void writeFirstRunDefaults();
  void readUnlockedLevels();
  void showStoredTheme();
  void gatherLevelButtons();
  void writeUnlockedPack();
  void sendToAdverts(const std::string& message);
  void showLoadingAndLoad(const std::string& scene);

  void openGroupButtons(std::vector<Handle<GameObject>>& groupButtons, Pack pack);
  void groupButtonClick(GameObject& button, Pack pack);
  void fillLevelButtons(int panel, Pack pack, int firstLevel);
  void closeLevelPanel(int panel);
  std::vector<Handle<Button>>& levelButtons(int panel);
  std::vector<Handle<GameObject>>& levelImages(int panel);
  std::vector<Handle<GameObject>>& groupButtonsOf(Pack pack);
  void showPackList(Pack pack, bool shown);
};

}  // namespace ww
