#pragma once
// The game's side of the page around it (the page's side is page/wordwheel-pre.js): the first
// presented frame resolves wordwheel.ready, a frame that committed the store has the saved files
// written to IndexedDB (the page coalesces those writes to one a second), and wordwheel.prefs()
// reads the store the page was given.
//
//   WebPage page(store.commitsWritten());
//   page.afterFrame(game.framesPresented(), store.commitsWritten());   // once a frame, after it is presented
#include <string>

#include "platform/Vec.h"

namespace ww {

class PrefStore;

class WebPage {
 public:
  // `commitsWritten`: the store's count of commits so far (those are in the file the page read).
  explicit WebPage(long long commitsWritten) : commitsTold_(commitsWritten) {}

  void afterFrame(long long framesPresented, long long commitsWritten);
  // Tells the page that the store committed since the last call, if it did.
  void tellCommits(long long commitsWritten);
  // A frame's start and end (ms), kept in window.wordwheelBench when a benchmark put an array there.
  static void recordFrame(double startMs, double endMs);
  // Has the page write the saved files now (the tab may be about to go).
  static void saveNow();
  // The theme's backdrop, kept by the page for its next load (index.html paints it at once).
  static void rememberBackdrop(Color top, Color bottom);
  // Whether WebGL keeps the canvas's drawing buffer between frames: the page asks it to
  // (wordwheel-pre.js), and the game's context says whether it does.
  static bool drawingBufferKept();
  // "#rrggbb".
  static std::string cssColor(Color color);
  // The store wordwheel.prefs() reads; nullptr until the game has started.
  static void showStore(const PrefStore* store) { shownStore_ = store; }
  static const PrefStore* shownStore() { return shownStore_; }

 private:
  long long commitsTold_ = 0;
  bool firstFrameTold_ = false;
  static const PrefStore* shownStore_;
};

}  // namespace ww
