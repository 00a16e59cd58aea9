/*
 * Turns a described screen into one JSON string by joining text from the inside out: controls go
 * into groups, groups into the screen. Strings pass through PrefsJson::quoted, so quotes and
 * control characters in a label cannot break the JSON. The page reads these key names, so renaming
 * one changes what it receives.
 */
#include "backends/web/DescriptionJson.h"

#include "backends/web/PrefsJson.h"

namespace ww {

namespace {
std::string boolean(bool value) { return value ? "true" : "false"; }

std::string control(const DescribedControl& c) {
  return "{\"id\":" + PrefsJson::quoted(c.id) + ",\"name\":" + PrefsJson::quoted(c.name) +
         ",\"enabled\":" + boolean(c.enabled) + ",\"on\":" + (c.on ? boolean(*c.on) : "null") +
         ",\"tab\":" + boolean(c.tabStop) + "}";
}

// Joins what write returns for each item, which must already be valid JSON. An empty vector gives
// [].
template <class T, class Write>
std::string array(const std::vector<T>& items, Write write) {
  std::string out = "[";
  for (const T& item : items) {
    // The opening bracket makes the size 1, so a larger size means an item is already there and a
    // comma is due.
    if (out.size() > 1) out += ',';
    out += write(item);
  }
  out += ']';
  return out;
}

// Serves both the screen's groups and its dialog, so the two have the same shape on the page.
std::string group(const DescribedGroup& g) {
  return "{\"id\":" + PrefsJson::quoted(g.id) + ",\"label\":" + PrefsJson::quoted(g.label) +
         ",\"lines\":" + array(g.lines, PrefsJson::quoted) + ",\"controls\":" + array(g.controls, control) + "}";
}
}  // namespace

std::string DescriptionJson::of(const DescribedScreen& screen) {
  return "{\"title\":" + PrefsJson::quoted(screen.title) + ",\"groups\":" + array(screen.groups, group) +
         ",\"dialog\":" + (screen.dialog ? group(*screen.dialog) : "null") + "}";
}

}  // namespace ww
