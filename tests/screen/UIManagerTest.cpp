// The game screen's controller through the real scene: completion sequence, next level, advert
// cadence, rate-us, gift button, sound and music, pause and the time scale.
#include <gtest/gtest.h>

#include <climits>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/SoundPlayer.h"
#include "play/CameraShake.h"
#include "play/LevelHandler.h"
#include "screen/UIManager.h"
#include "support/GameHarness.h"
#include "support/MessageRecorder.h"

namespace ww::test {
namespace {

// The parameterized suites below derive from this fixture to add their parameter. GoogleTest
// builds a new fixture, and with it a new harness, for each test and each parameter, so no stored
// value or played clip carries over. Inside one test, game.restart loads the screen again on the
// same store.
class GameScreen : public ::testing::Test {
 protected:
  // The keys are stored before the scene starts, so its first frame already shows them. Tests that
  // need coins, sound or counters set them before this call as well. A different unlock has to be
  // passed as the argument, because one stored earlier is overwritten here.
  void startLevel(int level, int unlock = 1) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", 4);
    game.store.setInt("unlock", unlock);
    game.start("GamePlay");
  }
  // Level 0 solved by dragging, then the dialog and the next button's whole sequence.
  void solveLevelZero() {
    // OR, OF and FOR are the whole of level 0, so the third drag completes it.
    game.drag("OR");
    game.drag("OF");
    game.drag("FOR");
    // The dialog is up 1.5 s after the last word. The next button appears half a second later and
    // works after another half, so on return it can be tapped.
    game.waitSeconds(1.5 + 1.0);
  }
  // Calls the completion by name on the camera's handler instead of dragging words, so it serves a
  // level whatever its words are, and even a stored number that is no level. There is no wait for
  // the dialog here, just the second the next button needs.
  void completeByTheDelayedCall() {
    game.object("Main Camera").get<LevelHandler>()->invoke("completDilog");
    game.waitSeconds(1.0);
  }
  GameHarness game;
};

// The stored level counts from 0 and the label from 1, so 42 reads 43.
TEST_F(GameScreen, TheFirstFrameShowsLevelNumberCoinsAndCaption) {
  game.store.setInt("Coins", 75);
  startLevel(42);
  EXPECT_EQ(game.text("LevelNumber"), "43");
  EXPECT_EQ(game.text("CoinsText"), "75");
  EXPECT_EQ(game.text("PackName"), "NASTURTIUM");
  EXPECT_EQ(game.text("PackLevel"), "3");
}

// Follows the sequence in steps: dialog at 1.5 s, button visible but disabled at 2.0 s, enabled at
// 2.5 s. The disabled half second is checked separately because a visible button could otherwise
// pass for a working one.
TEST_F(GameScreen, TheNextButtonShowsHalfASecondAfterTheDialogAndWorksHalfASecondLater) {
  startLevel(0);
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
  game.waitSeconds(1.5);
  EXPECT_TRUE(game.active("CompleteDialog"));
  EXPECT_FALSE(game.active("NextButton"));
  game.waitSeconds(0.5);
  EXPECT_TRUE(game.active("NextButton"));
  EXPECT_FALSE(game.object("NextButton").get<Button>()->enabled());
  game.waitSeconds(0.5);
  EXPECT_TRUE(game.object("NextButton").get<Button>()->enabled());
  game.tap("NextButton");
  EXPECT_EQ(game.store.getInt("level"), 1);
  EXPECT_EQ(game.audio.effects().back(), "clicksounds");
  // The tap itself stores the new level, while the scene changes on the following frame. The
  // scene's name is the same before and after, so it is the label turning to 2 that proves the
  // reload.
  game.frames(1);
  EXPECT_EQ(game.world().sceneName(), "GamePlay");
  EXPECT_EQ(game.text("LevelNumber"), "2");
}

// The stored level, counted from 0, the unlock value before its completion and the one expected
// after.
struct UnlockCase {
  int level, unlock, expected;
};

class UnlockRule : public GameScreen, public ::testing::WithParamInterface<UnlockCase> {};

// Completion raises unlock to level + 2 when it is lower and never lowers it. The delayed call
// stands in for dragging, since two of the cases have no level to play.
TEST_P(UnlockRule, FinishingTheHighestUnlockedLevelOpensTheNext) {
  const UnlockCase& c = GetParam();
  startLevel(c.level, c.unlock);
  completeByTheDelayedCall();
  EXPECT_EQ(game.store.getInt("unlock"), c.expected) << "level " << c.level << " unlock " << c.unlock;
}

// Level 40 with unlock 5 gives 42, while level 3 would give 5 and so leaves 10 alone. The last
// level, 249, gives 251, and doing it again keeps 251. INT_MIN is simply a very low value and is
// raised to 2. Levels 250 and -7 do not exist, so their unlock stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockRule,
                         ::testing::Values(UnlockCase{0, 1, 2}, UnlockCase{3, 10, 10}, UnlockCase{40, 5, 42},
                                           UnlockCase{249, 250, 251}, UnlockCase{249, 251, 251},
                                           UnlockCase{0, INT_MIN, 2},
                                           UnlockCase{250, 1, 1} /* no such level: nothing opens */,
                                           UnlockCase{-7, 1, 1}));

