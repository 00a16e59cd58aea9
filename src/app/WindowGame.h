#pragma once
// The game in an SDL window, one frame a call: the desktop loop calls frame() until the window
// closes; in the browser emscripten_set_main_loop calls it once per animation frame.
//
//   WindowGame game(options, window, audio, links);        // or with a screen description:
//   WindowGame game(options, window, audio, links, &page);  // the page's presses are acted out
//   if (!game.start(error)) ...
//   while (game.frame(seconds)) {}   // seconds: the time since the previous frame
//   game.finish();                   // commits the store and closes
#include <string>

#include "app/KeyboardPlay.h"
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/SaveNotice.h"
#include "backends/LocalAdvertService.h"
#include "platform/ScreenDescription.h"
#include "platform/Services.h"
#include "platform/Vec.h"

namespace ww {

class SdlWindow;

class WindowGame {
 public:
  // The window must be open. `screen`: where the game's description goes, and what the player asks
  // through it; nullptr when no one reads it.
  WindowGame(const ProgramOptions& options, SdlWindow& window, AudioOut& audio, LinkOpener& links,
             ScreenDescription* screen = nullptr);
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // Starts the program on its data directory and builds the first scene. False with a reason.
  bool start(std::string& error);
  // One frame: the window's events, the world's frame of the given length, drawing and presenting.
  // False (and nothing run) once the window has been closed.
  bool frame(double seconds);
  // Escape from outside the window's events (the browser's back gesture): handled next frame.
  void pressBack() { backPressed_ = true; }
  // Whether Escape would do anything now: a control for it is shown (or an overlay holds the
  // screen). On the main menu it has none, and the browser's back gesture leaves the page.
  bool backIsTaken();
  // Frames drawn and presented so far.
  long long framesPresented() const { return framesPresented_; }
  // As at a normal exit: the store is committed and closed.
  void finish() { program_.close(); }

  Program& program() { return program_; }
  // The notice of progress that cannot be saved, drawn over the game unless the page shows it
  // itself (drawSaveNotice(false) before start).
  const SaveNotice& saveNotice() const { return notice_; }
  void drawSaveNotice(bool draw) { drawNotice_ = draw; }

 private:
  void handleBack(bool back);
  void tellFocus();

  SdlWindow& window_;
  LocalAdvertService adverts_;
  UnreadScreenDescription unread_;
  ScreenDescription& screen_;
  // Asked while Escape's tap held the pointer: acted out once it is done.
  std::vector<ScreenRequest> requests_;
  std::string toldFocus_;
  Program program_;
  SaveNotice notice_{program_};
  bool drawNotice_ = true;
  KeyboardPlay keyboard_;
  long long framesPresented_ = 0;
  bool backPressed_ = false;
  // Escape taps its control through the pointer (down this frame, up the next, at the control's
  // centre), so whatever is in front of the control shields it as it would from a click.
  bool tapPending_ = false;
  Vec2 tapAt_{};
};

}  // namespace ww
