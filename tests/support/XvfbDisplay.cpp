#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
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
bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
    why_ = "Xvfb is not installed";
    return;
  }
  int number = 200 + getpid() % 300;
  while (exists("/tmp/.X11-unix/X" + std::to_string(number)) || exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  name_ = ":" + std::to_string(number);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {"Xvfb", name_, "-screen", "0", screen, "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (pid_ <= 0) {
    why_ = "Xvfb did not start";
    return;
  }
  // Ready once its socket is there.
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  for (int i = 0; i < 200 && !exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  if (!exists(socket)) {
    why_ = "Xvfb did not open " + name_;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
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

}  // namespace ww::test
