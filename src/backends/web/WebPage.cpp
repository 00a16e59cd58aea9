// Built for the browser only.
#ifdef __EMSCRIPTEN__

#include "backends/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ww {

// Not owned: the store passed to showStore must outlive its use here, or be replaced by nullptr
// first.
const PrefStore* WebPage::shownStore_ = nullptr;

// Takes running totals, not what changed in this frame; the object remembers what it has already
// told the page.
void WebPage::afterFrame(long long framesPresented, long long commitsWritten) {
  // Once: a still screen presents nothing, so the count stays at 1 for many frames.
  if (framesPresented > 0 && !firstFrameTold_) {
    firstFrameTold_ = true;
    EM_ASM({ Module.wordwheelPage.firstFrame(); });
  }
  tellCommits(commitsWritten);
}

// Several commits between two calls give one message: going from 5 to 8 calls storeCommitted once.
// An unchanged count costs no call into JavaScript.
void WebPage::tellCommits(long long commitsWritten) {
  if (commitsWritten == commitsTold_) return;
  commitsTold_ = commitsWritten;
  EM_ASM({ Module.wordwheelPage.storeCommitted(); });
}

// Does nothing unless window.wordwheelBench exists, so it can be called on ordinary frames. Each
// frame adds one pair of start and end.
void WebPage::recordFrame(double startMs, double endMs) {
  EM_ASM({ if (window.wordwheelBench) window.wordwheelBench.push([$0, $1]); }, startMs, endMs);
}

void WebPage::saveNow() {
  EM_ASM({ Module.wordwheelPage.saveNow(); });
}

// Answers false when there is no current GL context, or when the context gives no attributes, as a
// lost one does.
bool WebPage::drawingBufferKept() {
  return EM_ASM_INT({
           var context = GL.currentContext;
           var attributes = context && context.GLctx.getContextAttributes();
           return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
         }) != 0;
}

std::string WebPage::cssColor(Color color) {
  // The clamp holds each channel to 0 to 255 and so to two hex digits. A value of 0.5 gives 127.5,
  // which lround takes to 128, written 80.
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Exactly enough: the hash sign, six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

// Stores both colours as one value, top first, with a space between, as in "#102030 #405060".
// localStorage can throw when storage is blocked or full; the catch drops that, and the game goes
// on without the saved backdrop.
void WebPage::rememberBackdrop(Color top, Color bottom) {
  const std::string value = cssColor(top) + " " + cssColor(bottom);
  EM_ASM({ try { localStorage.setItem("wordwheel-backdrop", UTF8ToString($0)); } catch (e) {} }, value.c_str());
}

}  // namespace ww

#endif
