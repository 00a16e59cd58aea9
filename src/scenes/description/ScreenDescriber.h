#pragma once
// A scene telling itself in words, for the screen description (platform/ScreenDescription): once a
// frame it puts together what the screen shows and hands it over only when that differs from what
// it handed over last; what happened since the last frame is said as one announcement. The scene's
// own describer says what is particular to it (its title, its groups, its news); this base finds
// the overlay or dialog in front (a full-screen dimmer whose first child is its card), the buttons
// in sight in reading order (the keyboard's Tab order), what they are called, the coins gained and
// the notices of the overlays that only tell. Nothing is done while no one reads the description.
//
//   class MenuDescriber : public ScreenDescriber {
//     void describe(DescribedScreen& screen) override { screen.title = "Wordwheel"; ... }
//   };
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/ScreenDescription.h"
#include "scenes/description/SightCache.h"

namespace ww {

class ScreenDescriber : public Behaviour {
 public:
  void onFirstFrame() override;
  void onFrame() override;

  // What a dialog says and offers: its card's first text as the label, the rest as its lines.
  DescribedGroup describeDialog(const GameObject& dialog) const;

 protected:
  // Each frame, first: whether what describe() reads may have changed since it last ran; `moved`,
  // whether the buttons in sight or the dialog in front changed. By default, always.
  virtual bool lookAgain(bool moved) {
    (void)moved;
    return true;
  }
  // The screen's title and its groups, in reading order, when lookAgain() says so (and each frame
  // while a dialog shows). A dialog or overlay in front is added by the base; the groups are still
  // what lies behind it.
  virtual void describe(DescribedScreen& screen) = 0;
  // What happened since the last frame, each a short sentence, in the order to be said; each frame,
  // after lookAgain().
  virtual void noticeChanges(std::vector<std::string>& news) { (void)news; }
  // A button as a control; by default it is called what it says, with its locked and done marks,
  // and its id is its path.
  virtual DescribedControl describeButton(GameObject& button) const;
  // What the marks on a button say: ", locked", ", completed", ", to play next", or "".
  static std::string marksOf(const GameObject& button);

  // The buttons in sight this frame as controls, in reading order: those under `within` when it is
  // given, else those that are not in the dialog in front.
  std::vector<DescribedControl> controlsInSight(const GameObject* within = nullptr) const;

 private:
  void noticeCoins(std::vector<std::string>& news);

  SightCache sight_;
  std::string notices_;
  DescribedScreen told_;
  bool toldOnce_ = false;
  int coins_ = 0;
};

}  // namespace ww
