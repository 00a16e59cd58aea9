#pragma once
// Opens web links in the browser: a new tab through window.open with noopener, so the store page
// cannot reach back into the game. Only http and https links are opened; anything else is refused
// and logged.
//
//   WebLinkOpener links(log);
//   links.open("https://example.com/wordwheel");
#include <string>

#include "platform/Services.h"

namespace ww {

class Log;

class WebLinkOpener : public LinkOpener {
 public:
  explicit WebLinkOpener(Log& log) : log_(log) {}
  bool open(const std::string& url) override;

 private:
  Log& log_;
};

}  // namespace ww
