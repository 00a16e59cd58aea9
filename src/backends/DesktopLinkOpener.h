#pragma once
// Opens web links with the desktop's opener (xdg-open), started with an argument vector and never
// through a shell. Only http and https links are opened; anything else is refused and logged.
//
//   DesktopLinkOpener links(log);
//   links.open("https://example.com/wordwheel");
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Services.h"

namespace ww {

class Log;

class DesktopLinkOpener : public LinkOpener {
 public:
  // `program` is looked up on the PATH unless it contains a slash.
  explicit DesktopLinkOpener(Log& log, std::string program = "xdg-open");
  ~DesktopLinkOpener() override;
  DesktopLinkOpener(const DesktopLinkOpener&) = delete;
  DesktopLinkOpener& operator=(const DesktopLinkOpener&) = delete;

  bool open(const std::string& url) override;
  // Also counts the openers that exited with an error status (xdg-open finding no browser, say),
  // each logged with the link and the status.
  int takeFailures() override;
  // Waits until every opener started so far has exited.
  void waitForOpeners();

 private:
  struct Started {
    pid_t pid;
    std::string url;
  };
  void reapFinished();
  void noteExit(const Started& child, int status);

  Log& log_;
  std::string program_;
  std::vector<Started> running_;
  int failures_ = 0;
};

}  // namespace ww
