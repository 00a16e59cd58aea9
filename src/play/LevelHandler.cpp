/*
 * Builds the board for the level number held in prefs, judges each released word against it, and
 * runs hints, the shuffle, the gift payment and the completion dialog. Levels with more than six
 * words fill label rows that come from the scene; the others instantiate panels from prefabs.
 * Progress is not stored as a number: MatchingWord and Hint count the covers still active in the
 * layout in play. Members such as comche, ise, temcounter and temsixcheck accumulate, so they need
 * resetting between uses. onCreate must run first, since it fills words, inputtextbox and the
 * cover list.
 */
#include "play/LevelHandler.h"

#include <algorithm>
#include <array>
#include <limits>

#include "levels/LevelCatalogue.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "play/AnswerBox.h"
#include "play/CameraShake.h"
#include "play/CameraShake1.h"
#include "play/GameScreen.h"
#include "play/WordInput.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"
#include "state/SavedState.h"

namespace ww {

int LevelHandler::inputtextbox = 0;

namespace {
const bool registered = ProgramStatics::onReset([] { LevelHandler::inputtextbox = 0; });

// A level of exactly six words still takes the small panels, which matches the six entries of
// kRowHeights.
constexpr int kSmallLayoutMaxWords = 6;
constexpr int kRowsPerClass = 6;
constexpr size_t kMaxLetters = 6;

// Local y of the small-panel rows, top to bottom, in the units of "lessthensix".
constexpr std::array<float, 6> kRowHeights{684, 530, 382, 231, 82, -69};
// Local x that centres a panel of 2 to 6 boxes.
constexpr std::array<float, 7> kPanelX{0, 0, -59.00001f, -115, -169, -230, -291};

// First anchor for a wheel of 3, 4, 5 and 6 letters.
int anchorOffset(int letters) {
  // Each size starts after the anchors of the smaller ones: 3 for a wheel of four, 3 + 4 = 7 for
  // five, 7 + 5 = 12 for six. Six letters then end at anchor 12 + 5 = 17, the last of the 18.
  switch (letters) {
    case 3: return 0;
    case 4: return 3;
    case 5: return 7;
    case 6: return 12;
    default: return 0;
  }
}

// Gives nullptr both for an index past the end and for an empty handle, so callers need a single
// test.
template <class T>
T* at(const std::vector<Handle<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

// A missing label reads as "", so it adds nothing when a row's letters are joined into a word.
std::string labelText(const std::vector<Handle<Label>>& labels, size_t index) {
  const Label* label = at(labels, index);
  return label ? label->text : std::string();
}

// The panel copies are told apart by their names; the number is the count of boxes.
size_t boxesOfPanel(const GameObject& panel) {
  static const std::array<std::string, 5> names{"2panel(Clone)", "3panel(Clone)", "4panel(Clone)", "5panel(Clone)",
                                                "6panel(Clone)"};
  // Entry i stands for i + 2 boxes, so "4panel(Clone)" at index 2 gives 4. The cap at childCount()
  // keeps callers from asking for a child the panel lacks; an unlisted name gives 0 and the panel
  // is skipped.
  for (size_t i = 0; i < names.size(); ++i)
    if (panel.name() == names[i]) return std::min(i + 2, panel.childCount());
  return 0;
}

// Tests the state in the hierarchy, so a cover whose box was hidden drops out of the count even if
// the cover itself was never switched off.
int countActive(const std::vector<Handle<GameObject>>& list) {
  int count = 0;
  for (const auto& handle : list)
    if (const GameObject* o = handle.get(); o && o->activeInHierarchy()) ++count;
  return count;
}

int giftAmount(size_t letters, int perLetter) {
  // Multiplied in 64 bits and then clamped: 6 letters at 500,000,000 each make 3,000,000,000,
  // which is cut to 2,147,483,647 instead of overflowing int.
  const long long amount = static_cast<long long>(letters) * perLetter;
  return static_cast<int>(std::clamp<long long>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

const Operations& LevelHandler::operations() const {
  static const Operations table = Operations::of<LevelHandler>()
                                      .add("MatchingWord", &LevelHandler::MatchingWord)
                                      .add("Hint", &LevelHandler::Hint)
                                      .add("shuffle", &LevelHandler::shuffle)
                                      .add("completDilog", &LevelHandler::completDilog)
                                      .add("compwait", &LevelHandler::compwait);
  return table;
}

GameScreen* LevelHandler::ui() const { return GameScreen::on(world().find(names::kCanvas)); }

WordInput* LevelHandler::input() const { return WordInput::on(&object()); }

const std::string& LevelHandler::builtWord() const {
  // The method returns a reference, so the case without a word input needs a string that outlives
  // the call.
  static const std::string none;
  const WordInput* word = input();
  return word ? word->builtWord() : none;
}

void LevelHandler::clearShownWord() const {
  if (const WordInput* word = input())
    if (Label* shown = word->shownWord()) shown->setText("");
}

// The layout in play is not kept in a field; it is read from whether GreaterSix is active. The
// answer is therefore meaningful only after Level() has switched one of the two layouts on.
bool LevelHandler::sixRowsInPlay() const {
  const GameObject* rows = GreaterSix.get();
  return rows && rows->activeInHierarchy();
}

const std::vector<Handle<GameObject>>& LevelHandler::coversInPlay() const {
  return sixRowsInPlay() ? hintboxes : sixhint;
}

// ---- set-up ----------------------------------------------------------------------------------

void LevelHandler::onCreate() {
  const int level = keys::kLevel.read(prefs());
  const int gift = keys::kGiftCount.read(prefs());
  // The gift counter moves on at set-up, not at payment: with level 5 and counter 5 it becomes 10
  // at once, so setting up level 5 again finds no match and giftcheck stays false.
  if (level == gift) {
    keys::kGiftCount.write(prefs(), saturatingAdd(gift, 5));
    giftcheck = true;
  }
  // Zeroed before Level(), which returns early when there is no record and would otherwise leave
  // the letter count of the previous level.
  inputtextbox = 0;
  Level();
  // Needs the panels that centerword() placed during Level(). The six-row layout skips this
  // because its cover list, hintboxes, comes from the scene.
  if (!sixRowsInPlay()) sixpanelhintfuc();
}

void LevelHandler::Level() {
  const LevelRecord* record = LevelCatalogue::record(keys::kLevel.read(prefs()));
  if (!record) return;  // outside 0..249: the board stays empty
  wordscount = static_cast<int>(record->words.size());
  words = record->words;
  if (wordscount > kSmallLayoutMaxWords) {
    if (GameObject* rows = GreaterSix.get()) rows->setActive(true);
    AssingAlbeth();
  } else {
    if (GameObject* panels = lessSix.get()) panels->setActive(true);
    centerword();
  }
  // charactor has six entries, so a longer record is cut to its first six letters.
  const size_t letters = std::min(record->charactor.size(), kMaxLetters);
  for (size_t i = 0; i < letters; ++i) charactor[i] = record->charactor[i];
  // Also read outside this class: Touches takes it as the limit for its trail segments and for the
  // slots whose hover areas it opens.
  inputtextbox = static_cast<int>(letters);
  for (size_t i = 0; i < letters; ++i)
    if (Label* label = at(TextBoxAlpha, i)) label->setText(charactor[i]);
}

const Prefab* LevelHandler::panelTemplate(size_t letters) const {
  switch (letters) {
    case 2: return &twopanel;
    case 3: return &thrpanel;
    case 4: return &fourpanel;
    case 5: return &fivepanel;
    case 6: return &sixpanel;
    default: return nullptr;
  }
}

void LevelHandler::centerword() {
  // One entry per word, all empty at first. Words without a usable prefab leave empty handles at
  // the end, which is why the readers of matchobject test for null.
  matchobject.assign(static_cast<size_t>(wordscount), Handle<GameObject>());
  GameObject* holder = world().find(names::kSmallPanels);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& letters = words[i];
    // Rows follow the panels placed so far, not the word index, so a skipped word leaves no gap:
    // the first panel sits at 684, the second at 530. The test keeps the index inside the six
    // heights.
    if (centercount <= 5) centerpos = kRowHeights[static_cast<size_t>(centercount)];
    const Prefab* prefab = panelTemplate(letters.size());
    if (!prefab || !*prefab) continue;
    GameObject& copy = world().instantiate(*prefab, holder);
    childobj = &copy;
    copy.setLocalScale({1, 1, 1});
    // Indexing kPanelX by word length is in range because panelTemplate() has already turned away
    // lengths outside 2 to 6; a four-letter word gets x = -169.
    copy.setLocalPosition({kPanelX[letters.size()], centerpos, copy.position().z});
    matchobject[static_cast<size_t>(centercount)] = &copy;
    // The gift word is the last one in the record's list; matchRow and givecoinsanimation rely on
    // the same position through words.back().
    const bool giftWord = giftcheck && i + 1 == words.size();
    for (size_t k = 0; k < letters.size(); ++k) {
      GameObject* box = copy.child(k);
      if (!box) continue;
      if (giftWord)
        if (GameObject* icon = giftIconOf(*box)) icon->setActive(true);
      if (GameObject* letter = letterOf(*box))
        if (auto* label = letter->get<Label>()) label->setText(std::string(1, letters[k]));
    }
    ++centercount;
  }
}

// Sorts words by length into two sets of rows: up to three letters go to threeboxes, four to six
// go to sixboxes, longer ones are not placed. The third long word has row 2, so a five-letter one
// fills labels 12 to 16 and leaves label 17 empty.
void LevelHandler::AssingAlbeth() {
  smallcount = 0;
  largecount = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& letters = words[i];
    const size_t length = letters.size();
    if (length <= 3) {
      const int row = smallcount;
      if (row < kRowsPerClass)
        for (size_t k = 0; k < length; ++k)
          if (Label* label = at(threeboxes, static_cast<size_t>(3 * row) + k)) label->setText(std::string(1, letters[k]));
      smallcount = row + 1;
    } else if (length <= 6) {
      const int row = largecount;
      const bool giftWord = giftcheck && i + 1 == words.size();
      if (row < kRowsPerClass)
        for (size_t k = 0; k < length; ++k) {
          Label* label = at(sixboxes, static_cast<size_t>(6 * row) + k);
          if (!label) continue;
          label->setText(std::string(1, letters[k]));
          if (giftWord)
            if (GameObject* box = label->object().parent())
              if (GameObject* icon = giftIconOf(*box)) icon->setActive(true);
        }
      // Counts on past the sixth row, so surplus words fail the row test above and are dropped
      // instead of overwriting earlier ones.
      largecount = row + 1;
    }
  }
  // Boxes that received no letter are hidden, so their covers never count as unrevealed.
  auto hideEmpty = [](const std::vector<Handle<Label>>& labels) {
    // Emptiness of the text is the only sign of an unused box, so an unused label must hold no
    // text by the time this runs.
    for (const auto& handle : labels)
      if (Label* label = handle.get(); label && label->text.empty())
        if (GameObject* box = label->object().parent()) box->setActive(false);
  };
  hideEmpty(threeboxes);
  hideEmpty(sixboxes);
}

// The covers of every placed box, first letters of all words first, then second letters, ...
void LevelHandler::sixpanelhintfuc() {
  // Two passes under the same condition, first counting and then filling, so sixhintcunter cannot
  // run past the list. Panels of three and two boxes give five covers in the order A1, B1, A2, B2,
  // A3, and Hint opens them in that order.
  sixhindarrcount = 0;
  for (help = 0; help < static_cast<int>(kMaxLetters); ++help)
    for (const auto& handle : matchobject)
      if (const GameObject* panel = handle.get(); panel && panel->childCount() > static_cast<size_t>(help))
        ++sixhindarrcount;
  sixhint.assign(static_cast<size_t>(sixhindarrcount), Handle<GameObject>());
  sixhintcunter = 0;
  for (help = 0; help < static_cast<int>(kMaxLetters); ++help)
    for (const auto& handle : matchobject)
      if (const GameObject* panel = handle.get(); panel && panel->childCount() > static_cast<size_t>(help))
        sixhint[static_cast<size_t>(sixhintcunter++)] = coverOf(*panel->child(static_cast<size_t>(help)));
}

void LevelHandler::onFirstFrame() {
  // With four letters the offset is 3, so slots 0 to 3 move to anchors 3 to 6. A slot whose anchor
  // is missing keeps its own position but is still shown.
  const int offset = anchorOffset(inputtextbox);
  for (int i = 0; i < inputtextbox; ++i) {
    GameObject* slot = at(TextBox, static_cast<size_t>(i));
    GameObject* anchor = at(textboxposition, static_cast<size_t>(i + offset));
    if (!slot) continue;
    if (anchor) slot->setPosition(anchor->position());
    slot->setActive(true);
  }
}

// ---- matching --------------------------------------------------------------------------------

void LevelHandler::MatchingWord() {
  const std::string& built = builtWord();
  // Stays 0 unless a row or panel matches; feedback() picks success or error from it.
  soundcheck = 0;
  if (sixRowsInPlay()) {
    // Each matchRow call moves these two on by one row, so they must start from 0 at every
    // release.
    temcounter = 0;
    temc = 0;
    for (int row = 0; row < kRowsPerClass; ++row) {
      // matchRow appends to this entry, so letters left from the previous release have to go
      // first. temc equals row at this point.
      tempstring[static_cast<size_t>(temc)].clear();
      if (built.size() <= 3)
        looppurpose();
      else
        looppurpose2();
    }
    feedback();
    // Counted after the rows have been matched, so covers opened by this word are already gone and
    // a total of 0 means the board is finished.
    comche += countActive(hintboxes);
  } else {
    matchSmallPanels(built);
    comche += countActive(sixhint);
    feedback();
  }
  // Kept as the game has it: completion is not latched, so every release on a finished board
  // celebrates again and schedules another completion dialog.
  if (comche == 0) celebrateCompletion();
  // The totals above are added with +=, so a leftover would keep the next release from reaching 0.
  comche = 0;
}

void LevelHandler::matchSmallPanels(const std::string& built) {
  for (const auto& handle : matchobject) {
    GameObject* panel = handle.get();
    if (!panel) continue;
    const size_t boxes = boxesOfPanel(*panel);
    if (boxes == 0) continue;
    // Counts the boxes of this panel already found while temsixcheck collects its letters;
    // together they tell a new word from a repeated one.
    repeatcheck = 0;
    for (size_t k = 0; k < boxes; ++k) {
      temsixcheck += boxLetter(*panel->child(k));
      if (isFound(*panel->child(k))) ++repeatcheck;
    }
    if (built == temsixcheck) {
      // Only a fully found word is a repeat: it shakes and leaves soundcheck at 0, so feedback()
      // treats it as an error. With 1 of 3 boxes found the word still counts as new and is
      // revealed.
      if (repeatcheck == static_cast<int>(boxes)) {
        for (size_t k = 0; k < boxes; ++k) panel->child(k)->add<CameraShake1>();
      } else {
        for (size_t k = 0; k < boxes; ++k) {
          colorchecka = panel->child(k)->get<Image>();
          revealBox(*panel->child(k), true);
        }
        soundcheck = 1;
        givecoinsanimation();
      }
    }
    // Letters are appended box by box, so without this the next panel's word would begin with this
    // one's.
    temsixcheck.clear();
  }
}

// The rows of the six-row layout: a built word of up to three letters is tested against the rows of
// three, a longer one against the rows of six. Each call tests row `temc`, whose first label is
// `temcounter`, and moves both on to the next row.
void LevelHandler::looppurpose() { matchRow(threeboxes, 3); }
void LevelHandler::looppurpose2() { matchRow(sixboxes, 6); }

void LevelHandler::matchRow(const std::vector<Handle<Label>>& letters, size_t width) {
  const std::string& built = builtWord();
  const bool rowOfSix = width == 6;
  std::string& rowWord = tempstring[static_cast<size_t>(temc)];
  auto boxAt = [&](size_t k) -> GameObject* {
    Label* label = at(letters, static_cast<size_t>(temcounter) + k);
    return label ? label->object().parent() : nullptr;
  };
  // Unused labels add "", so a four-letter word in a row of six joins to exactly four letters and
  // can equal the built word without padding.
  for (size_t k = 0; k < width; ++k) rowWord += labelText(letters, static_cast<size_t>(temcounter) + k);
  // The shake pass comes before the reveal pass so that isFound() still answers for the board as
  // it was before this word. The reveal pass then covers every box of the row that exists.
  if (built == rowWord) {
    // Boxes found already shake; the others are revealed (a row of three keeps its gift icons).
    for (size_t k = 0; k < width; ++k)
      if (GameObject* box = boxAt(k); box && isFound(*box)) box->add<CameraShake1>();
    for (size_t k = 0; k < width; ++k)
      if (GameObject* box = boxAt(k)) {
        colorchecka = box->get<Image>();
        revealBox(*box, /*hideGiftIcon=*/rowOfSix);
      }
    soundcheck = 1;
    if (!words.empty() && built == words.back()) {
      if (rowOfSix)
        givecoinsanimation();
      else
        // Kept as the game has it: the gift word in a row of three only logs its amount; nothing is paid.
        log().info(std::to_string(giftAmount(built.size(), givecoinds)));
    }
  }
  // Advances whether or not the row matched: six calls start at labels 0, 3, ... 15 for rows of
  // three, or 0, 6, ... 30 for rows of six.
  temcounter += static_cast<int>(width);
  temc += 1;
}

// A match clears the shown word at once. Otherwise the word stays visible and shakes for
// kJitterTime, until jittereffect() stops the shake and clears it.
void LevelHandler::feedback() {
  GameScreen* screen = ui();
  if (soundcheck == 1) {
    clearShownWord();
    if (screen) screen->ClearSound();
    return;
  }
  if (screen) screen->Errorsound();
  if (GameObject* shown = world().find(names::kSelectedText))
    if (auto* shake = shown->get<CameraShake>()) shake->setEnabled(true);
  callLater(&LevelHandler::jittereffect, kJitterTime);
}

void LevelHandler::celebrateCompletion() {
  if (Label* caption = captiontexts.get())
    if (GameObject* panel = caption->object().parent()) panel->setActive(true);
  captiontext();
  callLater(&LevelHandler::completDilog, kCompletionDelay);
}

void LevelHandler::jittereffect() {
  if (GameObject* shown = world().find(names::kSelectedText))
    if (auto* shake = shown->get<CameraShake>()) shake->setEnabled(false);
  clearShownWord();
}

void LevelHandler::captiontext() {
  static const std::array<const char*, 4> praise{"WIN", "NICE", "BEST", "PERFECT"};
  const int r = random().range(0, 4);
  // The clamp keeps the index within the four captions even if the draw returned its upper bound.
  if (Label* caption = captiontexts.get()) caption->setText(praise[static_cast<size_t>(std::clamp(r, 0, 3))]);
}

// ---- hints and shuffle -----------------------------------------------------------------------

void LevelHandler::Hint() {
  SavedState saved(prefs());
  GameScreen* screen = ui();
  // A balance equal to the price is enough: 30 coins buy a hint, 29 open the shop.
  if (saved.coins() < kHintCost) {
    if (screen) screen->openShop();
    return;
  }
  if (screen) screen->hintsound();
  const std::vector<Handle<GameObject>>& covers = coversInPlay();
  ise += countActive(covers);
  // This hint is about to open the last cover: the completion starts now, before the reveal.
  if (ise == 1) celebrateCompletion();
  // Kept as the game has it: once a hint found no cover left, every later hint of this level stops
  // here too (the hint sound has played; no coins are taken).
  if (ise == 0) {
    hintnomore = true;
    ise = 0;
    return;
  }
  if (hintnomore) {
    ise = 0;
    return;
  }
  auto first = std::find_if(covers.begin(), covers.end(), [](const Handle<GameObject>& c) {
    return c.get() && c->activeInHierarchy();
  });
  if (first == covers.end()) return;
  GameObject& cover = *first->get();
  // Coins are taken only once a cover to open is known, so the early returns above cost nothing.
  const int balance = saved.addCoins(-kHintCost);
  if (Label* label = Coins.get()) label->setText(std::to_string(balance));
  if (GameObject* glow = Glow.get()) {
    glow->setPosition(cover.position());
    glow->setActive(true);
    callLater(&LevelHandler::gloweffect, kGlowTime);
  }
  // Besides uncovering the letter, this takes the cover out of countActive(), so the next hint
  // moves on to the following one.
  cover.setActive(false);
  if (GameObject* box = cover.parent()) {
    colorchecka = box->get<Image>();
    revealBox(*box, true);
  }
  ise = 0;
}

void LevelHandler::gloweffect() {
  if (GameObject* glow = Glow.get()) glow->setActive(false);
}

void LevelHandler::shuffle() {
  if (GameScreen* screen = ui()) screen->shufflesounds();
  const int n = std::clamp(inputtextbox, 0, static_cast<int>(kMaxLetters));
  for (int i = 0; i < n; ++i) {
    // Swaps each position with one from itself to the end: with n = 4 and i = 1, j lies in 1 to 3.
    // Letters only change places, so none is lost or doubled, and an empty wheel skips both loops.
    const int j = std::clamp(random().range(i, n), i, n - 1);
    std::swap(charactor[static_cast<size_t>(i)], charactor[static_cast<size_t>(j)]);
  }
  for (int i = 0; i < n; ++i)
    if (Label* label = at(TextBoxAlpha, static_cast<size_t>(i))) label->setText(charactor[static_cast<size_t>(i)]);
}

// ---- gift and completion ---------------------------------------------------------------------

void LevelHandler::givecoinsanimation() {
  if (!giftcheck || words.empty()) return;
  // The small-panel path calls this for any newly found word, so the check for the gift word has
  // to be made here.
  if (builtWord() != words.back()) return;
  // Five letters at givecoinds = 10 pay 50 and show "+50".
  const int amount = giftAmount(words.back().size(), givecoinds);
  if (GameObject* floating = coinanitext.get()) {
    if (auto label = floating->getInChildren<Label>(); !label.empty())
      label.front()->setText(std::string(1, '+').append(std::to_string(amount)));
    floating->setActive(true);
  }
  const int balance = SavedState(prefs()).addCoins(amount);
  if (GameScreen* screen = ui()) screen->showCoins(balance);
  // Ends the gift for this level, so a later call returns at the first test and pays nothing.
  giftcheck = false;
}

void LevelHandler::completDilog() {
  if (GameScreen* screen = ui()) screen->Completesound();
  if (GameObject* dialog = completeddiload.get()) dialog->setActive(true);
}

void LevelHandler::compwait() {
  // Reads the balance from the saved state again instead of relying on the number last shown.
  if (Label* label = Coins.get()) label->setText(std::to_string(SavedState(prefs()).coins()));
}

}  // namespace ww
