// Where no rule of the game fixes a place: the complete dialog closes up when the gift goes, the
// six-row grid sits in the middle, level buttons mark finished and current levels, gift markers
// can be read on a small screen, and a scene that replaces another fades in without holding input.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Image.h"
#include "platform/Label.h"
#include "scenes/effects/ClosingGap.h"
#include "scenes/effects/LevelButtonMarks.h"
#include "scenes/effects/LinkNotice.h"
#include "scenes/effects/SceneFade.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

TEST(CompleteDialog, ClosesUpOverTheGiftsRowOnceTheGiftIsTakenAndItsButtonsStillWork) {
  GameHarness game;
  game.start("GamePlay");
  for (const char* w : {"OR", "OF", "FOR"}) game.drag(w);
  game.waitSeconds(2.1);
  GameObject& card = game.object("CompleteDialog/Card");
  // Measured while the gift is still there, as the later checks compare against these values.
  const float height = card.size().y;
  const float next = game.object("NextButton").localPosition().y;
  const float title = game.object("CompleteDialog/Card/Title").localPosition().y;
  game.tap("CoinimgButton");
  // The closing time is added to the wait for the gift to go, with one more frame so that the last
  // step of the closing is applied.
  game.waitSeconds(1.3 + ClosingGap::kSeconds + GameHarness::kFrame);
  ASSERT_FALSE(game.active("Gift"));
  const float gap = card.get<ClosingGap>()->gap;
  // The card shrinks about its centre, so each edge moves by half the gap. With a gap of 100 the
  // height loses 100, the button below the gift rises 50 and the title above it drops 50.
  EXPECT_FLOAT_EQ(card.size().y, height - gap);
  EXPECT_FLOAT_EQ(game.object("NextButton").localPosition().y, next + gap / 2) << "up to where the gift was";
  EXPECT_FLOAT_EQ(game.object("CompleteDialog/Card/Title").localPosition().y, title - gap / 2) << "the top comes down";
  // The gift ran the completion again, so the next-level button takes presses again a little later.
  game.waitSeconds(0.5);
  game.tap("NextButton");
  EXPECT_EQ(game.store.getInt("level"), 1);
}

// The left and right edges of the shown boxes of the six-row panel.
std::pair<float, float> shownEdges(GameHarness& game) {
  // Starting from the opposite extremes lets the first shown box set both edges. If no box is
  // shown they stay as they are, and the comparison of margins fails.
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (const char* half : {"ThreeRows", "SixRows"})
    for (const auto& row : game.object(half).children())
      for (const auto& box : row->children())
        if (box->activeInHierarchy()) {
          // The rectangle is in window pixels with x at its left edge, so the right edge is x + w.
          const PixelRect r = game.world().drawnRect(*box);
          left = std::min(left, r.x);
          right = std::max(right, r.x + r.w);
        }
  return {left, right};
}

TEST(SixRowPanel, SitsInTheMiddleOfTheScreenWhateverColumnsItsLevelUses) {
  // Levels here count from 0, so the failure messages add 1.
  for (int level : {100, 170, 249}) {
    GameHarness game;
    game.store.setInt("level", level);
    game.start("GamePlay");
    ASSERT_TRUE(game.active("GreaterSix")) << level;
    const auto [left, right] = shownEdges(game);
    // The window is 540 pixels wide, so this compares the left margin with the right one: boxes
    // from 40 to 500 leave 40 on both sides.
    EXPECT_NEAR(left, 540 - right, 1.0) << "level " << level + 1 << ": " << left << " .. " << right;
  }
}

TEST(LevelButtonMarks, EveryOpenLevelButTheLastIsDoneAndTheLastIsCurrent) {
  using Mark = LevelButtonMarks::Mark;
  struct Case {
    int level, unlock;
    Mark mark;
  };
  // The unlock value is the number of open levels, so the last open one is unlock - 1. With unlock
  // 3, level 0 is done and level 2 is current. With unlock 251, level 249 is done too and no level
  // is current, as 250 is outside the range and gets no mark, like -1.
  for (const Case& c :
       {Case{0, 1, Mark::Current}, Case{1, 1, Mark::None}, Case{0, 3, Mark::Done}, Case{2, 3, Mark::Current},
        Case{249, 251, Mark::Done}, Case{249, 250, Mark::Current}, Case{-1, 5, Mark::None}, Case{250, 251, Mark::None}})
    EXPECT_EQ(LevelButtonMarks::markFor(c.level, c.unlock), c.mark) << c.level << " with unlock " << c.unlock;
}