TEST_F(GameScreen, CompletingLevelZeroByDraggingUnlocksLevelOneOnlyOnce) {
  startLevel(0);
  solveLevelZero();
  EXPECT_EQ(game.store.getInt("unlock"), 2);
  // The store outlives the restart and the next button was not pressed, so level 0 is played
  // again, this time with unlock already at 2.
  game.restart("GamePlay");
  solveLevelZero();
  EXPECT_EQ(game.store.getInt("unlock"), 2);
}

// The stored level before the next button and the one expected after it.
struct NextCase {
  int level, stored;
};

class NextLevel : public GameScreen, public ::testing::WithParamInterface<NextCase> {};

// The button's operation is called by name, so the level need not be completed first and numbers
// outside the catalogue can be tried.
TEST_P(NextLevel, StoresTheFollowingLevelAndReloads) {
  startLevel(GetParam().level);
  game.object("Canvas").get<UIManager>()->invoke("NextBtn");
  // Both scenes are GamePlay, so the frame count has to show the reload: without one, two more
  // frames would leave it at 2 or above.
  game.frames(2);
  EXPECT_EQ(game.store.getInt("level"), GetParam().stored) << GetParam().level;
  EXPECT_EQ(game.world().framesInScene(), 1) << "GamePlay was loaded again";
}

// 249 is the last level and wraps to 0. A stored value that is no level goes to 0 as well: INT_MAX
// is not incremented, which would overflow, and -5 does not become -4.
INSTANTIATE_TEST_SUITE_P(Cases, NextLevel,
                         ::testing::Values(NextCase{10, 11}, NextCase{248, 249}, NextCase{249, 0}, NextCase{250, 0},
                                           NextCase{INT_MAX, 0}, NextCase{-5, 0}));

TEST_F(GameScreen, EveryThirdCompletionOfTheFirstTwentyLevelsAsksForAnAdvertAcrossARestart) {
  // Made before the first start and kept through the restarts, so its count spans the three
  // completions.
  MessageRecorder adverts(game);
  startLevel(0);
  solveLevelZero();
  game.restart("GamePlay");
  solveLevelZero();
  EXPECT_EQ(adverts.count("GameObjectAds", "ShowAdReward"), 0);
  // The counter lives in the store and therefore survives the restart. Completions one and two
  // bring it to 1 and 2; the third sends the request and sets it back to 0.
  EXPECT_EQ(game.store.getInt("adscounter"), 2);
  game.restart("GamePlay");
  solveLevelZero();
  EXPECT_EQ(adverts.count("GameObjectAds", "ShowAdReward"), 1);
  EXPECT_EQ(game.store.getInt("adscounter"), 0);
  // The request does not hold up the next button, which is enabled on its usual schedule.
  EXPECT_TRUE(game.object("NextButton").get<Button>()->enabled());
}

TEST_F(GameScreen, FromLevelTwentyOnEveryCompletionAsksAndTheCounterRests) {
  MessageRecorder adverts(game);
  // Under the rule for the early levels, a counter of 2 would make the next completion ask and
  // fall to 0. At level 20 both completions ask and the 2 stays, which shows that the counter is
  // neither read nor written there.
  game.store.setInt("adscounter", 2);
  startLevel(20, 21);
  completeByTheDelayedCall();
  completeByTheDelayedCall();
  EXPECT_EQ(adverts.count("GameObjectAds", "ShowAdReward"), 2);
  EXPECT_EQ(game.store.getInt("adscounter"), 2);
}

