#pragma once
// The signals that ask a windowed game to end: SIGHUP (the terminal it was started from closed,
// or the session is ending) and SIGQUIT end it as closing the window does, so it saves on the way
// out. SDL already turns SIGINT and SIGTERM into its quit event.
//
//   QuitSignals::install();
//   while (!QuitSignals::received() && game.frame(seconds)) {}
namespace ww {

class QuitSignals {
 public:
  // Handles SIGHUP and SIGQUIT from now on.
  static void install();
  // True once one of them has arrived.
  static bool received();
};

}  // namespace ww
