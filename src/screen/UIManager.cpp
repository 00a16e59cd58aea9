/*
 * The game screen's buttons arrive here as named operations, which play an effect, switch dialogs,
 * change the stored settings or load another scene. The store is the shared state: level, unlock,
 * sound and counters are read from it when needed, so a change counts from the next read. Creation
 * dresses the screen, and the first frame brings icons and numbers in line with the store. Two
 * chains of delayed calls run beside this: Completesound, nextbtnfunc, passadscall after a level,
 * and GiveCoins, coinwait, giftoff for the gift.
 */
#include "screen/UIManager.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Messages.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "play/LevelHandler.h"
#include "screen/LevelCaptions.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"
#include "state/SavedState.h"

namespace ww {

const Operations& UIManager::operations() const {
  // Buttons are bound to an operation by its string, so the strings must stay as the bindings
  // spell them, whatever the methods are called.
  static const Operations table = Operations::of<UIManager>()
                                      .add("ClickSound", &UIManager::ClickSound)
                                      .add("clickbtnsound", &UIManager::clickbtnsound)
                                      .add("ButtonClickSound", &UIManager::ButtonClickSound)
                                      .add("Errorsound", &UIManager::Errorsound)
                                      .add("ClearSound", &UIManager::ClearSound)
                                      .add("shufflesounds", &UIManager::shufflesounds)
                                      .add("hintsound", &UIManager::hintsound)
                                      .add("alreadysou", &UIManager::alreadysou)
                                      .add("Completesound", &UIManager::Completesound)
                                      .add("shopbutton", &UIManager::shopbutton)
                                      .add("shopback", &UIManager::shopback)
                                      .add("pausebtn", &UIManager::pausebtn)
                                      .add("Resume", &UIManager::Resume)
                                      .add("MainMenu", &UIManager::MainMenu)
                                      .add("NextBtn", &UIManager::NextBtn)
                                      .add("soundON", &UIManager::soundON)
                                      .add("soundOFF", &UIManager::soundOFF)
                                      .add("MusicON", &UIManager::MusicON)
                                      .add("MusicOFf", &UIManager::MusicOFf)
                                      .add("rateusbtn", &UIManager::rateusbtn)
                                      .add("rateusbtnClose", &UIManager::rateusbtnClose)
                                      .add("GiveCoins", &UIManager::GiveCoins);
  return table;
}

// ---- helpers ---------------------------------------------------------------------------------

void UIManager::playEffect(const SoundClip& clip) {
  // The setting is asked at each effect, so switching sound needs no message to the player.
  if (!SavedState(prefs()).soundOn()) return;
  SoundPlayer* player = audioSource.get();
  if (!player) return;
  // Every effect goes through this one player, so its clip has to be set before each play.
  player->clip = clip;
  player->play();
}

void UIManager::show(const Handle<GameObject>& target, bool shown) {
  // A handle with no object is passed over, so a screen may lack any of these parts.
  if (GameObject* o = target.get()) o->setActive(shown);
}

SoundPlayer* UIManager::music() const {
  // The music has its own player on the main camera, apart from audioSource; muting it leaves the
  // effects alone.
  GameObject* camera = world().find(names::kMainCamera);
  return camera ? camera->get<SoundPlayer>() : nullptr;
}

LevelHandler* UIManager::levelHandler() const {
  GameObject* camera = world().find(names::kMainCamera);
  return camera ? camera->get<LevelHandler>() : nullptr;
}

void UIManager::setNextButtonEnabled(bool enabled) {
  if (GameObject* next = nextbtnani.get())
    if (auto* button = next->get<Button>()) button->setEnabled(enabled);
}

// ---- effect sounds ---------------------------------------------------------------------------

void UIManager::ClickSound() { playEffect(Click); }
void UIManager::clickbtnsound() { playEffect(ClickBTN); }
void UIManager::ButtonClickSound() { playEffect(clicksounds); }
void UIManager::Errorsound() { playEffect(ERROR); }
void UIManager::ClearSound() { playEffect(CLEAR); }
void UIManager::shufflesounds() { playEffect(shufflesound); }
void UIManager::hintsound() { playEffect(hint); }
void UIManager::alreadysou() { playEffect(alreadysound); }

// ---- start -----------------------------------------------------------------------------------

void UIManager::onCreate() {
  // A link set before creation is kept; the settings only fill an empty one.
  if (storePageLink.empty()) storePageLink = settings().storePageLink;
  themeno();
}

// Dresses the screen in the chosen theme and writes the level's sub-pack caption. A stored theme
// outside the arrays shows theme 0.
void UIManager::themeno() {
  auto showTheme = [](const std::vector<Handle<GameObject>>& list, int chosen) {
    if (list.empty()) return;
    // In a list of three, a stored 2 picks the last entry, while 3 or -1 picks entry 0. The entry
    // is only switched on; the others are left as they are.
    const size_t index = chosen >= 0 && static_cast<size_t>(chosen) < list.size() ? static_cast<size_t>(chosen) : 0;
    if (GameObject* o = list[index].get()) o->setActive(true);
  };
  showTheme(Theme, keys::kThemePrefs.read(prefs()));
  showTheme(theme2, keys::kThemePrefs.read(prefs()));
  unlockedLevels = keys::kLevel.read(prefs());
  // Level 42 gives index 6, the word NASTURTIUM and the number 3.
  UnlockedFishLevel = subPackIndex(unlockedLevels);
  if (Label* word = theme.get()) word->setText(subPacks()[static_cast<size_t>(UnlockedFishLevel)].word);
  if (Label* number = levelnos.get()) number->setText(std::to_string(captionNumber(unlockedLevels)));
}

void UIManager::onFirstFrame() {
  // The mute is set on the player as well as the icons, because the player does not read the store
  // through this class.
  if (SavedState(prefs()).musicMuted()) {
    if (SoundPlayer* player = music()) player->mute = true;
    show(musiconn, false);
    show(musicofff, true);
  }
  // A stored 1 is the state in which soundofff shows, the same value that soundON writes.
  if (keys::kSound.read(prefs()) == 1) {
    show(soundonn, false);
    show(soundofff, true);
  }
  // Stored levels count from 0, so level 0 is shown as 1.
  if (Label* label = levelno.get()) label->setText(std::to_string(saturatingAdd(keys::kLevel.read(prefs()), 1)));
  showCoins(SavedState(prefs()).coins());
}

// Leaving the game screen never leaves a paused clock behind for the menus and reward clocks.
void UIManager::onDestroy() { world().setTimeScale(1); }

// ---- buttons ---------------------------------------------------------------------------------

void UIManager::openShop() { show(Shop, true); }

bool UIManager::pauseDialogShown() const {
  const GameObject* dialog = PauseDialog.get();
  // A dialog under a hidden parent does not count as shown.
  return dialog && dialog->activeInHierarchy();
}

void UIManager::showCoins(int coins) {
  if (Label* label = Coins.get()) label->setText(std::to_string(coins));
}

void UIManager::shopbutton() {
  ButtonClickSound();
  show(Shop, true);
}

void UIManager::shopback() {
  ButtonClickSound();
  show(Shop, false);
}

void UIManager::pausebtn() {
  sendMessage(world().find(names::kAdverts), names::kShowVideo);
  clickbtnsound();
  show(PauseDialog, true);
  // Game time stands still until Resume, MainMenu or onDestroy sets the scale back to 1.
  world().setTimeScale(0);
}

void UIManager::Resume() {
  clickbtnsound();
  show(PauseDialog, false);
  world().setTimeScale(1);
}

void UIManager::MainMenu() {
  clickbtnsound();
  show(Loading, true);
  // The clock is restored before the load is asked for, so leaving from the pause dialog does not
  // carry a stopped clock along.
  world().setTimeScale(1);
  world().loadScene(names::kLevelSelection);
}

// The next level; the last one wraps to the first, and so does a level outside the catalogue.
void UIManager::NextBtn() {
  ButtonClickSound();
  int next = saturatingAdd(keys::kLevel.read(prefs()), 1);
  keys::kLevel.write(prefs(), next);
  // The wrap is decided on the value read back from the store: after kLastLevel the store briefly
  // holds kLastLevel + 1, then 0. The scene is loaded after that, so it starts from the corrected
  // level.
  next = keys::kLevel.read(prefs());
  if (next > kLastLevel || next < 0) keys::kLevel.write(prefs(), 0);
  world().loadScene(names::kGamePlay);
}

void UIManager::soundON() {
  // Despite the name, this stores 1 and brings up soundofff; soundOFF is its reverse.
  keys::kSound.write(prefs(), 1);
  show(soundonn, false);
  show(soundofff, true);
}

void UIManager::soundOFF() {
  clickbtnsound();
  keys::kSound.write(prefs(), 0);
  show(soundofff, false);
  show(soundonn, true);
}

void UIManager::MusicON() {
  // Also reversed: this mutes the music, and MusicOFf lets it play again.
  keys::kMusic.write(prefs(), 1);
  if (SoundPlayer* player = music()) player->mute = true;
  show(musiconn, false);
  show(musicofff, true);
}

void UIManager::MusicOFf() {
  keys::kMusic.write(prefs(), 0);
  if (SoundPlayer* player = music()) player->mute = false;
  clickbtnsound();
  show(musicofff, false);
  show(musiconn, true);
}

void UIManager::rateusbtn() {
  // The dialog is closed first, so it is gone when the player returns from the store page.
  show(RateUSDialog, false);
  links().open(storePageLink);
}

void UIManager::rateusbtnClose() { show(RateUSDialog, false); }

// ---- level complete --------------------------------------------------------------------------

void UIManager::Completesound() {
  // More than a sound: this records the unlock, starts the chain that brings up the next button
  // and counts towards the rating dialog.
  const int level = keys::kLevel.read(prefs());
  // The unlock value counts from 1 and the level from 0. With 5 unlocked, finishing level 4 passes
  // the test 4 >= 4 and writes 6, while replaying level 2 changes nothing. The comparison is made
  // in long long so that unlock - 1 cannot overflow for the smallest int.
  const int unlock = keys::kUnlock.read(prefs());
  // Only a level of the catalogue can unlock the next one.
  if (level >= 0 && level <= kLastLevel && static_cast<long long>(level) >= static_cast<long long>(unlock) - 1)
    keys::kUnlock.write(prefs(), level + 2);
  callLater(&UIManager::nextbtnfunc, kNextButtonDelay);
  // The flag is set as the dialog is shown, not when it is answered, so closing it also ends the
  // counting for this store.
  if (keys::kRateFinish.read(prefs()) == 0) {
    const int count = saturatingAdd(keys::kRateCounter.read(prefs()), 1);
    keys::kRateCounter.write(prefs(), count);
    if (count == kCompletionsBeforeRating) {
      keys::kRateFinish.write(prefs(), 1);
      show(RateUSDialog, true);
      keys::kRateCounter.write(prefs(), 0);
    }
  }
  playEffect(LevelCompletesound);
}

void UIManager::nextbtnfunc() {
  // The button is disabled before it appears, so it can be seen but not pressed until passadscall
  // enables it.
  setNextButtonEnabled(false);
  show(nextbtnani, true);
  callLater(&UIManager::passadscall, kAdvertDelay);
}

void UIManager::passadscall() {
  // From kAdvertFreeLevels on, each completion sends the message. Below it, completions are
  // counted and only the one that reaches kCompletionsPerAdvert sends it and starts again from 0;
  // were that 3, the third, sixth and ninth would.
  if (keys::kLevel.read(prefs()) >= kAdvertFreeLevels) {
    sendMessage(world().find(names::kAdverts), names::kShowAdReward);
  } else {
    const int count = saturatingAdd(keys::kAdsCounter.read(prefs()), 1);
    keys::kAdsCounter.write(prefs(), count);
    if (count == kCompletionsPerAdvert) {
      sendMessage(world().find(names::kAdverts), names::kShowAdReward);
      keys::kAdsCounter.write(prefs(), 0);
    }
  }
  // Both branches end here, so the player can go on whether or not a message was sent.
  setNextButtonEnabled(true);
}

// ---- the gift button -------------------------------------------------------------------------

void UIManager::GiveCoins() {
  // The button goes first, so a second press cannot give coins again while the delayed steps run.
  if (GameObject* gift = world().find(names::kGiftButton))
    if (auto* button = gift->get<Button>()) button->setEnabled(false);
  if (GameObject* coins = world().find(names::kGiftCoins))
    if (auto* animator = coins->get<Animator>()) animator->setEnabled(true);
  // The coins are stored at once, while the label waits for coinwait; leaving the screen in
  // between does not lose them.
  SavedState(prefs()).addCoins(random().range(20, 40));
  callLater(&UIManager::coinwait, kCoinWait);
}

void UIManager::coinwait() {
  // The handler is looked up again after the delay instead of being kept from GiveCoins, and
  // without one the chain still runs on to giftoff.
  if (LevelHandler* level = levelHandler()) {
    // This is the level handler's own coin label, not the one showCoins writes. Reading the store
    // here shows the total as it now stands.
    if (Label* label = level->Coins.get()) label->setText(std::to_string(SavedState(prefs()).coins()));
    level->completDilog();
  }
  callLater(&UIManager::giftoff, kGiftOff);
}

void UIManager::giftoff() {
  if (LevelHandler* level = levelHandler()) show(level->Gift, false);
}

}  // namespace ww