TEST(LevelButtonMarks, TheFirstFishGroupTicksTheFinishedLevelsAndRingsTheCurrentOneOverTheirTint) {
  GameHarness game;
  game.store.setInt("unlock", 3);
  game.start();
  game.tap("levelselection");
  game.tap("fish");
  game.tap("FishGroups/0");
  game.frames(1);
  for (int button = 1; button <= 5; ++button) {
    const std::string at = "LevelButtons5/" + std::to_string(button);
    SCOPED_TRACE(at);
    // Buttons count from 1, so unlock 3 gives ticks on 1 and 2, the ring on 3 and nothing on 4 and
    // 5.
    EXPECT_EQ(game.object(at + "/DoneMark").activeInHierarchy(), button <= 2);
    EXPECT_EQ(game.object(at + "/CurrentRing").activeInHierarchy(), button == 3);
  }
  EXPECT_EQ(game.object("LevelButtons5/4").get<Image>()->color, Color::red()) << "the locked tint stays";
  // The text is read from the first label found, so a mark that put a label ahead of the caption
  // would break this.
  EXPECT_EQ(game.text("LevelButtons5/1"), "Level 1") << "the caption is the button's first label still";
}

TEST(GiftMarkers, AreAtLeastTwentyFourPixelsAcrossOnTheSmallestWindow) {
  for (int level : {4, 74}) {  // a small-panel and a six-row gift level
    GameHarness game;
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", level);
    game.start("GamePlay");
    int markers = 0;
    game.world().forEachObject([&](GameObject& o) {
      // Icons that are not showing are passed over and not measured.
      if (o.name() != "GiftIcon" || !o.activeInHierarchy()) return;
      ++markers;
      const PixelRect r = game.world().drawnRect(o);
      EXPECT_GE(r.w, 24) << "level " << level + 1;
    });
    // The width is checked inside the visit, which would pass without a single icon; the count
    // rules that out.
    EXPECT_GT(markers, 0) << "level " << level + 1 << " shows its gift word";
  }
}

TEST(SceneFade, TheProgramsFirstSceneAppearsAtOnce) {
  GameHarness game;
  game.start();
  // Uses the lookup that gives null for a missing object, as absence is the expected result.
  EXPECT_FALSE(game.tryObject("SceneFade"));
}

TEST(SceneFade, ASceneThatReplacesAnotherFadesInAndTakesInputFromItsFirstFrame) {
  GameHarness game;
  game.start();
  game.tap("play");
  game.frames(1);
  ASSERT_EQ(game.world().sceneName(), "GamePlay");
  ASSERT_EQ(game.world().framesInScene(), 1);
  GameObject* veil = game.tryObject("SceneFade");
  ASSERT_TRUE(veil && veil->activeInHierarchy());
  // Taken before the drag, because the drag runs frames and the veil goes on fading meanwhile.
  const float first = veil->get<Image>()->color.a;
  EXPECT_GT(first, 0.5f);
  EXPECT_TRUE(game.drag("OR")) << "a drag under the veil";
  EXPECT_FALSE(game.object("lessthensix/#0/#0/#1").activeInHierarchy()) << "found";
  EXPECT_LT(veil->get<Image>()->color.a, first);
  // The drag has already used up part of the fade, so a full fade time from here is sure to pass
  // its end.
  game.waitSeconds(SceneFade::kSeconds);
  EXPECT_FALSE(game.object("SceneFade").activeInHierarchy());
}

}  // namespace
}  // namespace ww::test

namespace ww::test {
namespace {

class RateUs : public ::testing::Test {
 protected:
  void rate(const std::string& storePage) {
    // The link is set before the game starts, and the dialog is then opened directly, so no play
    // is needed to bring it up.
    game.settings.storePageLink = storePage;
    game.start("GamePlay");
    game.object("RateUSDialog").setActive(true);
    game.tap("RateButton");
  }
  bool noticeShown() { return game.object("LinkNoticePanel").activeInHierarchy(); }
  GameHarness game;
};

TEST_F(RateUs, AStorePageThatCannotBeOpenedIsToldInAShortNotice) {
  rate("not a link");
  EXPECT_FALSE(game.active("RateUSDialog")) << "the dialog closes as ever";
  ASSERT_TRUE(noticeShown());
  EXPECT_EQ(game.text("LinkNoticePanel"), "The store page could not be opened");
  // The notice is still up during this drag, so finding the word shows that it lets the pointer
  // through.
  EXPECT_TRUE(game.drag("OR")) << "it takes no input";
  game.waitSeconds(LinkNotice::kSeconds);
  EXPECT_FALSE(noticeShown()) << "and goes by itself";
}

TEST_F(RateUs, AnOpenedStorePageShowsNoNotice) {
  rate("https://example.com/wordwheel");
  // Compares the whole list, so opening the page twice would fail as well.
  EXPECT_EQ(game.links.opened(), (std::vector<std::string>{"https://example.com/wordwheel"}));
  // Gives a notice time to appear before its absence is checked.
  game.frames(2);
  EXPECT_FALSE(noticeShown());
}

}  // namespace
}  // namespace ww::test
