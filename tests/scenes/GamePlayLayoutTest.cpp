// The "GamePlay" scene as the level set-up leaves it: panels, positions, slots, covers, rows,
// gift icons, and the boards of levels that the catalogue does not hold.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "play/LevelHandler.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Each test gets a fresh fixture and so its own harness. Further stored values a test depends on,
// such as thePrefs or Coins, have to be written before startLevel, since that call starts the
// scene.
class GamePlayLayout : public ::testing::Test {
 protected:
  // Both keys are stored before the scene starts, because the level set-up reads them. With the
  // default count of 4, level 4 is a gift level, while level 0 or 7 is not.
  void startLevel(int level, int giftcnt = 4) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", giftcnt);
    game.start("GamePlay");
  }
  // Looked up again on each call, so after a restart it gives the component of the new scene.
  // Don't keep the reference across one.
  LevelHandler& handler() { return *game.object("Main Camera").get<LevelHandler>(); }
  // Reads child 0 of each box as its letter and skips boxes that are switched off, so a row with
  // no word gives an empty string. HE in a row of three boxes gives "HE" because the third box is
  // hidden.
  static std::string lettersOf(const GameObject& panelOrRow) {
    std::string letters;
    for (size_t k = 0; k < panelOrRow.childCount(); ++k)
      if (panelOrRow.child(k)->activeSelf()) letters += panelOrRow.child(k)->child(0)->get<Label>()->text;
    return letters;
  }
  // "OR 0" for the cover of box 0 of the panel spelling OR.
  static std::string describeCover(const GameObject* cover) {
    // A cover is a child of its box, and the box a child of its panel. The search below has no
    // bound of its own: it ends because the box is one of that panel's children.
    const GameObject* box = cover->parent();
    const GameObject* panel = box->parent();
    size_t index = 0;
    while (panel->child(index) != box) ++index;
    // The index counts hidden boxes too, unlike the letters in front of it.
    return lettersOf(*panel) + " " + std::to_string(index);
  }
  GameHarness game;
};

TEST_F(GamePlayLayout, LevelZeroPlacesThreeSmallPanelsInWordOrder) {
  startLevel(0);
  GameObject& holder = game.object("lessthensix");
  ASSERT_EQ(holder.childCount(), 3u);
  struct Expected {
    const char* name;
    float x, y;
    const char* letters;
  };
  // The x follows the word length, -59.00001 for two letters and -115 for three, while y falls
  // from row to row. The order is that of the level's words, so OR comes first.
  const Expected expected[] = {{"2panel(Clone)", -59.00001f, 684, "OR"},
                               {"2panel(Clone)", -59.00001f, 530, "OF"},
                               {"3panel(Clone)", -115, 382, "FOR"}};
  for (size_t i = 0; i < 3; ++i) {
    GameObject& panel = *holder.child(i);
    SCOPED_TRACE(expected[i].letters);
    EXPECT_EQ(panel.name(), expected[i].name);
    EXPECT_FLOAT_EQ(panel.localPosition().x, expected[i].x);
    EXPECT_FLOAT_EQ(panel.localPosition().y, expected[i].y);
    EXPECT_EQ(lettersOf(panel), expected[i].letters);
    for (size_t k = 0; k < panel.childCount(); ++k) {
      // The children of a box are told apart by position: 0 is the letter, 1 the cover and 2 the
      // gift icon. Reordering them in the prefab breaks these lookups.
      EXPECT_TRUE(panel.child(k)->child(1)->activeInHierarchy()) << "box " << k << " starts covered";
      EXPECT_FALSE(panel.child(k)->child(2)->activeSelf()) << "no gift icon on box " << k;
    }
  }
  EXPECT_TRUE(game.active("lessSix"));
  EXPECT_FALSE(game.object("GreaterSix").activeInHierarchy());
}