// Six completions are run so that a second round of three would bring the dialog back if
// ratefinish did not prevent it.
TEST_F(GameScreen, RateUsComesOnTheThirdCompletionOnly) {
  startLevel(0);
  for (int completion = 1; completion <= 6; ++completion) {
    if (completion > 1) game.restart("GamePlay");
    solveLevelZero();
    EXPECT_EQ(game.active("RateUSDialog"), completion == 3) << "completion " << completion;
  }
  EXPECT_EQ(game.store.getInt("ratefinish"), 1);
  EXPECT_EQ(game.store.getInt("ratecounter"), 0);
}

TEST_F(GameScreen, RateUsOpensTheStorePageOrJustCloses) {
  // Two completions are already counted, so the single one below is the third and opens the
  // dialog.
  game.store.setInt("ratecounter", 2);
  startLevel(0);
  solveLevelZero();
  ASSERT_TRUE(game.active("RateUSDialog"));
  game.tap("RateButton");
  EXPECT_FALSE(game.active("RateUSDialog"));
  EXPECT_EQ(game.links.opened(), std::vector<std::string>{game.settings.storePageLink});
  // The dialog is shown by hand because one completion brings it up once. Closing it must add no
  // link, so the list still holds the one from the rate button.
  game.object("RateUSDialog").setActive(true);
  game.tap("RateCloseButton");
  EXPECT_FALSE(game.active("RateUSDialog"));
  EXPECT_EQ(game.links.opened().size(), 1u);
}

// The gift is 20 to 39 coins, hence 120 to 139 from 100. The store has the new sum right after the
// tap; the label and the repeated completion are checked 0.6 s later.
TEST_F(GameScreen, TheGiftButtonPaysOnceAndRunsTheCompletionAgain) {
  game.store.setInt("Coins", 100);
  startLevel(0);
  solveLevelZero();
  EXPECT_EQ(game.store.getInt("ratecounter"), 1);
  game.tap("CoinimgButton");
  const int coins = game.store.getInt("Coins");
  EXPECT_GE(coins, 120);
  EXPECT_LE(coins, 139);
  EXPECT_FALSE(game.object("CoinimgButton").get<Button>()->enabled());
  EXPECT_TRUE(game.object("Coinimg").get<Animator>()->enabled());
  game.waitSeconds(0.6);
  EXPECT_EQ(game.text("CoinsText"), std::to_string(coins));
  EXPECT_EQ(game.store.getInt("ratecounter"), 2) << "the completion ran again";
  // The repeated completion is of the same level, so it finds unlock at 2 and leaves it there,
  // although ratecounter does go up again.
  EXPECT_EQ(game.store.getInt("unlock"), 2);
  game.tap("CoinimgButton");
  EXPECT_EQ(game.store.getInt("Coins"), coins) << "a disabled button pays nothing";
  game.waitSeconds(0.7);
  EXPECT_FALSE(game.active("Gift"));
}

// Even the smallest gift, 20, would overflow from INT_MAX - 3, so the sum has to stop at INT_MAX
// and not wrap to a negative number of coins.
TEST_F(GameScreen, TheGiftButtonSaturatesAtTheCoinLimit) {
  game.store.setInt("Coins", INT_MAX - 3);
  startLevel(0);
  game.object("Canvas").get<UIManager>()->invoke("GiveCoins");
  EXPECT_EQ(game.store.getInt("Coins"), INT_MAX);
}

TEST_F(GameScreen, MissingSceneObjectsAreSkippedAndTheRestGoesOn) {
  startLevel(0);
  game.world().destroy(game.object("GameObjectAds"));
  game.world().destroy(game.object("Coinimg"));
  game.frames(1);
  // With the counter at 2, this very completion asks for an advert, and the object that would
  // receive the request has just been destroyed.
  game.store.setInt("adscounter", 2);
  solveLevelZero();
  EXPECT_TRUE(game.object("NextButton").get<Button>()->enabled()) << "the advert request found no receiver";
  game.tap("CoinimgButton");
  // No coins were stored, so the count starts from 0 and 20 is the smallest gift. It is paid
  // although the Coinimg object is gone.
  EXPECT_GE(game.store.getInt("Coins"), 20);
}

// ---- sound and music -------------------------------------------------------------------------

struct StartCase {
  // The stored music and sound values, then whether the music is expected to be muted.
  int music, sound;
  bool muted;
};

