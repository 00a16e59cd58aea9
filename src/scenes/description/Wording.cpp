/*
 * Gathers the label texts under an object and rewrites them to be read aloud. spokenCaption() and
 * shownTexts() share collectLabels(), which visits a parent before its children; both then pass
 * each text through spoken(), but only captions also go through sentenceCase().
 */
#include "scenes/description/Wording.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

namespace ww {

namespace {
// Plain ASCII ranges: the bytes of an accented UTF-8 letter count as neither case and are left
// unchanged.
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// The shown, non-empty label texts of `object` and under it; a button below the root says its own.
void collectLabels(const GameObject& object, bool isRoot, std::vector<std::string>& out) {
  // Returning here drops the whole subtree, so nothing below a hidden object or an inner button is
  // read.
  if (!object.activeSelf() || object.isDestroying() || (!isRoot && object.get<Button>())) return;
  if (const Label* label = object.get<Label>(); label && !label->text.empty()) out.push_back(label->text);
  for (const auto& child : object.children()) collectLabels(*child, false, out);
}
}  // namespace

std::string spoken(const std::string& text) {
  static const std::string dot = " \u00b7 ";
  std::string out = text;
  // Ends because each replacement removes a dot and ", " brings in none.
  for (size_t at = out.find(dot); at != std::string::npos; at = out.find(dot, at)) out.replace(at, dot.size(), ", ");
  return out;
}

std::string sentenceCase(const std::string& text) {
  size_t letters = 0;
  for (char c : text) {
    if (isLower(c)) return text;
    letters += isUpper(c);
  }
  // Counts capitals, not characters: "LEVEL 5" has five and becomes "Level 5", while "A 100"
  // stays.
  if (letters <= 2) return text;  // "OK"
  std::string out = text;
  // Marks the first capital of the whole text, not its first character: "1. GO ON" becomes "1. Go
  // on".
  bool first = true;
  for (char& c : out) {
    if (!isUpper(c)) continue;
    if (!first) c = static_cast<char>(c - 'A' + 'a');
    first = false;
  }
  return out;
}

std::string spelled(const std::string& word) {
  std::string out;
  for (char c : word) {
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

std::string spokenCaption(const GameObject& button) {
  std::vector<std::string> parts;
  std::vector<std::string> texts;
  collectLabels(button, true, texts);
  // Cased text by text, so a small letter in one label does not keep another in capitals: "NEXT"
  // and "Level 3" give "Next, Level 3".
  for (const std::string& text : texts) parts.push_back(sentenceCase(spoken(text)));
  return listed(parts);
}

std::vector<std::string> shownTexts(const GameObject& holder) {
  std::vector<std::string> out;
  collectLabels(holder, true, out);
  for (std::string& text : out) text = spoken(text);
  return out;
}

}  // namespace ww
