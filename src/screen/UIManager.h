#pragma once
// The game screen's controller on "Canvas" (tag "UIManger"): every effect sound of level play,
// the coin and level labels, pause, sound and music toggles, shop, next level, the level-complete
// sequence (unlock, rate-us, advert cadence), the gift button and the theme and caption of the level.
//
// The scene builder fills every field except the two integers.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Label.h"
#include "platform/SoundPlayer.h"
#include "play/GameScreen.h"

namespace ww {

class UIManager : public Behaviour, public GameScreen {
 public:
  static constexpr double kNextButtonDelay = 0.5;
  static constexpr double kAdvertDelay = 0.5;
  static constexpr double kCoinWait = 0.6;
  static constexpr double kGiftOff = 0.7;
  static constexpr int kLastLevel = 249;
  static constexpr int kAdvertFreeLevels = 20;
  static constexpr int kCompletionsPerAdvert = 3;
  static constexpr int kCompletionsBeforeRating = 3;

  Handle<SoundPlayer> audioSource;
  SoundClip Click, ClickBTN, clicksounds, ERROR, CLEAR, LevelCompletesound, shufflesound, hint, alreadysound;
  Handle<Label> Coins;
  Handle<Label> levelno;
  Handle<GameObject> PauseDialog;
  Handle<GameObject> soundonn, soundofff, musiconn, musicofff;
  Handle<GameObject> Loading;
  Handle<GameObject> Shop;
  Handle<GameObject> RateUSDialog;
  Handle<Label> theme;
  Handle<Label> levelnos;
  int unlockedLevels = 0;
  int UnlockedFishLevel = 0;
  std::vector<Handle<GameObject>> Theme;
  std::vector<Handle<GameObject>> theme2;
  Handle<GameObject> nextbtnani;
  std::string storePageLink;

  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

  // Effect sounds, each only while "sound" reads 0.
  void ClickSound() override;
  void clickbtnsound();
  void ButtonClickSound();
  void Errorsound() override;
  void ClearSound() override;
  void shufflesounds() override;
  void hintsound() override;
  void alreadysou();

  void Completesound() override;
  void shopbutton();
  void shopback();
  void pausebtn();
  void Resume();
  void MainMenu();
  void NextBtn();
  void soundON();
  void soundOFF();
  void MusicON();
  void MusicOFf();
  void rateusbtn();
  void rateusbtnClose();
  void GiveCoins();
  const Operations& operations() const override;

  // What level play asks of the screen (GameScreen).
  void openShop() override;
  bool pauseDialogShown() const override;
  void showCoins(int coins) override;

 private:
  void themeno();
  void nextbtnfunc();
  void passadscall();
  void coinwait();
  void giftoff();

  void playEffect(const SoundClip& clip);
  void show(const Handle<GameObject>& target, bool shown);
  SoundPlayer* music() const;
  class LevelHandler* levelHandler() const;
  void setNextButtonEnabled(bool enabled);
};

}  // namespace ww
