// The animations only draw: a game played with every effect of the scenes stripped out and the
// same game played with them makes the same stores, sounds, adverts, scenes, texts and shown
// objects, frame by frame (the onboarding's own key aside).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/Label.h"
#include "scenes/effects/BoardFeedback.h"
#include "scenes/effects/ClosingGap.h"
#include "scenes/effects/CoinCounter.h"
#include "scenes/effects/Flight.h"
#include "scenes/effects/GlowFit.h"
#include "scenes/effects/LevelButtonMarks.h"
#include "scenes/effects/Onboarding.h"
#include "scenes/effects/RejectedWordPlate.h"
#include "scenes/effects/SceneFade.h"
#include "state/PrefKeys.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Objects that exist only for the effects, and what they alone show or hide.
const std::set<std::string> kEffectObjects{"BoardFeedback", "CoinFlights", "SceneFade",
                                           "DoneMark",      "CurrentRing", "RejectedWordPlate"};

template <class T>
void removeAll(GameObject& o) {
  for (T* b : o.getAll<T>()) o.remove(*b);
}

void stripEffects(World& world) {
  world.forEachObject([](GameObject& o) {
    removeAll<BoardFeedback>(o);
    removeAll<CoinCounter>(o);
    removeAll<Flight>(o);
    removeAll<SceneFade>(o);
    removeAll<GlowFit>(o);
    removeAll<ClosingGap>(o);
    removeAll<LevelButtonMarks>(o);
    removeAll<Onboarding>(o);
    removeAll<RejectedWordPlate>(o);
    // The dialog's scale-in; the boxes' reveal animators are the game's and stay.
    if (auto* a = o.get<Animator>(); a && a->curve == Animator::Curve::ScaleIn) o.remove(*a);
  });
}

void describe(const GameObject& o, std::ostream& out) {
  if (kEffectObjects.count(o.name())) return;
  out << o.name() << (o.activeInHierarchy() ? "+" : "-");
  if (const Label* label = o.get<Label>()) out << "'" << label->text << "'";
  out << ";";
  for (const auto& child : o.children()) describe(*child, out);
}

// What the game has done by the end of a frame, as far as the game's own rules reach.
std::string snapshot(GameHarness& game) {
  std::ostringstream out;
  World& world = game.world();
  out << world.sceneName() << " t=" << world.gameTime() << " scale=" << world.timeScale() << "\n";
  for (const PrefEntry& entry : game.store.entries())
    if (entry.key != keys::kOnboardingDone.name) out << entry.key << "=" << entry.text << " ";
  out << "\nsounds:";
  for (const std::string& clip : game.audio.takeEffects()) out << clip << " ";
  out << "\nadverts:" << game.adverts.shown().size() << " links:" << game.links.opened().size() << "\n";
  for (const auto& root : world.roots()) describe(*root, out);
  return out.str();
}

struct Recording {
  std::vector<std::string> frames;
  int framesWithThingsInFlight = 0;
  int framesCounting = 0;
};

void record(GameHarness& game, Recording& into, bool withEffects) {
  game.betweenFrames = [&game, &into, withEffects](World& world) {
    if (!withEffects && world.framesInScene() == 0) stripEffects(world);
    into.frames.push_back(snapshot(game));
    bool flying = false, counting = false;
    world.forEachObject([&](GameObject& o) {
      flying = flying || o.name() == "FlyingLetter" || o.name() == "FlyingCoin";
      if (const CoinCounter* counter = o.get<CoinCounter>()) counting = counting || counter->counting();
    });
    into.framesWithThingsInFlight += flying;
    into.framesCounting += counting;
  };
}

