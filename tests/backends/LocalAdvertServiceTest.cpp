// The advert service of the window: with no advertiser, plain adverts are never ready, so pausing
// shows nothing; the rewarded placement shows a house card, a true tip about the game, which Skip
// closes at once (skipped) and which finishes by itself within three seconds (finished), so the
// shop's free coins still pay their 200 once. While the card shows the scene gets no pointer input.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Messages.h"
#include "backends/LocalAdvertService.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/Painter.h"
#include "rewards/AdsManger.h"
#include "support/FrontEndGame.h"
#include "support/RecordingPainter.h"

namespace ww::test {
namespace {

// A press also counts as held and a release does not, so a click takes two of these, one after the
// other.
Pointer pointerAt(Vec2 at, bool pressed, bool released) {
  Pointer p;
  p.position = at;
  p.pressed = pressed;
  p.held = pressed;
  p.released = released;
  return p;
}

// Draws into a recorder and returns the texts in drawing order. smallest, unless null, is only
// ever lowered, so the caller starts it at a large value; a text call's size is read from its
// radius.
std::vector<std::string> textsDrawn(const LocalAdvertService& adverts, const Viewport& viewport, float* smallest) {
  RecordingPainter painter;
  adverts.draw(painter, viewport);
  std::vector<std::string> texts;
  for (const PaintCall& call : painter.calls)
    if (call.kind == "text") {
      texts.push_back(call.text);
      if (smallest) *smallest = std::min(*smallest, call.radius);
    }
  return texts;
}

class LocalAdvertServiceTest : public ::testing::Test {
 protected:
  void showRewarded() {
    adverts.show(LocalAdvertService::kRewardedPlacement, [this](AdOutcome o) { outcomes.push_back(o); });
  }
  // Press and release on the same spot, which is what the card takes for a click.
  void clickAt(Vec2 at) {
    adverts.handlePointer(pointerAt(at, true, false), viewport);
    adverts.handlePointer(pointerAt(at, false, true), viewport);
  }
  LocalAdvertService adverts;
  Viewport viewport{540, 960};
  std::vector<AdOutcome> outcomes;
};

TEST_F(LocalAdvertServiceTest, OnlyTheRewardedPlacementIsReady) {
  EXPECT_TRUE(adverts.isSupported());
  adverts.initialize("3141592", false);
  EXPECT_EQ(adverts.gameId(), "3141592");
  // Two separate constants: if they drifted apart, the game would ask for a placement that is
  // never ready. The std::string makes this a comparison of text, not of pointers.
  EXPECT_EQ(std::string(LocalAdvertService::kRewardedPlacement), AdsManger::kRewardedPlacement);
  struct Case {
    const char* placement;
    bool ready;
  };
  // The last case differs only in its capital R: placement names are matched exactly.
  for (const Case& c : {Case{"rewardedVideo", true}, Case{"", false}, Case{"video", false}, Case{"RewardedVideo", false}})
    EXPECT_EQ(adverts.isReady(c.placement), c.ready) << '"' << c.placement << '"';
}

TEST_F(LocalAdvertServiceTest, APlacementThatIsNotReadyShowsNothingAndFails) {
  // Stays empty until the callback runs, which tells "not answered yet" from every outcome.
  std::optional<AdOutcome> plain;
  adverts.show("", [&](AdOutcome o) { plain = o; });
  EXPECT_FALSE(adverts.isShown());
  adverts.update(0.1);
  EXPECT_EQ(plain, AdOutcome::Failed);
  // The update after this must cope with there being no callback to call.
  adverts.show("", nullptr);  // as the pause button's advert would be, without a callback
  adverts.update(0.1);
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, ACardFinishesByItselfWithinThreeSeconds) {
  EXPECT_LE(LocalAdvertService::kDefaultSeconds, 3.0);
  showRewarded();
  EXPECT_TRUE(adverts.isShown());
  // 29 steps of 0.1 s make 2.9 s, so the card is still up at 29/30 of its time; the thirtieth step
  // reaches 3 s and ends it.
  for (int i = 0; i < 29; ++i) adverts.update(0.1);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_NEAR(adverts.progress(), 29.0 / 30, 1e-9);
  adverts.update(0.1);
  EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Finished});
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, SkipClosesTheCardAtOnce) {
  showRewarded();
  adverts.update(0.1);
  clickAt(LocalAdvertService::skipButton(viewport).centre());
  EXPECT_TRUE(outcomes.empty()) << "outcomes arrive only in update";
  // A step this short cannot run out the card's time, so the outcome can only come from the click.
  adverts.update(0.01);
  EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Skipped});
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, AClickElsewhereOrADragOntoSkipDoesNotSkip) {
  showRewarded();
  clickAt({20, 20});
  const Vec2 skip = LocalAdvertService::skipButton(viewport).centre();
  // Press away from the button, release over it: both halves must fall on Skip to count.
  adverts.handlePointer(pointerAt({20, 20}, true, false), viewport);
  adverts.handlePointer(pointerAt(skip, false, true), viewport);
  adverts.update(0.1);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, ASecondRequestWhileShowingFails) {
  showRewarded();
  std::optional<AdOutcome> second;
  // The refusal goes to the second callback, and again only in update; the first card's callback
  // is left waiting.
  adverts.show(LocalAdvertService::kRewardedPlacement, [&](AdOutcome o) { second = o; });
  EXPECT_FALSE(second.has_value());
  adverts.update(0.1);
  EXPECT_EQ(second, AdOutcome::Failed);
  EXPECT_TRUE(adverts.isShown()) << "the first card stays";
}

