#include "backends/QuitSignals.h"

#include <signal.h>

namespace ww {

namespace {

volatile sig_atomic_t quitAsked = 0;

// Only the flag: the frame loop sees it at its next frame and closes the game as usual.
void askToQuit(int) { quitAsked = 1; }

}  // namespace

void QuitSignals::install() {
  struct sigaction action {};
  action.sa_handler = askToQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGQUIT, &action, nullptr);
}

bool QuitSignals::received() { return quitAsked != 0; }

}  // namespace ww
