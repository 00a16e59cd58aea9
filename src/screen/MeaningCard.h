#pragma once
// The meaning of a found word: a tap on a found word's boxes shows what the word means in a small
// card between the boxes and the wheel, or, for a word WordMeanings has no meaning for, the word
// and that the game's dictionary has none (silently: only a meaning clicks). The card
// takes no input, so the wheel behind it plays as ever; the next press anywhere, a few seconds, or
// any dialog or overlay opening over it closes it. The taps go through buttons of its own over each word's boxes ("MeaningTaps"), open
// only while their word is found, so a tap never reaches the letter input as a drag.
//
//   auto& meanings = holder.add<MeaningCard>();   // on an object that stays shown
//   meanings.card = &cardPanel;                   // hidden until a meaning shows
//   meanings.taps = &tapHolder;
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Button;
class Label;
class LevelHandler;

class MeaningCard : public Behaviour {
 public:
  static constexpr const char* kNoMeaning = "no meaning in the game's dictionary";
  // How long the card stays without a press, in seconds of game time.
  static constexpr double kShownSeconds = 8;
  // The gap kept between the card and the boxes above it, and the word plate below it.
  static constexpr float kMargin = 24;
  // The card's lines above the definition: the word, and its kind (as "noun").
  static constexpr float kWordLine = 76;
  static constexpr float kKindLine = 54;

  const Operations& operations() const override;

  // A tap area's button: shows its word's meaning, or that it has none (it is open only while the
  // word is found).
  void ShowMeaning(GameObject& tapArea);
  void Close();

  // The word whose meaning shows, "" while the card is closed.
  const std::string& shownWord() const { return shown_; }

  Handle<GameObject> card;  // the panel, shown with a meaning
  Handle<Label> wordText;
  Handle<Label> kindText;
  Handle<Label> definitionText;
  Handle<GameObject> taps;  // the holder of the tap areas, made on the first frame
  Handle<LevelHandler> level;  // whose boxes the card goes under (the board's band, BoardBand)

 protected:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  struct Word {
    std::string text;
    std::vector<Handle<GameObject>> boxes;
    Handle<Button> tap;
  };
  void gatherWords();
  void placeCard();
  bool found(const Word& word) const;
  void openTaps();
  bool aDialogIsShown() const;

  std::vector<Word> words_;
  std::vector<Handle<GameObject>> dialogs_;  // what shields the board when shown
  std::string shown_;
  double shownFor_ = 0;
};

}  // namespace ww