TEST_F(LocalAdvertServiceTest, EachCardShowsTheNextTipReadablyAndNeverSpeaksOfAVideo) {
  EXPECT_TRUE(textsDrawn(adverts, viewport, nullptr).empty()) << "nothing while hidden";
  const auto& tips = HouseCard::tips();
  ASSERT_GE(tips.size(), 4u);
  // One card more than there are tips, so the last round must show the first tip again: with 4
  // tips, n = 4 gives 4 % 4 = 0.
  for (size_t n = 0; n < tips.size() + 1; ++n) {
    showRewarded();
    // One of the three seconds is gone, hence the "2 s" expected below.
    adverts.update(1.0);
    // Larger than any real text size, so the first text drawn replaces it.
    float smallest = 1e9f;
    const std::vector<std::string> texts = textsDrawn(adverts, viewport, &smallest);
    const HouseCard::Tip& tip = tips[n % tips.size()];
    EXPECT_EQ(adverts.tip().text, tip.text) << "card " << n;
    for (const std::string& expected : {tip.heading, tip.text, std::string("Skip"), std::string("2 s")})
      EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << "card " << n << ": " << expected;
    for (const std::string& text : texts)
      for (const char* word : {"video", "Video", "Advert", "advert"})
        EXPECT_EQ(text.find(word), std::string::npos) << '"' << text << '"';
    // The limit grows with the viewport's scale, so it holds in the card's own units whatever the
    // window size.
    EXPECT_GE(smallest, 44 * viewport.scale()) << "card " << n;
    // The card has to be closed before the next round, as a request made while one shows fails.
    clickAt(LocalAdvertService::skipButton(viewport).centre());
    adverts.update(0.01);
  }
}

TEST(HouseCardTips, TheBrowsersAddInstallingToTheHomeScreen) {
  const auto& desktop = HouseCard::tips(false);
  const auto& browser = HouseCard::tips(true);
  EXPECT_EQ(browser.size(), desktop.size() + 1);
  const auto mentionsHome = [](const HouseCard::Tip& t) { return t.text.find("home screen") != std::string::npos; };
  EXPECT_TRUE(std::none_of(desktop.begin(), desktop.end(), mentionsHome));
  EXPECT_EQ(std::count_if(browser.begin(), browser.end(), mentionsHome), 1);
}

