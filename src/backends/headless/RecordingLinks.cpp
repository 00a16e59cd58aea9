/*
 * Sorts each link by isWebLink: recorded as opened, or counted for takeFailures.
 */
#include "backends/headless/RecordingLinks.h"

#include "platform/WebLink.h"

namespace ww {

bool RecordingLinks::open(const std::string& url) {
  if (!isWebLink(url)) {
    ++refused_;
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace ww
