#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define WORDWHEEL_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WORDWHEEL_LEAK_CHECKS 1
#endif
#endif
#ifdef WORDWHEEL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace ww::test {

namespace {

// Xvfb writes the display it chose to this pipe once it listens (-displayfd), so no number is
// guessed: two tests, or another program's X server, can never meet on one display. "" when it did
// not say within a few seconds.
std::string readDisplayNumber(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n <= 0) break;
    if (c == '\n') return number;
    number += c;
  }
  return "";
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
    why_ = "Xvfb is not installed";
    return;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    why_ = "no pipe for Xvfb to say its display on";
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // -noreset: the server would otherwise reset each time its last client leaves (an xdotool call
  // ending), and a reset drops a connection that is still being set up, so a game starting at that
  // moment would find no display.
  std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                                   "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (pid_ <= 0) {
    close(pipeFds[0]);
    why_ = "Xvfb did not start";
    return;
  }
  const std::string number = readDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) {
    why_ = "Xvfb did not say which display it opened";
    return;
  }
  name_ = ":" + number;
  if (const char* display = std::getenv("DISPLAY")) {
    previous_ = display;
    hadPrevious_ = true;
  }
  setenv("DISPLAY", name_.c_str(), 1);
#ifdef WORDWHEEL_LEAK_CHECKS
  __lsan_disable();
#endif
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
#ifdef WORDWHEEL_LEAK_CHECKS
  if (why_.empty()) __lsan_enable();
#endif
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (hadPrevious_)
    setenv("DISPLAY", previous_.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

std::string XvfbDisplay::xdotoolSays(const std::string& args) {
  FILE* out = popen(("xdotool " + args + " 2>/dev/null").c_str(), "r");
  std::string text;
  char line[128];
  while (out && fgets(line, sizeof line, out)) text += line;
  if (out) pclose(out);
  return text;
}

}  // namespace ww::test
