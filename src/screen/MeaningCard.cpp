/*
 * On the first frame each row in play becomes a word with a tap button laid over its boxes, and
 * the objects that block input are listed as dialogs. Each frame then opens the taps of found
 * words and, while a card shows, decides whether to close it. A tap fills the three labels, sizes
 * and places the card from them, and only then shows the panel. The text in shown_ is the open
 * state that the frame step goes by.
 */
#include "screen/MeaningCard.h"

#include <algorithm>
#include <cmath>

#include "levels/WordMeanings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"
#include "platform/World.h"
#include "play/AnswerBox.h"
#include "play/BoardBand.h"
#include "play/LevelHandler.h"
#include "screen/UIManager.h"
#include "state/GameNames.h"

namespace ww {

namespace {
// Changes A to Z only; other bytes, such as those of accented letters, pass through.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// A box's drawn edges in canvas units.
struct Extent {
  float left, right, bottom, top;
};
Extent extentOf(const GameObject& box) {
  const Vec3 at = box.position();
  const float halfW = box.worldSize().x / 2, halfH = box.worldSize().y / 2;
  return {at.x - halfW, at.x + halfW, at.y - halfH, at.y + halfH};
}
}  // namespace

const Operations& MeaningCard::operations() const {
  static const Operations table =
      Operations::of<MeaningCard>().add("ShowMeaning", &MeaningCard::ShowMeaning).add("Close", &MeaningCard::Close);
  return table;
}

void MeaningCard::onFirstFrame() {
  // The words must exist before openTaps runs, so that a word already found at the start is open
  // from the first frame.
  gatherWords();
  openTaps();
  // The list is made once; later frames check only whether its objects are active.
  world().forEachObject([this](GameObject& o) {
    if (const Image* image = o.get<Image>(); image && image->blocksInput) dialogs_.emplace_back(&o);
  });
}

bool MeaningCard::aDialogIsShown() const {
  if (world().overlayShown()) return true;
  return std::any_of(dialogs_.begin(), dialogs_.end(), [](const Handle<GameObject>& d) {
    const GameObject* dialog = d.get();
    return dialog && dialog->activeInHierarchy();
  });
}

// Without a holder no words are gathered, and so no meaning can be asked for.
void MeaningCard::gatherWords() {
  GameObject* holder = taps.get();
  if (!holder) return;
  for (GameObject* row : rowsInPlay(world())) {
    Word word;
    // The span starts inside out so that the first box replaces all four edges.
    Extent span{1e9f, -1e9f, 1e9f, -1e9f};
    for (const auto& box : row->children()) {
      if (!box->activeSelf()) continue;
      word.text += boxLetter(*box);
      word.boxes.emplace_back(box.get());
      const Extent e = extentOf(*box);
      span = {std::min(span.left, e.left), std::max(span.right, e.right), std::min(span.bottom, e.bottom),
              std::max(span.top, e.top)};
    }
    // A row with no letters gets no tap area. This also means a kept word has at least one box,
    // which found() relies on, as a test of all boxes is true for an empty list.
    if (word.text.empty()) continue;
    GameObject& area = world().create("MeaningTap" + std::to_string(words_.size()), holder);
    // The area covers the gaps between boxes too: edges at -150 and 50 give a centre of -50 and a
    // width of 200.
    area.setPosition({(span.left + span.right) / 2, (span.bottom + span.top) / 2, 0});
    area.setSize({span.right - span.left, span.top - span.bottom});
    Button& button = area.add<Button>();
    button.bind(*this, "ShowMeaning");
    // Closed until openTaps sees the word found.
    button.setEnabled(false);
    word.tap = &button;
    words_.push_back(std::move(word));
  }
}

bool MeaningCard::found(const Word& word) const {
  return std::all_of(word.boxes.begin(), word.boxes.end(), [](const Handle<GameObject>& box) {
    const GameObject* b = box.get();
    // A box that no longer exists counts as not found, which keeps the word's tap closed.
    return b && isFound(*b);
  });
}

// A word's tap opens once the word is found.
void MeaningCard::openTaps() {
  for (const Word& word : words_)
    if (Button* tap = word.tap.get()) tap->setEnabled(found(word));
}

void MeaningCard::onFrame() {
  openTaps();
  if (shown_.empty()) return;
  shownFor_ += frameTime();
  if (world().pointer().pressed || shownFor_ >= kShownSeconds || aDialogIsShown()) Close();
}

void MeaningCard::ShowMeaning(GameObject& tapArea) {
  for (const Word& word : words_) {
    // The button identifies the word, so two rows with the same text still have their own taps.
    if (word.tap.get() != tapArea.get<Button>()) continue;
    if (!found(word)) return;
    const WordMeaning* meaning = WordMeanings::of(word.text);
    if (Label* label = wordText.get()) label->setText(word.text);
    std::string kind = meaning ? meaning->partOfSpeech : "";
    // The base form is added only when it differs from the word apart from case: RAN as a verb of
    // "run" reads "verb · run", while RUN reads "verb".
    if (meaning && lower(meaning->lemma) != lower(word.text)) kind += std::string(" \u00b7 ") + meaning->lemma;
    if (Label* label = kindText.get()) label->setText(kind);
    if (Label* label = definitionText.get()) label->setText(meaning ? meaning->definition : kNoMeaning);
    // Placing reads the texts just set, so it has to follow them.
    placeCard();
    shown_ = word.text;
    shownFor_ = 0;
    if (GameObject* panel = card.get()) panel->setActive(true);
    if (!meaning) return;
    if (GameObject* canvas = world().findWithTag(names::kScreenTag))
      if (auto* ui = canvas->get<UIManager>()) ui->clickbtnsound();
    return;
  }
}

void MeaningCard::Close() {
  // Emptying the word also stops the countdown in onFrame.
  shown_.clear();
  if (GameObject* panel = card.get()) panel->setActive(false);
}

// Sized to its definition as the painter wraps it, and put in the band between the lowest boxes and
// the word plate; where the band is too narrow (a crowded level), under the boxes over the top of
// the wheel.
void MeaningCard::placeCard() {
  GameObject* panel = card.get();
  Label* title = wordText.get();
  Label* kind = kindText.get();
  Label* definition = definitionText.get();
  if (!panel || !title || !kind || !definition) return;
  const float room = definition->object().size().x;
  // The label's width is fixed and the text wraps inside it, so the line count alone sets the
  // height.
  const int lines = TextMetrics::lines(world(), definition->text, definition->fontSize, room, definition->bold);
  const float textHeight = static_cast<float>(lines) * TextMetrics::lineHeight(definition->fontSize, definition->bold);
  // The word, its kind when it has one, then the definition.
  const float above = kind->text.empty() ? kWordLine : kWordLine + kKindLine;
  // With a kind and 80 units of definition this is 76 + 54 + 80 + 48 = 258. The places below are
  // measured down from the top edge, at height / 2.
  const float height = above + textHeight + 2 * kMargin;
  title->object().setLocalPosition({0, height / 2 - kMargin - kWordLine / 2, 0});
  kind->object().setLocalPosition({0, height / 2 - kMargin - kWordLine - kKindLine / 2, 0});
  definition->object().setSize({room, textHeight});
  definition->object().setLocalPosition({0, height / 2 - kMargin - above - textHeight / 2, 0});
  panel->setSize({panel->size().x, height});

  const LevelHandler* handler = level.get();
  const BoardBand band = handler ? BoardBand::of(*handler) : BoardBand{};
  const float free = band.height() - 2 * kMargin;
  // A card of 258 needs a band of at least 306 to be centred. In a lower one it hangs a margin
  // below the band's top: with the top at 100 its centre is 100 - 24 - 129 = -53.
  const float centre = free >= height ? band.middle() : band.top - kMargin - height / 2;
  panel->setPosition({0, centre, 0});
}

}  // namespace ww