class SoundAndMusicAtStart : public GameScreen, public ::testing::WithParamInterface<StartCase> {};

// In each pair one control is visible and the other hidden. Music keeps its clip when muted, so
// the player's clip is checked apart from its mute flag.
TEST_P(SoundAndMusicAtStart, ShowOneControlOfEachPair) {
  const StartCase& c = GetParam();
  game.store.setInt("music", c.music);
  game.store.setInt("sound", c.sound);
  startLevel(0);
  SCOPED_TRACE("music " + std::to_string(c.music) + " sound " + std::to_string(c.sound));
  EXPECT_EQ(game.object("Main Camera").get<SoundPlayer>()->mute, c.muted);
  EXPECT_EQ(game.active("MusicOnButton"), !c.muted);
  EXPECT_EQ(game.active("MusicOffButton"), c.muted);
  EXPECT_EQ(game.active("SoundOnButton"), c.sound != 1);
  EXPECT_EQ(game.active("SoundOffButton"), c.sound == 1);
  EXPECT_EQ(game.audio.music(), "GameMusic");
  EXPECT_EQ(game.audio.musicMuted(), c.muted);
}

// Exactly 1 means off for these controls. The last case stores 2 for both keys, and it shows the
// same controls as 0.
INSTANTIATE_TEST_SUITE_P(Cases, SoundAndMusicAtStart,
                         ::testing::Values(StartCase{1, 0, true}, StartCase{0, 1, false}, StartCase{0, 0, false},
                                           StartCase{2, 2, false}));

// Goes through an accepted word, a rejected one, a hint, a shuffle and both ends of a pause, so a
// clip that got past the sound setting in one of these paths would show up.
TEST_F(GameScreen, WithSoundOffNoEffectPlays) {
  game.store.setInt("sound", 1);
  game.store.setInt("Coins", 100);
  startLevel(0);
  game.drag("OR");
  game.drag("RO");
  game.tap("HintButton");
  game.tap("ShuffleButton");
  game.tap("PauseButton");
  game.tap("ResumeButton");
  EXPECT_TRUE(game.audio.effects().empty());
}

// The key is read in two ways: effects play at exactly 0, while the off control shows at exactly
// 1. With 7 the game is therefore silent and still shows the on control.
TEST_F(GameScreen, AStoredSoundOtherThanZeroSilencesEffects) {
  game.store.setInt("sound", 7);
  startLevel(0);
  game.drag("OR");
  EXPECT_TRUE(game.audio.effects().empty());
  EXPECT_TRUE(game.active("SoundOnButton")) << "only exactly 1 shows the off control";
}

// Each control is named after the state it shows, not after what a press does: pressing
// SoundOnButton turns the sound off and stores 1.
TEST_F(GameScreen, TheSoundControlsSwitchEffectsOffAndOn) {
  startLevel(0);
  game.tap("SoundOnButton");
  EXPECT_EQ(game.store.getInt("sound"), 1);
  EXPECT_TRUE(game.active("SoundOffButton"));
  EXPECT_FALSE(game.active("SoundOnButton"));
  game.tap("SoundOffButton");
  EXPECT_EQ(game.store.getInt("sound"), 0);
  EXPECT_TRUE(game.active("SoundOnButton"));
  EXPECT_TRUE(game.audio.effects().empty()) << "neither press clicks";
}

// The two directions differ: muting is silent, unmuting plays ClickBTN. The effects list is not
// emptied in between, so the comparison at the end covers both presses.
TEST_F(GameScreen, TheMusicControlsMuteAndUnmuteTheCamerasPlayer) {
  startLevel(0);
  game.tap("MusicOnButton");
  EXPECT_EQ(game.store.getInt("music"), 1);
  EXPECT_TRUE(game.object("Main Camera").get<SoundPlayer>()->mute);
  EXPECT_TRUE(game.audio.musicMuted());
  EXPECT_TRUE(game.audio.effects().empty());
  game.tap("MusicOffButton");
  EXPECT_EQ(game.store.getInt("music"), 0);
  EXPECT_FALSE(game.audio.musicMuted());
  EXPECT_EQ(game.audio.effects(), std::vector<std::string>{"ClickBTN"});
  EXPECT_TRUE(game.active("MusicOnButton"));
}

// An operation's name as the UIManager knows it, and the clip it should play.
struct EffectCase {
  const char* operation;
  const char* clip;
};

