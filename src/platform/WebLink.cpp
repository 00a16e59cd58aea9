/*
 * Accepts or refuses a link by its raw bytes, without decoding it, and shortens links for log
 * lines.
 */
#include "platform/WebLink.h"

namespace ww {

namespace {
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

bool isWebLink(const std::string& url) {
  size_t hostStart;
  if (startsWith(url, "https://"))
    hostStart = 8;
  else if (startsWith(url, "http://"))
    hostStart = 7;
  else
    return false;
  if (url.size() <= hostStart || url[hostStart] == '/' || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return true;
}

std::string printableLink(const std::string& url) {
  std::string shown;
  for (unsigned char c : url.substr(0, 200)) shown += (c < 0x20 || c >= 0x7f) ? '?' : static_cast<char>(c);
  if (url.size() > 200) shown += "...";
  return shown;
}

std::string refusedLinkMessage(const std::string& url) {
  return "Refused to open \"" + printableLink(url) + "\": only http and https links are opened";
}

}  // namespace ww