// A bit of everything: the first level with a rejected word, a shuffle, a hint and the gift; the
// next level; pause and back to the menus; a level from its button; the shop's free coins; the
// reward calendar.
void play(GameHarness& game) {
  game.start();
  game.tap("play");
  game.waitSeconds(1);
  game.drag("ROF");
  game.waitSeconds(0.2);
  game.drag("OR");
  game.tap("ShuffleButton");
  game.waitSeconds(0.1);
  game.tap("HintButton");
  game.waitSeconds(0.5);
  game.drag("OF");
  game.drag("FOR");
  game.waitSeconds(1.6);
  game.tap("CoinimgButton");
  game.waitSeconds(2);
  game.tap("NextButton");
  game.waitSeconds(0.5);
  game.drag("MY");
  game.tap("PauseButton");
  game.waitSeconds(0.3);
  game.tap("ResumeButton");
  game.drag("GYM");
  game.waitSeconds(2.2);
  // The gift of level 1 counted a third completion: rate-us is up.
  game.tap("RateCloseButton");
  game.tap("CompleteMenuButton");
  game.waitSeconds(0.5);
  game.tap("levelselection");
  game.waitSeconds(0.3);
  game.tap("fish");
  game.waitSeconds(0.3);
  game.tap("FishGroups/0");
  game.waitSeconds(0.3);
  game.tap("LevelButtons5/3");
  game.waitSeconds(0.5);
  game.tap("ShopButton");
  game.tap("FreeCoinsButton");
  game.waitSeconds(1);
  game.tap("ShopCloseButton");
  game.drag("OWL");
  game.waitSeconds(0.5);
  game.loadScene("DailyRewardsExampleCanvas");
  game.waitSeconds(0.3);
  game.tap("BtnClaim");
  game.waitSeconds(1);
}

// The first frame where the two recordings part, shown around where they differ.
void expectSameFrames(const Recording& a, const Recording& b, const char* aIs, const char* bIs) {
  ASSERT_EQ(a.frames.size(), b.frames.size());
  for (size_t i = 0; i < a.frames.size(); ++i) {
    const std::string& x = a.frames[i];
    const std::string& y = b.frames[i];
    if (x == y) continue;
    size_t at = 0;
    while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
    const size_t from = at > 120 ? at - 120 : 0;
    FAIL() << "frame " << i << " differs\n" << aIs << ": ..." << x.substr(from, 240) << "\n" << bIs << ": ..."
           << y.substr(from, 240);
  }
}

TEST(EffectsLeaveTheGameAlone, APlaythroughWithAndWithoutThemIsTheSameFrameByFrame) {
  Recording plain, animated;
  {
    GameHarness game;
    record(game, plain, false);
    play(game);
  }
  {
    GameHarness game;
    record(game, animated, true);
    play(game);
  }
  ASSERT_FALSE(::testing::Test::HasFailure()) << "the playthrough itself went wrong";
  expectSameFrames(plain, animated, "without effects", "with effects   ");
  EXPECT_GT(plain.frames.size(), 600u);
  // The comparison means something: the effects ran in one game and not in the other.
  EXPECT_GT(animated.framesWithThingsInFlight, 30);
  EXPECT_GT(animated.framesCounting, 30);
  EXPECT_EQ(plain.framesWithThingsInFlight + plain.framesCounting, 0);
  EXPECT_NE(plain.frames.back().find("DailyRewardsExampleCanvas"), std::string::npos);
}

// Motion turned down ends every effect at once (nothing flies, nothing counts), and the game plays
// the same: its store, sounds, texts and shown objects, frame by frame, and its random numbers.
TEST(EffectsLeaveTheGameAlone, WithMotionTurnedDownThePlaythroughIsTheSameFrameByFrame) {
  Recording moving, still;
  {
    GameHarness game;
    record(game, moving, true);
    play(game);
  }
  {
    GameHarness game;
    game.screen.setPrefersReducedMotion(true);
    record(game, still, true);
    play(game);
  }
  ASSERT_FALSE(::testing::Test::HasFailure()) << "the playthrough itself went wrong";
  expectSameFrames(moving, still, "with motion        ", "with motion turned down");
  EXPECT_GT(moving.framesWithThingsInFlight, 30);
  EXPECT_GT(moving.framesCounting, 30);
  EXPECT_EQ(still.framesWithThingsInFlight + still.framesCounting, 0);
}

}  // namespace
}  // namespace ww::test