// The whole game with the window's advert service: the real scenes, the real pointer.
class HouseCardsInTheGame : public ::testing::Test {
 protected:
  HouseCardsInTheGame() {
    // Laid over the world as an overlay, the card can take the pointer before the scene does. The
    // hook is set here, before a test calls start.
    game.onWorldBuilt = [this](World& world) { world.addOverlay(cards); };
  }
  void start(const std::string& scene) { game.start(scene); }
  void frames(int n) { game.frames(n); }
  void tap(const std::string& name) { game.tap(name); }
  void tapSkip() {
    // Skip is found by its place in the viewport rather than by an object's name, unlike what tap
    // does.
    game.pointer().moveTo(LocalAdvertService::skipButton(game.world().viewport()).centre());
    game.pointer().press();
    game.pointer().release();
    // The click alone reports nothing; this frame's update delivers the outcome.
    frames(1);
  }
  int coins() { return game.store.getInt("Coins"); }

  // The game is built from the service and the painter, so both come before it, and the two
  // references into the game come after it. Members are built in this order and destroyed in
  // reverse.
  LocalAdvertService cards;
  HeadlessPainter painter;
  FrontEndGame game{cards, painter};
  Program& program = game.program();
  HeadlessServices& headless = game;
};

TEST_F(HouseCardsInTheGame, PausingShowsNoCard) {
  start("GamePlay");
  tap("PauseButton");
  // Half a second at 60 frames a second, so a card that came up late would be seen too.
  frames(30);
  EXPECT_FALSE(cards.isShown());
  ASSERT_TRUE(program.world().find("PauseDialog"));
  tap("ResumeButton");
  EXPECT_FALSE(program.world().find("PauseDialog")) << "the pause card answers at once, with no advert before it";
}

TEST_F(HouseCardsInTheGame, TheShopsFreeCoinsShowATipThatFinishesAndPays200Once) {
  start("levelSelection");
  const int before = coins();
  tap("shop");
  tap("FreeCoinsButton");
  ASSERT_TRUE(cards.isShown());
  // 1 while a reward waits for a finished card, 0 once it has been paid.
  EXPECT_EQ(headless.store.getInt("CoinReward"), 1);
  tap("Buy1");  // under the card: the card takes the pointer
  EXPECT_FALSE(program.log().contains("Purchase asked for"));
  // At 60 frames a second a card of 3 s takes 180 frames; the two more leave room for the rounding
  // and the outcome.
  frames(static_cast<int>(LocalAdvertService::kDefaultSeconds * 60) + 2);
  EXPECT_FALSE(cards.isShown()) << "over by itself";
  EXPECT_TRUE(program.log().contains("Video completed - Offer a reward to the player"));
  EXPECT_EQ(coins(), before + 200);
  EXPECT_EQ(headless.store.getInt("CoinReward"), 0);
  // Another card, asked for as after a level, pays nothing more.
  sendMessage(program.world().find("GameObjectAds"), "ShowAdReward");
  // CoinReward is back at 0, so this card can run to its end without paying the 200 again.
  ASSERT_TRUE(cards.isShown());
  frames(static_cast<int>(LocalAdvertService::kDefaultSeconds * 60) + 2);
  EXPECT_EQ(coins(), before + 200);
}

TEST_F(HouseCardsInTheGame, SkipGivesTheSkippedOutcomeAndTheNextFinishedCardPays) {
  start("levelSelection");
  const int before = coins();
  tap("shop");
  tap("FreeCoinsButton");
  ASSERT_TRUE(cards.isShown());
  tapSkip();
  EXPECT_FALSE(cards.isShown());
  EXPECT_TRUE(program.log().contains("Video was skipped - Do NOT reward the player"));
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(headless.store.getInt("CoinReward"), 1) << "still armed";
  // The shop is still open under the card, and the reward armed by the first tap is paid once by
  // this one.
  tap("FreeCoinsButton");
  frames(static_cast<int>(LocalAdvertService::kDefaultSeconds * 60) + 2);
  EXPECT_EQ(coins(), before + 200);
}

}  // namespace
}  // namespace ww::test