TEST_F(GamePlayLayout, LevelZeroPutsItsLettersOnTheFirstThreeSlotsAtTheirAnchors) {
  startLevel(0);
  // The count is a static member of LevelHandler, so it outlives the scene and has to be set again
  // by each level set-up.
  EXPECT_EQ(LevelHandler::inputtextbox, 3);
  const char* letters[] = {"R", "O", "F"};
  for (int i = 0; i < 3; ++i) {
    GameObject& slot = game.object("CTextBox" + std::to_string(i + 1));
    SCOPED_TRACE(slot.name());
    EXPECT_TRUE(slot.activeInHierarchy());
    EXPECT_EQ(slot.get<Label>()->text, letters[i]);
    // Slots count from 1 but anchors from 0, so CTextBox1 with "R" sits on Anchor0 and CTextBox3
    // with "F" on Anchor2.
    const Vec3 anchor = game.object("Anchor" + std::to_string(i)).position();
    EXPECT_FLOAT_EQ(slot.parent()->position().x, anchor.x);
    EXPECT_FLOAT_EQ(slot.parent()->position().y, anchor.y);
  }
  for (int i = 4; i <= 6; ++i) EXPECT_FALSE(game.object("CTextBox" + std::to_string(i)).activeInHierarchy()) << i;
}

TEST_F(GamePlayLayout, TheCoverListTakesFirstLettersOfEveryPanelFirst) {
  startLevel(0);
  std::vector<std::string> order;
  for (const auto& cover : handler().sixhint) order.push_back(describeCover(cover.get()));
  // The list runs by letter position and then by panel. Position 2 exists only in FOR, so "FOR 2"
  // stands alone at the end. Comparing the whole vector also catches a missing or doubled cover.
  EXPECT_EQ(order, (std::vector<std::string>{"OR 0", "OF 0", "FOR 0", "OR 1", "OF 1", "FOR 1", "FOR 2"}));
}

TEST_F(GamePlayLayout, AFiveLetterWheelUsesAnchorsSevenToElevenAndLeavesTheSixthSlotAlone) {
  startLevel(70);  // GO OIL COL COIL LOGIC on L O G I C
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The wheel of five has its own anchors: slot 1 goes to Anchor7 and slot 5 to Anchor7 + 4,
    // that is Anchor11.
    const Vec3 anchor = game.object("Anchor" + std::to_string(7 + i)).position();
    EXPECT_FLOAT_EQ(game.object("CTextBox" + std::to_string(i + 1)).position().x, anchor.x);
    EXPECT_FLOAT_EQ(game.object("CTextBox" + std::to_string(i + 1)).position().y, anchor.y);
  }
  EXPECT_FALSE(game.object("CTextBox6").activeInHierarchy());
  // LOGIC is the fifth word, hence child 4 and the panel with five boxes.
  EXPECT_EQ(game.object("lessthensix").child(4)->name(), "5panel(Clone)");
  EXPECT_FLOAT_EQ(game.object("lessthensix").child(4)->localPosition().x, -230);
  EXPECT_FLOAT_EQ(game.object("lessthensix").child(4)->localPosition().y, 82);
}

TEST_F(GamePlayLayout, SevenWordsTakeTheSixRowPanelAndHideTheBoxesNobodyFills) {
  startLevel(31);  // HE EAT ATE HAT HET | HEAT HATE
  EXPECT_TRUE(game.active("GreaterSix"));
  EXPECT_FALSE(game.object("lessSix").activeInHierarchy());
  EXPECT_EQ(game.object("lessthensix").childCount(), 0u);
  // Words of up to three letters fill ThreeRows from the top and longer ones fill SixRows, each in
  // word order. An empty string marks a row whose boxes are all hidden.
  const char* threes[] = {"HE", "EAT", "ATE", "HAT", "HET", ""};
  const char* sixes[] = {"HEAT", "HATE", "", "", "", ""};
  GameObject& threeRows = game.object("ThreeRows");
  GameObject& sixRows = game.object("SixRows");
  for (size_t r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(lettersOf(*threeRows.child(r)), threes[r]);
    EXPECT_EQ(lettersOf(*sixRows.child(r)), sixes[r]);
  }
  // The third box of HE's row and the last two of each four-letter row are hidden.
  EXPECT_FALSE(threeRows.child(0)->child(2)->activeSelf());
  EXPECT_TRUE(threeRows.child(0)->child(1)->activeSelf());
  EXPECT_FALSE(sixRows.child(0)->child(4)->activeSelf());
  EXPECT_EQ(sixRows.child(0)->child(0)->child(1)->name(), "TBGs");
  int covered = 0;
  // A cover on a hidden box is still in the list. It is inactive only through its parent, so the
  // count asks for activity in the hierarchy.
  for (const auto& cover : handler().hintboxes)
    if (cover->activeInHierarchy()) ++covered;
  // HE has 2 letters, EAT, ATE, HAT and HET have 3 each, and HEAT and HATE have 4 each: 2 + 12 + 8
  // = 22 covers.
  EXPECT_EQ(covered, 2 + 3 * 4 + 4 * 2);
}

