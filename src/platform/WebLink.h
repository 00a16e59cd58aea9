#pragma once
// Whether a link may be opened: an http or https URL with a host and no characters that a desktop
// opener could read as anything but a URL.
#include <string>

namespace ww {

bool isWebLink(const std::string& url);
// A link as a log line can show it: cut short, anything unprintable as '?'.
std::string printableLink(const std::string& url);
// The log line for a link that isWebLink refuses.
std::string refusedLinkMessage(const std::string& url);

}  // namespace ww
