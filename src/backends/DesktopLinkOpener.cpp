/*
 * Starts one opener process for each accepted link and keeps its pid until the exit status has
 * been collected. Nothing waits while the game runs: open, takeFailures and the destructor each
 * collect the children that have finished by then, and only waitForOpeners blocks. Refused links,
 * failed starts and bad exits all add to one count, which takeFailures hands over and resets.
 */
#include "backends/DesktopLinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Log.h"
#include "platform/WebLink.h"

extern char** environ;

namespace ww {

namespace {
// Owns the file actions of one spawn, so each way out of open() destroys them; a copy would
// destroy them twice.
class SpawnActions {
 public:
  SpawnActions() {
    posix_spawn_file_actions_init(&actions_);
    // The opener's chatter must not mix with the game's own output (scripts read stdout).
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};
}  // namespace

DesktopLinkOpener::DesktopLinkOpener(Log& log, std::string program) : log_(log), program_(std::move(program)) {}

DesktopLinkOpener::~DesktopLinkOpener() { reapFinished(); }

bool DesktopLinkOpener::open(const std::string& url) {
  reapFinished();
  if (!isWebLink(url)) {
    log_.warning(refusedLinkMessage(url));
    ++failures_;
    return false;
  }
  std::string program = program_;
  // argv needs writable strings, hence the copies. The whole link is a single argument.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  SpawnActions actions;
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  const int failed = posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv, environ);
  if (failed != 0) {
    log_.error("Could not start " + program_ + " to open a link: " + std::strerror(failed));
    ++failures_;
    return false;
  }
  running_.push_back({child, url});
  return true;
}

int DesktopLinkOpener::takeFailures() {
  reapFinished();
  return std::exchange(failures_, 0);
}

void DesktopLinkOpener::reapFinished() {
  std::erase_if(running_, [this](const Started& child) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, which stays listed. ECHILD means there is no such
    // child left to wait for, so the entry is dropped without counting a failure.
    const pid_t done = waitpid(child.pid, &status, WNOHANG);
    if (done == child.pid) noteExit(child, status);
    return done == child.pid || (done < 0 && errno == ECHILD);
  });
}

void DesktopLinkOpener::noteExit(const Started& child, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  const std::string how = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                            : "was stopped by signal " + std::to_string(WTERMSIG(status));
  log_.error("Could not open \"" + printableLink(child.url) + "\": " + program_ + " " + how);
  ++failures_;
}

void DesktopLinkOpener::waitForOpeners() {
  for (const Started& child : running_) {
    int status = 0;
    pid_t done = -1;
    // A signal can interrupt the wait, so EINTR tries again.
    while ((done = waitpid(child.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (done == child.pid) noteExit(child, status);
  }
  running_.clear();
}

}  // namespace ww
