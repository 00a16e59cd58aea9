#include "scenes/effects/CoinCounter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "platform/World.h"
#include "scenes/effects/Flight.h"

namespace ww {

namespace {
std::optional<long long> parse(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

constexpr float kCoinArc = 160;
}  // namespace

int CoinCounter::coinsFor(long long gain) {
  if (gain <= 0) return 0;
  return static_cast<int>(std::clamp<long long>(gain / 5, 3, kMostCoins));
}

// The label always draws what the counter shows, so a value the game writes after this frame's
// count (a delayed call) is not drawn before the count starts from the old one.
void CoinCounter::onFirstFrame() {
  if (Label* label = object().get<Label>()) {
    value_ = parse(label->text);
    draw(*label, label->text);
  }
}

void CoinCounter::onDisable() {
  counting_ = false;
  if (Label* label = object().get<Label>()) {
    label->shownText.reset();
    fitOnOneLine(*label);
  }
}

void CoinCounter::onEnable() {
  if (Label* label = object().get<Label>()) {
    value_ = parse(label->text);
    draw(*label, label->text);
  }
}

void CoinCounter::onFrame() {
  Label* label = object().get<Label>();
  if (!label) return;
  const std::optional<long long> now = parse(label->text);
  if (now != value_) {
    // Only a change from one number to another is counted; anything else is simply shown.
    if (now && value_ && !world().reducedMotion()) {
      const long long from = counting_ ? drawnValue() : *value_;
      startCount(from, *now);
      if (*now > *value_) launchCoins(*now - *value_);
    } else {
      counting_ = false;
    }
    value_ = now;
  }
  // Time held (the pause card over it): the count ends, and the label under the card shows the coins
  // the store holds. With motion turned down there is no count at all.
  if (counting_ && (world().timeScale() <= 0 || world().reducedMotion())) counting_ = false;
  if (!counting_) {
    draw(*label, label->text);
    return;
  }
  if (wait_ > 0) {
    wait_ -= frameTime();
    return;
  }
  elapsed_ += frameTime();
  if (elapsed_ >= kCountSeconds) counting_ = false;
  show(counting_ ? drawnValue() : to_);
}

long long CoinCounter::drawnValue() const {
  const double t = std::clamp(elapsed_ / kCountSeconds, 0.0, 1.0);
  return from_ + std::llround(static_cast<double>(to_ - from_) * easeOut(t));
}

void CoinCounter::show(long long value) {
  if (Label* label = object().get<Label>()) draw(*label, std::to_string(value));
}

void CoinCounter::draw(Label& label, const std::string& text) {
  label.shownText = text;
  fitOnOneLine(label);
}

// A long count (five digits or more on the game screen) draws smaller rather than wrapping onto a
// second line of its pill.
void CoinCounter::fitOnOneLine(Label& label) {
  if (!fullSize_) fullSize_ = label.fontSize;
  label.fontSize = TextMetrics::sizeToFit(world(), label.drawnText(), *fullSize_, object().size().x, label.bold);
}

void CoinCounter::startCount(long long from, long long to) {
  from_ = from;
  to_ = to;
  elapsed_ = 0;
  wait_ = 0;
  counting_ = true;
  show(from);
}

void CoinCounter::launchCoins(long long gain) {
  GameObject* target = icon.get();
  GameObject* into = layer.get();
  if (!target || !into) return;
  Vec3 from{};
  for (const Handle<GameObject>& source : sources)
    if (GameObject* s = source.get(); s && s->activeInHierarchy()) {
      from = s->position();
      break;
    }
  const int count = coinsFor(gain);
  Handle<GameObject> landing(target);
  for (int i = 0; i < count; ++i) {
    const float spread = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 26;
    GameObject& coin = world().create("FlyingCoin", into);
    coin.setSize({coinSize, coinSize});
    coin.setPosition({from.x + spread, from.y, 0});
    Image& image = coin.add<Image>();
    image.shape = Shape::Circle;
    // The coins look like the counter's own coin.
    if (const Image* look = target->get<Image>()) {
      image.color = look->color;
      image.icon = look->icon;
      image.iconColor = look->iconColor;
    }
    Flight& flight = coin.add<Flight>();
    flight.from = coin.position();
    flight.to = target->position();
    flight.delay = kCoinStagger * i;
    flight.seconds = kCoinFlight;
    flight.arc = kCoinArc;
    flight.endScale = 0.7f;
    flight.arrived = [landing] {
      if (GameObject* t = landing.get())
        if (auto* pop = t->get<Animator>()) pop->replayAfter(0);
    };
  }
  // The count starts as the first coin lands.
  wait_ = kCoinFlight;
}

}  // namespace ww
