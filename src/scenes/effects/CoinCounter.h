#pragma once
// Counts a coin label up or down to the value the game wrote, for the eye only: the label's text
// holds the new value at once (the game and scripts read it), while what is drawn runs from the old
// value to the new one. Coins gained also fly to the counter from where they came from, and the
// count starts as the first of them lands. While game time is held (the pause card is up) a count
// ends at once, so the label shows the coins the store holds. A count too long for the label's box
// draws smaller, on one line.
//
//   CoinCounter& counter = coinsText.add<CoinCounter>();
//   counter.icon = &coinIcon;
//   counter.layer = &effectsLayer;
//   counter.sources = {&giftAmount, &giftButton};
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Label;

class CoinCounter : public Behaviour {
 public:
  static constexpr double kCountSeconds = 0.6;
  static constexpr double kCoinFlight = 0.5;
  static constexpr double kCoinStagger = 0.06;
  static constexpr int kMostCoins = 8;

  // Where gained coins come from: the first of these that is active; the canvas centre when none is.
  std::vector<Handle<GameObject>> sources;
  // The counter's coin, where flying coins land; it pops as each lands when it has an Animator.
  Handle<GameObject> icon;
  // Where the flying coins are drawn (above the panels they fly over); no coins fly without it.
  Handle<GameObject> layer;
  float coinSize = 70;

  void onFirstFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

  bool counting() const { return counting_; }
  // How many coins fly for a gain.
  static int coinsFor(long long gain);

 private:
  void startCount(long long from, long long to);
  void launchCoins(long long gain);
  void show(long long value);
  void draw(Label& label, const std::string& text);
  void fitOnOneLine(Label& label);
  long long drawnValue() const;

  std::optional<long long> value_;
  std::optional<float> fullSize_;  // the label's own font size
  long long from_ = 0;
  long long to_ = 0;
  double elapsed_ = 0;
  double wait_ = 0;
  bool counting_ = false;
};

}  // namespace ww
