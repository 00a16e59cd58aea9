#pragma once
// A child process for the tests that run the real binary: its standard output on a pipe the test
// reads while it runs (or in a file), killed at a moment the test picks or run to its end.
//
//   ChildProcess child({test::programPath(), "--headless", "--script", path}, errPath);
//   child.readFor(std::chrono::milliseconds(40), [](const std::string& line) { ... });
//   child.kill();                       // SIGKILL
//   int status = child.wait();          // as waitpid reports it
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ww::test {

class ChildProcess {
 public:
  struct Options {
    std::string inPath = "/dev/null";
    // "" for a pipe the test reads with readFor/readUntil/readToEnd.
    std::string outPath;
    std::string errPath;
    // The child drops to that user and group id first, with no supplementary groups (to make a
    // mode-000 file unreadable to a test that runs as root).
    std::optional<uid_t> runAs;
    // NAME=value entries added to the environment the child inherits (the first of a name wins).
    std::vector<std::string> env;
  };

  // Starts argv[0] with argv; standard input is /dev/null, standard error goes to errPath.
  ChildProcess(const std::vector<std::string>& argv, const std::string& errPath,
               std::optional<uid_t> runAs = std::nullopt);
  ChildProcess(const std::vector<std::string>& argv, const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // A run to its end: the exit status (128 + the signal when killed), standard output, and what
  // was written to errPath.
  struct Finished {
    int status = -1;
    std::string out, err;
  };
  static Finished runToEnd(const std::vector<std::string>& argv, const Options& options);

  bool started() const { return pid_ > 0; }

  using LineHandler = std::function<void(const std::string&)>;
  // Reads whole lines of standard output for the given time, or until the child closes it.
  // False once standard output is closed.
  bool readFor(std::chrono::milliseconds duration, const LineHandler& onLine);
  // Reads until `done` holds after a line, standard output is closed or the time is up; true when
  // `done` held.
  bool readUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, const LineHandler& onLine);
  // Reads until standard output is closed (what the child wrote before it died included).
  void readToEnd(const LineHandler& onLine);

  void kill();
  // The waitpid status; waits once, later calls return the same.
  int wait();

 private:
  bool readAvailable(int timeoutMs, const LineHandler& onLine);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string partial_;
  std::optional<int> status_;
};

}  // namespace ww::test
