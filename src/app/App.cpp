/*
 * Turns the command line into one of the program's modes and an exit status. Options are parsed
 * first, then the information requests, the demo, a headless script and the window are tried in
 * that order, and the first that applies is the only one run. A script is read whole before it is
 * played, and output on the caller's stream is checked for delivery before the status is returned.
 */
#include "app/App.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Demo.h"
#include "app/DesktopLoop.h"
#include "app/ScriptRunner.h"
#include "levels/LevelCatalogue.h"
#include "platform/Printable.h"

namespace ww {

namespace {

// The whole script, read before anything runs: a read that fails is an error, not its end.
bool readScript(const std::string& path, std::istream& in, std::string& text, std::string& error) {
  const std::string shown = path == "-" ? "on standard input" : printable(path);
  try {
    if (path == "-" && &in != &std::cin) {
      // A caller's own stream (tests).
      std::ostringstream copy;
      // Inserting an empty buffer sets failbit on copy, not on in, so an empty stream is read as
      // an empty script.
      copy << in.rdbuf();
      text = copy.str();
      if (!in.bad()) return true;
      error = "cannot read the script " + shown;
      return false;
    }
    const int fd = path == "-" ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      error = "cannot read the script " + shown + ": " + std::strerror(errno);
      return false;
    }
    struct stat info {};
    // Opening a directory for reading succeeds and only read would fail, so it is caught here to
    // name the cause.
    if (fd != 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      error = "the script " + shown + " is a directory";
      return false;
    }
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        // The reason is built before close, which may change errno.
        error = "cannot read the script " + shown + ": " + std::strerror(errno);
        if (fd != 0) ::close(fd);
        return false;
      }
      if (got == 0) break;
      text.append(buffer, static_cast<size_t>(got));
    }
    // Descriptor 0 is the process's standard input and stays open.
    if (fd != 0) ::close(fd);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  error = "the script " + shown + " is too large to hold in memory";
  return false;
}

int runScript(const ProgramOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string text, error;
  if (!readScript(options.scriptPath, in, text, error)) {
    err << "wordwheel: " << error << "\n";
    return ScriptRunner::kExitScriptError;
  }
  try {
    std::istringstream script(std::move(text));
    ScriptRunner runner(options, out, err);
    runner.setScreenshotter(makeScreenshotter());
    return runner.run(script);
  } catch (const std::bad_alloc&) {
    err << "wordwheel: the script ran out of memory\n";
    return ScriptRunner::kExitScriptError;
  }
}

// What was printed has to have reached standard output, or the run did not do its job: results
// lost on a full disk are no pass.
int checkWritten(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  int cause = 0;
  // Flushing the stream can leave bytes in stdio's buffer, so stdout is flushed too; errno is read
  // at once, before another call can change it.
  if (&out == &std::cout && std::fflush(stdout) != 0) cause = errno;
  if (out && cause == 0) return status;
  err << "wordwheel: cannot write to standard output" << (cause ? std::string(": ") + std::strerror(cause) : "")
      << "\n";
  return ScriptRunner::kExitScriptError;
}

}  // namespace

int runApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ProgramOptions> options = parseCommandLine(args, error);
  if (!options) {
    err << "wordwheel: " << error << " (try --help)\n";
    return 2;
  }
  if (options->help) {
    out << commandLineHelp();
    return checkWritten(out, err, 0);
  }
  if (options->version) {
    out << "wordwheel " << WORDWHEEL_VERSION << "\n";
    return checkWritten(out, err, 0);
  }
  if (options->listLevels) {
    LevelCatalogue::writeListing(out);
    return checkWritten(out, err, 0);
  }
  // Tested before headless, so --headless --demo DIR runs the demo.
  if (!options->demoDir.empty()) return runDemo(*options, options->demoDir);
  // The argument is evaluated first, so the script has finished before its output is checked; a
  // failed write replaces even a passing status.
  if (options->headless) return checkWritten(out, err, runScript(*options, in, out, err));
  return runDesktop(*options);
}

}  // namespace ww
