/*
 * Forks and execs a program with its standard streams redirected, and feeds its output to a
 * callback line by line. The public read calls all go through readAvailable, which does one poll
 * and at most one read and keeps an unfinished line in partial_ for the next call. out_ is -1 once
 * there is nothing left to read, and status_ is filled when the child is reaped, after which
 * kill() sends nothing to a pid that may have been reused.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/Files.h"

extern char** environ;

namespace ww::test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& errPath, std::optional<uid_t> runAs)
    : ChildProcess(argv, Options{"/dev/null", "", errPath, runAs, {}}) {}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
  int pipeFds[2] = {-1, -1};
  // Without a pipe nothing is forked: pid_ stays -1 and started() is false.
  if (options.outPath.empty() && ::pipe2(pipeFds, O_CLOEXEC) != 0) return;
  std::vector<char*> args;
  // The strings and pointer arrays are built before the fork because allocating is not safe in the
  // child. args and envp point into copies and variables, so neither may be resized afterwards.
  std::vector<std::string> copies = argv;
  for (std::string& a : copies) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> variables = options.env;
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls from here to exec.
    const int in = ::open(options.inPath.c_str(), O_RDONLY);
    const int out =
        options.outPath.empty() ? pipeFds[1] : ::open(options.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(options.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // Nothing else of the test's reaches the game (a count of open files is part of some checks).
    ::close_range(3, ~0U, 0);
    // Groups go first, since the process may no longer change them once setuid has given up root.
    if (options.runAs &&
        (::setgroups(0, nullptr) != 0 || ::setgid(*options.runAs) != 0 || ::setuid(*options.runAs) != 0))
      ::_exit(126);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  // While the parent held a write end, reading would never reach end of file.
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (pid_ < 0) {
    if (pipeFds[0] >= 0) ::close(pipeFds[0]);
    return;
  }
  out_ = pipeFds[0];
}

ChildProcess::Finished ChildProcess::runToEnd(const std::vector<std::string>& argv, const Options& options) {
  Finished run;
  ChildProcess child(argv, options);
  // Reading comes before waiting, or a child that fills the pipe would block and never exit. With
  // an outPath this returns at once and run.out stays empty.
  child.readToEnd([&run](const std::string& line) { run.out += line + "\n"; });
  const int status = child.wait();
  // A child ended by SIGKILL, signal 9, gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.err = readFile(options.errPath);
  return run;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !status_) {
    kill();
    wait();
  }
  if (out_ >= 0) ::close(out_);
}

bool ChildProcess::readAvailable(int timeoutMs, const LineHandler& onLine) {
  if (out_ < 0) return false;
  pollfd fd{out_, POLLIN, 0};
  const int ready = ::poll(&fd, 1, timeoutMs);
  if (ready < 0 && errno == EINTR) return true;
  // A timeout returns true, as the output is still open; a poll error returns false.
  if (ready <= 0) return ready == 0;
  char buffer[65536];
  const ssize_t got = ::read(out_, buffer, sizeof buffer);
  if (got <= 0) {
    if (got < 0 && errno == EINTR) return true;
    ::close(out_);
    out_ = -1;
    return false;
  }
  partial_.append(buffer, static_cast<size_t>(got));
  size_t start = 0;
  // "ab\ncd" hands over "ab" and leaves "cd" in partial_ until its newline arrives.
  for (size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
    onLine(partial_.substr(start, end - start));
  partial_.erase(0, start);
  return true;
}

bool ChildProcess::readFor(std::chrono::milliseconds duration, const LineHandler& onLine) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return out_ >= 0;
    if (!readAvailable(static_cast<int>(left.count()), onLine)) return false;
    // With no time left, the poll above took only what was already waiting.
    if (left.count() == 0) return out_ >= 0;
  }
}

bool ChildProcess::readUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                             const LineHandler& onLine) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // One read can hand over several lines before `done` is tested again.
    if (left.count() <= 0 || !readAvailable(static_cast<int>(left.count()), onLine)) return done();
  }
  return true;
}

void ChildProcess::readToEnd(const LineHandler& onLine) {
  while (readAvailable(-1, onLine)) {
  }
}

void ChildProcess::kill() {
  if (pid_ > 0 && !status_) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
  if (status_) return *status_;
  if (pid_ <= 0) return -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
  return status;
}

}  // namespace ww::test