class EffectOperations : public GameScreen, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectOperations, PlayTheirClipOnTheOnePlayer) {
  startLevel(0);
  // The result of invoke is asserted, so a name that cannot be called stops the test here and is
  // not mistaken for a missing clip.
  ASSERT_TRUE(game.object("Canvas").get<UIManager>()->invoke(GetParam().operation));
  EXPECT_EQ(game.audio.effects(), std::vector<std::string>{GetParam().clip}) << GetParam().operation;
}

// The last argument names each test after its operation. GoogleTest requires such names to be
// unique and made of letters and digits, which a new operation's name has to respect too.
INSTANTIATE_TEST_SUITE_P(Clips, EffectOperations,
                         ::testing::Values(EffectCase{"ClickSound", "Click"}, EffectCase{"clickbtnsound", "ClickBTN"},
                                           EffectCase{"ButtonClickSound", "clicksounds"},
                                           EffectCase{"Errorsound", "ERROR"}, EffectCase{"ClearSound", "CLEAR"},
                                           EffectCase{"shufflesounds", "shufflesound"},
                                           EffectCase{"hintsound", "hint"}, EffectCase{"alreadysou", "alreadysound"}),
                         [](const auto& info) { return std::string(info.param.operation); });

// Expects one clip for opening and one for closing, with nothing else in between.
TEST_F(GameScreen, TheShopOpensAndClosesWithAClick) {
  startLevel(0);
  game.tap("ShopButton");
  EXPECT_TRUE(game.active("Shop"));
  game.tap("ShopCloseButton");
  EXPECT_FALSE(game.active("Shop"));
  EXPECT_EQ(game.audio.effects(), (std::vector<std::string>{"clicksounds", "clicksounds"}));
}

// ---- pause and the time scale ----------------------------------------------------------------

TEST_F(GameScreen, PauseHoldsTheGameUntilResume) {
  MessageRecorder adverts(game);
  startLevel(0);
  game.drag("RO");  // a rejected word: its shake stops 0.3 s later, in game time
  game.tap("PauseButton");
  EXPECT_TRUE(game.active("PauseDialog"));
  EXPECT_EQ(adverts.count("GameObjectAds", "ShowVideo"), 1);
  // The wait has to outlast the 0.3 s of the shake's stop by far, so that a clock still running
  // would have ended the shake.
  game.waitSeconds(2);
  EXPECT_DOUBLE_EQ(game.world().timeScale(), 0) << "the release that pressed pause must not undo it";
  EXPECT_TRUE(game.object("SelectedText").get<CameraShake>()->enabled()) << "the delayed stop waits";
  game.tap("ResumeButton");
  EXPECT_DOUBLE_EQ(game.world().timeScale(), 1);
  EXPECT_FALSE(game.active("PauseDialog"));
  // Whatever was left of the 0.3 s runs on from the resume, so 0.4 s is enough for the shake to
  // stop.
  game.waitSeconds(0.4);
  EXPECT_FALSE(game.object("SelectedText").get<CameraShake>()->enabled());
}

// Pausing sets the time scale to 0. Leaving has to set it back to 1, or the level selection would
// start with its game time standing still.
TEST_F(GameScreen, MainMenuFromThePauseDialogLeavesWithTheClockRunning) {
  startLevel(0);
  game.tap("PauseButton");
  game.tap("MainMenuButton");
  EXPECT_EQ(game.audio.effects().back(), "ClickBTN");
  game.frames(2);
  EXPECT_EQ(game.world().sceneName(), "levelSelection");
  EXPECT_DOUBLE_EQ(game.world().timeScale(), 1);
}

TEST_F(GameScreen, ThePausedTimeScaleHoldsThePendingNextButton) {
  startLevel(0);
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
  // The dialog came up at 1.5 s and the button is due at 2.0 s, so the pause begins with 0.4 s
  // still to go.
  game.waitSeconds(1.6);
  game.object("Canvas").get<UIManager>()->invoke("pausebtn");
  game.waitSeconds(2);
  EXPECT_FALSE(game.active("NextButton"));
  game.object("Canvas").get<UIManager>()->invoke("Resume");
  // The remaining 0.4 s until the button shows and the 0.5 s until it works add up to 0.9 s, which
  // fits into this second.
  game.waitSeconds(1);
  EXPECT_TRUE(game.object("NextButton").get<Button>()->enabled());
}

}  // namespace
}  // namespace ww::test
