#pragma once
// Runs a level on "Main Camera": set-up (gift check, the level's record, the wheel letters, the
// answer boxes in the small-panel or the six-row layout, the cover list), word matching, hints,
// shuffle, the gift payment and the completion dialog.
//
// The scene builder fills the fields marked "scene"; the rest are the behaviour's own.
#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Prefab.h"

namespace ww {

class LevelHandler : public Behaviour {
 public:
  static constexpr int kHintCost = 30;
  static constexpr double kCompletionDelay = 1.5;
  static constexpr double kJitterTime = 0.3;
  static constexpr double kGlowTime = 1.0;

  std::vector<Handle<GameObject>> hintboxes;  // scene: six-row covers in hint order
  // Letters on the wheel of the current level, 3 to 6; 0 while no level is loaded.
  static int inputtextbox;
  std::vector<Handle<GameObject>> TextBox;          // scene: the slot holders
  std::vector<Handle<GameObject>> textboxposition;  // scene: 18 anchors (3, 4, 5, 6 letters)
  std::vector<Handle<Label>> TextBoxAlpha;          // scene: the slot letters
  std::vector<Handle<Label>> threeboxes;            // scene: 18 letters of the rows of three
  std::vector<Handle<Label>> sixboxes;              // scene: 36 letters of the rows of six
  std::array<std::string, 6> charactor;
  std::vector<std::string> words;
  Handle<GameObject> Gift;             // scene
  Handle<GameObject> completeddiload;  // scene
  Handle<Label> Coins;                 // scene
  Handle<GameObject> lessSix;          // scene
  Handle<GameObject> GreaterSix;       // scene
  Handle<GameObject> coinanitext;      // scene
  Handle<GameObject> Glow;             // scene
  Handle<Label> captiontexts;          // scene
  int givecoinds = 0;                  // scene: coins per letter of the gift word
  // A gift level whose gift is not paid yet.
  bool giftcheck = false;
  // The small panels' covers in hint order.
  std::vector<Handle<GameObject>> sixhint;
  Prefab twopanel, thrpanel, fourpanel, fivepanel, sixpanel;  // scene
  // The placed small panels, one per word.
  std::vector<Handle<GameObject>> matchobject;

  void onCreate() override;
  void onFirstFrame() override;

  void MatchingWord();
  void Hint();
  void shuffle();
  void completDilog();
  void compwait();
  const Operations& operations() const override;

 private:
  // Working state of the set-up, the matching and the hints, the game's own names kept.
  std::array<std::string, 6> tempstring;
  int temcounter = 0;
  int temc = 0;
  int soundcheck = 0;
  int comche = 0;
  int repeatcheck = 0;
  Handle<Image> colorchecka;
  std::string temsixcheck;
  int smallcount = 0;
  int largecount = 0;
  int wordscount = 0;
  int ise = 0;
  bool hintnomore = false;
  int help = 0;
  int sixhintcunter = 0;
  int sixhindarrcount = 0;
  Handle<GameObject> childobj;
  int centercount = 0;
  float centerpos = 0;

  void Level();
  void centerword();
  void AssingAlbeth();
  void sixpanelhintfuc();
  void looppurpose();
  void looppurpose2();
  void matchRow(const std::vector<Handle<Label>>& letters, size_t width);
  void jittereffect();
  void captiontext();
  void gloweffect();
  void givecoinsanimation();

  void matchSmallPanels(const std::string& built);
  void feedback();
  void celebrateCompletion();
  const Prefab* panelTemplate(size_t letters) const;
  const std::vector<Handle<GameObject>>& coversInPlay() const;
  bool sixRowsInPlay() const;
  class GameScreen* ui() const;
  // The word the drag spelt (MatchingScript's, through WordInput), and clearing its label.
  class WordInput* input() const;
  const std::string& builtWord() const;
  void clearShownWord() const;
};

}  // namespace ww