// ThreeRows has six rows and level 44 has seven short words. The first six keep their order, so
// BAT ends in row 5, and BEAT still starts SixRows at row 0 although BET was dropped before it.
TEST_F(GamePlayLayout, TheSeventhShortWordIsPlacedNowhere) {
  startLevel(44);  // BE AT ATE EAT TEA BAT | BET placed nowhere | BEAT
  GameObject& threeRows = game.object("ThreeRows");
  for (size_t r = 0; r < 6; ++r) EXPECT_NE(lettersOf(*threeRows.child(r)), "BET") << r;
  EXPECT_EQ(lettersOf(*threeRows.child(5)), "BAT");
  EXPECT_EQ(lettersOf(*game.object("SixRows").child(0)), "BEAT");
}

// One level and stored gift count with the result expected. sixRows only tells the test where to
// look for the last word.
struct GiftCase {
  const char* name;
  int level;
  int giftcnt;
  bool sixRows;
  bool iconsOnLastWord;
};

class GiftIcons : public GamePlayLayout, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftIcons, OnlyTheLastWordOfAGiftLevelCarriesThem) {
  const GiftCase& c = GetParam();
  startLevel(c.level, c.giftcnt);
  // The flag and the icons must agree: an icon without the flag, or the flag without icons, fails
  // the case.
  EXPECT_EQ(handler().giftcheck, c.iconsOnLastWord);
  std::vector<GameObject*> lastWordBoxes, otherBoxes;
  if (c.sixRows) {
    // Row 0 holds the last word only because level 44 has a single long word. A case with two long
    // words would need another row here.
    GameObject& lastRow = *game.object("SixRows").child(0);  // BEAT, the only long word of level 44
    for (size_t k = 0; k < 4; ++k) lastWordBoxes.push_back(lastRow.child(k));
    otherBoxes.push_back(game.object("ThreeRows").child(0)->child(0));
  } else {
    GameObject& holder = game.object("lessthensix");
    GameObject& last = *holder.child(holder.childCount() - 1);
    for (size_t k = 0; k < last.childCount(); ++k) lastWordBoxes.push_back(last.child(k));
    // One box of the first word stands for the words that must stay without icons.
    otherBoxes.push_back(holder.child(0)->child(0));
  }
  for (GameObject* box : lastWordBoxes) EXPECT_EQ(box->child(2)->activeSelf(), c.iconsOnLastWord) << c.name;
  for (GameObject* box : otherBoxes) EXPECT_FALSE(box->child(2)->activeSelf()) << c.name;
}

