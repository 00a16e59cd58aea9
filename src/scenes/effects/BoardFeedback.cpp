#include "scenes/effects/BoardFeedback.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "play/AnswerBox.h"
#include "play/LevelHandler.h"
#include "scenes/effects/Flight.h"

namespace ww {

namespace {
constexpr float kLetterArc = 60;

bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

// The disc a wheel slot's letter sits on (its holder's "Bubble"), if it has one.
Image* bubbleOf(const GameObject& holder) {
  const GameObject* bubble = holder.findChild("Bubble");
  return bubble ? bubble->get<Image>() : nullptr;
}

// The boxes of a panel or row that the layout shows.
std::vector<GameObject*> shownBoxes(const GameObject& panelOrRow) {
  std::vector<GameObject*> out;
  for (const auto& box : panelOrRow.children())
    if (box->activeInHierarchy() && box->child(1)) out.push_back(box.get());
  return out;
}
}  // namespace

size_t BoardFeedback::flying() const {
  size_t n = 0;
  for (const auto& f : flights_) n += f.get() != nullptr;
  for (const auto& f : glides_) n += f.get() != nullptr;
  return n;
}

void BoardFeedback::onFirstFrame() {
  collectBoxes();
  const LevelHandler* handler = level.get();
  for (size_t i = 0; handler && i < slotLetters_.size() && i < handler->TextBoxAlpha.size(); ++i)
    if (const Label* label = handler->TextBoxAlpha[i].get()) slotLetters_[i] = label->text;
}

// The panels of the small-panel layout, or the rows of the six-row panel, whichever is in play.
void BoardFeedback::collectBoxes() {
  groups_.clear();
  const LevelHandler* handler = level.get();
  if (!handler) return;
  std::vector<const GameObject*> holders;
  for (const auto& panel : handler->matchobject)
    if (const GameObject* p = panel.get()) holders.push_back(p);
  if (const GameObject* rows = handler->GreaterSix.get(); rows && rows->activeInHierarchy())
    for (const auto& half : rows->children())
      for (const auto& row : half->children()) holders.push_back(row.get());
  for (const GameObject* holder : holders) {
    Group group;
    for (GameObject* box : shownBoxes(*holder)) group.boxes.push_back({box, isFound(*box)});
    if (!group.boxes.empty()) groups_.push_back(std::move(group));
  }
}

void BoardFeedback::onFrame() {
  answerNewlyFoundBoxes();
  followShuffles();
  std::erase_if(flights_, [](const Handle<GameObject>& f) { return !f; });
  std::erase_if(glides_, [](const Handle<GameObject>& f) { return !f; });
}

// A hint lights its box with the glow; that box gets the glow, not a flight.
bool BoardFeedback::hintedNow(const GameObject& box) const {
  const LevelHandler* handler = level.get();
  const GameObject* glow = handler ? handler->Glow.get() : nullptr;
  return glow && glow->activeInHierarchy() && near(glow->position(), box.position());
}

void BoardFeedback::answerNewlyFoundBoxes() {
  for (Group& group : groups_) {
    std::vector<size_t> fresh;
    for (size_t k = 0; k < group.boxes.size(); ++k) {
      Box& b = group.boxes[k];
      GameObject* box = b.box.get();
      if (!box || b.found || !isFound(*box)) continue;
      b.found = true;
      if (!hintedNow(*box)) fresh.push_back(k);
    }
    if (!fresh.empty() && !world().reducedMotion()) flyInto(group, fresh);
  }
}

void BoardFeedback::carryBubble(GameObject& flyer, const Image& bubble) {
  const GameObject& disc = bubble.object();
  flyer.setSize(disc.worldSize());
  Image& image = flyer.add<Image>();
  image.shape = bubble.shape;
  image.color = bubble.color;
}

GameObject& BoardFeedback::flyingLabel(const std::string& text, const Label& like, Vec3 at) {
  GameObject& flyer = world().create("FlyingLetter", &object());
  flyer.setSize({like.fontSize * 1.4f, like.fontSize * 1.4f});
  flyer.setPosition(at);
  Label& label = flyer.add<Label>(text, like.fontSize);
  label.color = like.color.withAlpha(1);
  label.bold = like.bold;
  return flyer;
}

// Letter k of the word leaves the plate from where the plate showed it, on a tile like the box's,
// and lands in box k; the box shows only its rim until then, and its pop waits for the landing.
void BoardFeedback::flyInto(const Group& group, const std::vector<size_t>& fresh) {
  const GameObject* shown = word.get();
  const Label* plateText = shown ? shown->get<Label>() : nullptr;
  if (!plateText) return;
  const Vec3 plate = shown->position();
  const float letters = static_cast<float>(group.boxes.size());
  for (size_t n = 0; n < fresh.size(); ++n) {
    const size_t k = fresh[n];
    GameObject* box = group.boxes[k].box.get();
    GameObject* tile = box ? box->child(0) : nullptr;
    Label* letter = tile ? tile->get<Label>() : nullptr;
    Image* tileImage = tile ? tile->get<Image>() : nullptr;
    if (!letter || !tileImage) continue;
    const Vec3 from{plate.x + (static_cast<float>(k) - (letters - 1) / 2) * kPlateLetterAdvance, plate.y, 0};
    const float boxScale = std::abs(tile->worldScale().x);
    GameObject& flyer = world().create("FlyingLetter", &object());
    flyer.setSize(tile->size());
    flyer.setPosition(from);
    Image& face = flyer.add<Image>();
    face.color = tileImage->color.withAlpha(1);
    face.shape = tileImage->shape;
    face.cornerRadius = tileImage->cornerRadius;
    Label& glyph = flyer.add<Label>(letter->text, letter->fontSize);
    glyph.color = letter->color.withAlpha(1);
    glyph.bold = letter->bold;
    Flight& flight = flyer.add<Flight>();
    flight.from = from;
    flight.to = box->position();
    flight.delay = kLetterStagger * static_cast<double>(n);
    flight.seconds = kLetterFlight;
    flight.arc = kLetterArc;
    // It leaves the plate at the size the plate showed the letter and lands at the box's size.
    flight.startScale = plateText->fontSize / letter->fontSize;
    flight.endScale = boxScale;
    flyer.setLocalScale({flight.startScale, flight.startScale, 1});
    tileImage->setEnabled(false);
    letter->shownText = "";
    if (auto* pop = box->get<Animator>()) pop->replayAfter(flight.delay + flight.seconds);
    Handle<GameObject> waiting(tile);
    flight.arrived = [waiting] {
      if (GameObject* t = waiting.get()) {
        if (Image* image = t->get<Image>()) image->setEnabled(true);
        if (Label* l = t->get<Label>()) l->shownText.reset();
      }
    };
    flights_.emplace_back(flyer);
  }
}

void BoardFeedback::followShuffles() {
  LevelHandler* handler = level.get();
  if (!handler) return;
  const int letters = std::clamp(LevelHandler::inputtextbox, 0, 6);
  std::array<std::string, 6> now;
  for (int i = 0; i < letters && static_cast<size_t>(i) < handler->TextBoxAlpha.size(); ++i)
    if (const Label* label = handler->TextBoxAlpha[static_cast<size_t>(i)].get())
      now[static_cast<size_t>(i)] = label->text;
  if (now == slotLetters_) return;
  if (!world().reducedMotion()) glide(slotLetters_, now, letters);
  slotLetters_ = now;
}

// Each slot's new letter glides in from the slot that held it before (the first unclaimed one, when
// a letter is on the wheel twice); letters that stayed put do not move.
void BoardFeedback::glide(const std::array<std::string, 6>& before, const std::array<std::string, 6>& after,
                          int letters) {
  LevelHandler* handler = level.get();
  for (const auto& g : glides_)
    if (GameObject* flyer = g.get()) world().destroy(*flyer);
  glides_.clear();
  for (int i = 0; i < letters; ++i)
    if (const GameObject* holder = handler->TextBox[static_cast<size_t>(i)].get())
      if (Image* bubble = bubbleOf(*holder)) bubble->setEnabled(true);
  std::array<bool, 6> claimed{};
  std::array<int, 6> source{};
  source.fill(-1);
  for (int i = 0; i < letters; ++i)
    if (before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)]) {
      source[static_cast<size_t>(i)] = i;
      claimed[static_cast<size_t>(i)] = true;
    }
  for (int i = 0; i < letters; ++i) {
    if (source[static_cast<size_t>(i)] >= 0) continue;
    for (int j = 0; j < letters; ++j)
      if (!claimed[static_cast<size_t>(j)] && before[static_cast<size_t>(j)] == after[static_cast<size_t>(i)]) {
        source[static_cast<size_t>(i)] = j;
        claimed[static_cast<size_t>(j)] = true;
        break;
      }
  }
  for (int i = 0; i < letters; ++i) {
    const int j = source[static_cast<size_t>(i)];
    Label* label = handler->TextBoxAlpha[static_cast<size_t>(i)].get();
    if (!label) continue;
    label->shownText.reset();
    if (j < 0 || j == i) continue;  // not a reordering of the same letters: simply shown
    const GameObject* fromHolder = handler->TextBox[static_cast<size_t>(j)].get();
    const GameObject* toHolder = handler->TextBox[static_cast<size_t>(i)].get();
    if (!fromHolder || !toHolder) continue;
    GameObject& flyer = flyingLabel(label->text, *label, fromHolder->position());
    // The letter moves on its disc: the slot's own disc waits, empty of both, until it lands.
    Image* bubble = bubbleOf(*toHolder);
    if (bubble) carryBubble(flyer, *bubble);
    Flight& flight = flyer.add<Flight>();
    flight.from = fromHolder->position();
    flight.to = toHolder->position();
    flight.seconds = kGlide;
    label->shownText = "";
    if (bubble) bubble->setEnabled(false);
    Handle<Label> waiting(label);
    Handle<Image> waitingBubble(bubble);
    flight.arrived = [waiting, waitingBubble] {
      if (Label* l = waiting.get()) l->shownText.reset();
      if (Image* b = waitingBubble.get()) b->setEnabled(true);
    };
    glides_.emplace_back(flyer);
  }
}

}  // namespace ww
