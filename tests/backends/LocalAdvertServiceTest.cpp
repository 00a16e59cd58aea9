// The desktop advert card: it plays a few seconds and finishes, a click on skip skips it, a second
// request while it shows fails, outcomes arrive in update() on the frame thread, and while it shows
// the scene gets no pointer input.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/PointerDriver.h"
#include "backends/LocalAdvertService.h"
#include "backends/headless/HeadlessPainter.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/RecordingLinks.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Painter.h"
#include "platform/Random.h"
#include "platform/SceneRegistry.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopPanel.h"

namespace ww {
namespace {

class RecordingPainter : public Painter {
 public:
  void fillRoundedRect(const PixelRect&, float, Color, Color, float) override { ++fills; }
  void fillEllipse(const PixelRect&, Color) override {}
  void strokeRoundedRect(const PixelRect&, float, float, Color) override {}
  void drawLine(Vec2, Vec2, float, Color) override {}
  void drawText(const std::string& text, const PixelRect&, float size, Color, TextAlign, bool) override {
    texts.push_back(text);
    smallestText = std::min(smallestText, size);
  }
  int fills = 0;
  std::vector<std::string> texts;
  float smallestText = 1e9f;
};

Pointer pointerAt(Vec2 at, bool pressed, bool released) {
  Pointer p;
  p.position = at;
  p.pressed = pressed;
  p.held = pressed;
  p.released = released;
  return p;
}

Vec2 centreOf(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class LocalAdvertServiceTest : public ::testing::Test {
 protected:
  void showRewarded() {
    adverts.show("rewardedVideo", [this](AdOutcome o) { outcomes.push_back(o); });
  }
  void clickAt(Vec2 at) {
    adverts.handlePointer(pointerAt(at, true, false), viewport);
    adverts.handlePointer(pointerAt(at, false, true), viewport);
  }
  LocalAdvertService adverts{3.0};
  Viewport viewport{540, 960};
  std::vector<AdOutcome> outcomes;
};

TEST_F(LocalAdvertServiceTest, IsAlwaysSupportedAndReady) {
  EXPECT_TRUE(adverts.isSupported());
  adverts.initialize("3141592", false);
  EXPECT_EQ(adverts.gameId(), "3141592");
  EXPECT_TRUE(adverts.isReady("rewardedVideo"));
  EXPECT_TRUE(adverts.isReady(""));
}

TEST_F(LocalAdvertServiceTest, PlaysForItsLengthThenFinishes) {
  showRewarded();
  EXPECT_TRUE(adverts.isShown());
  for (int i = 0; i < 29; ++i) adverts.update(0.1);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_NEAR(adverts.progress(), 29.0 / 30, 1e-9);
  adverts.update(0.1);
  EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Finished});
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, AClickOnSkipSkipsInTheNextUpdate) {
  showRewarded();
  adverts.update(0.5);
  clickAt(centreOf(LocalAdvertService::skipButton(viewport)));
  EXPECT_TRUE(outcomes.empty()) << "outcomes arrive only in update";
  adverts.update(0.01);
  EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Skipped});
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, AClickElsewhereOrADragOntoSkipDoesNotSkip) {
  showRewarded();
  clickAt({20, 20});
  const Vec2 skip = centreOf(LocalAdvertService::skipButton(viewport));
  adverts.handlePointer(pointerAt({20, 20}, true, false), viewport);
  adverts.handlePointer(pointerAt(skip, false, true), viewport);
  adverts.update(0.1);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, ASecondRequestWhileShowingFails) {
  showRewarded();
  std::optional<AdOutcome> second;
  adverts.show("rewardedVideo", [&](AdOutcome o) { second = o; });
  EXPECT_FALSE(second.has_value());
  adverts.update(0.1);
  EXPECT_EQ(second, AdOutcome::Failed);
  EXPECT_TRUE(adverts.isShown()) << "the first advert plays on";
}

TEST_F(LocalAdvertServiceTest, TheDefaultPlacementNeedsNoCallback) {
  adverts.show("", nullptr);
  for (int i = 0; i < 40; ++i) adverts.update(0.1);
  EXPECT_FALSE(adverts.isShown());
}

TEST_F(LocalAdvertServiceTest, TheCardDrawsItsTextsReadablyAndNothingWhenHidden) {
  RecordingPainter hidden;
  adverts.draw(hidden, viewport);
  EXPECT_EQ(hidden.fills, 0);

  showRewarded();
  adverts.update(1.0);
  RecordingPainter painter;
  adverts.draw(painter, viewport);
  EXPECT_GE(painter.fills, 4);
  EXPECT_NE(std::find(painter.texts.begin(), painter.texts.end(), "Skip"), painter.texts.end());
  EXPECT_NE(std::find(painter.texts.begin(), painter.texts.end(), "2 s"), painter.texts.end());
  EXPECT_GE(painter.smallestText, 40 * viewport.scale());
}

// The card in a real world: the world gives it the pointer first, so the shop under it sees nothing.
TEST(LocalAdvertCardInAWorldTest, TheCardTakesThePointerAndItsOutcomeReachesTheShop) {
  MemoryStore store;
  ManualClock clock(*DateTime::fromLocalFields(2026, 12, 23, 12, 0, 0, 0, 0));
  Random random(1);
  Log log(false);
  RecordingAudio audio;
  LocalAdvertService adverts(2.0);
  RecordingLinks links;
  Settings settings;
  HeadlessPainter painter;
  Context context{store, clock, random, log, audio, adverts, links, settings, painter};
  SceneRegistry scenes;
  scenes.add("Shop", [](World& world) {
    GameObject& canvas = makeNode(world, nullptr, "Canvas", {}, {1080, 1920});
    buildShopPanel(world, canvas, "ShopPanel", "shopBack").setActive(true);
    buildAdvertObjects(world);
  });
  World world(context, scenes);
  world.addOverlay(adverts);
  PointerDriver driver(&world, [&] { world.runFrame(1.0 / 60); });
  ASSERT_TRUE(world.loadSceneNow("Shop"));
  world.runFrame(1.0 / 60);

  driver.tap(*world.find("FreeCoinsButton"));
  ASSERT_TRUE(adverts.isShown());
  EXPECT_EQ(store.getInt("CoinReward"), 1);

  driver.tap(*world.find("Buy1"));  // under the card
  EXPECT_FALSE(log.contains("Purchase asked for"));

  driver.moveTo(centreOf(LocalAdvertService::skipButton(world.viewport())));
  driver.press();
  driver.release();
  world.runFrame(1.0 / 60);
  EXPECT_FALSE(adverts.isShown());
  EXPECT_TRUE(log.contains("Video was skipped - Do NOT reward the player"));
  EXPECT_EQ(store.getInt("CoinReward"), 1);

  driver.tap(*world.find("FreeCoinsButton"));
  for (int i = 0; i < 150 && adverts.isShown(); ++i) world.runFrame(1.0 / 60);
  EXPECT_FALSE(adverts.isShown());
  EXPECT_EQ(store.getInt("Coins"), 200);
  EXPECT_EQ(store.getInt("CoinReward"), 0);
}

}  // namespace
}  // namespace ww