// A level is a gift level when it equals the stored count, as with 4 and 4 or 44 and 44. Level 44
// with a count of 49 is not one.
INSTANTIATE_TEST_SUITE_P(BothLayouts, GiftIcons,
                         ::testing::Values(GiftCase{"small panels, gift level", 4, 4, false, true},
                                           GiftCase{"small panels, no gift level", 7, 4, false, false},
                                           GiftCase{"six rows, gift level", 44, 44, true, true},
                                           GiftCase{"six rows, no gift level", 44, 49, true, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(GamePlayLayout, TheGiftCheckAdvancesTheCountOnlyOnTheGiftLevelItself) {
  startLevel(4, 4);
  // The count moves from 4 to 9 during the set-up itself, so opening level 4 a second time
  // compares 4 with 9 and finds no gift.
  EXPECT_EQ(game.store.getInt("giftcnt"), 9);
  game.restart("GamePlay");
  EXPECT_FALSE(handler().giftcheck) << "level 4 opened again is no gift level";
  EXPECT_EQ(game.store.getInt("giftcnt"), 9);
  // Level 7 lies past the count of 4, yet the count stays: only an exact match moves it.
  game.store.setInt("level", 7);
  game.store.setInt("giftcnt", 4);
  game.restart("GamePlay");
  EXPECT_FALSE(handler().giftcheck);
  EXPECT_EQ(game.store.getInt("giftcnt"), 4);
}

class OutOfRangeLevel : public GamePlayLayout, public ::testing::WithParamInterface<int> {};

// The level number must be checked before it is used as an index. For a missing level the static
// letter count still has to become 0, or the value of an earlier level would remain.
TEST_P(OutOfRangeLevel, GivesAnEmptyBoardAndAWorkingScreen) {
  game.store.setInt("Coins", 100);
  startLevel(GetParam());
  EXPECT_EQ(LevelHandler::inputtextbox, 0);
  EXPECT_TRUE(handler().sixhint.empty());
  EXPECT_EQ(game.object("lessthensix").childCount(), 0u);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(game.object("CTextBox" + std::to_string(i)).activeInHierarchy());
  EXPECT_FALSE(game.text("PackName").empty());
  // A hint and a shuffle only sound; the coins stay.
  game.tap("HintButton");
  game.tap("ShuffleButton");
  EXPECT_EQ(game.store.getInt("Coins"), 100);
  // The whole list of effects is compared, so each tap gives exactly one sound and the start of
  // the scene gives none.
  EXPECT_EQ(game.audio.effects(), (std::vector<std::string>{"hint", "shufflesound"}));
}

// 250 is the first number past the catalogue, whose last level is 249. The smallest int is written
// as a subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Levels, OutOfRangeLevel, ::testing::Values(250, -1, 2147483647, -2147483647 - 1));

// In this scene the theme objects count from 0, so stored theme 2 shows Theme2. The menu scene
// counts them from 1 and shows Theme3 for the same value.
TEST_F(GamePlayLayout, AnUnknownThemeShowsThemeZero) {
  game.store.setInt("thePrefs", 9);
  startLevel(0);
  EXPECT_TRUE(game.active("Theme0"));
  EXPECT_TRUE(game.active("ThemeDecor0"));
  for (int t = 1; t < 4; ++t) EXPECT_FALSE(game.object("Theme" + std::to_string(t)).activeInHierarchy()) << t;
}

TEST_F(GamePlayLayout, TheChosenThemeIsTheOneShown) {
  game.store.setInt("thePrefs", 2);
  startLevel(0);
  EXPECT_TRUE(game.active("Theme2"));
  EXPECT_FALSE(game.object("Theme0").activeInHierarchy());
}

TEST_F(GamePlayLayout, TheObjectsScriptsRelyOnAreThere) {
  startLevel(0);
  GameObject& camera = game.object("Main Camera");
  EXPECT_EQ(camera.tag(), "MainCamera");
  // The tag is compared as spelled here, so the scene and whatever looks it up by tag have to
  // change together.
  EXPECT_EQ(game.object("Canvas").tag(), "UIManger");
  for (const char* name : {"HintButton", "ShuffleButton", "PauseButton", "ShopButton", "SoundOnButton",
                           "MusicOnButton", "CoinsText", "LevelNumber", "PackName", "PackLevel", "SelectedText",
                           "GameObjectAds", "lessSix", "lessthensix"})
    EXPECT_TRUE(game.active(name)) << name;
  // tryObject gives null for a missing object, which fails the check before the active state is
  // asked for. A renamed object is therefore not mistaken for a hidden one.
  for (const char* name :
       {"PauseDialog", "ResumeButton", "MainMenuButton", "CompleteDialog", "NextButton", "CompleteMenuButton",
        "RateUSDialog", "RateButton", "RateCloseButton", "Shop", "ShopCloseButton", "CaptionPanel", "CaptionText",
        "GiftAmount", "Glow", "Gift", "CoinimgButton", "Coinimg", "Loading", "SoundOffButton", "MusicOffButton",
        "GreaterSix", "ThreeRows", "SixRows", "FreeCoinsButton", "Buy1", "Buy5"})
    EXPECT_TRUE(game.tryObject(name) && !game.active(name)) << name << " exists and starts hidden";
}

}  // namespace
}  // namespace ww::test
