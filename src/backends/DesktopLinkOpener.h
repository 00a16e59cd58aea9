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
  // Waits until every opener started so far has exited.
  void waitForOpeners();

 private:
  void reapFinished();

  Log& log_;
  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace ww
