#pragma once
// How the screen's words are put for a screen reader: captions as a sentence ("NEXT LEVEL" reads
// "Next level"), letters one by one ("F O R"), lists ("F, O, R"), and what a button says.
//
//   spokenCaption(nextButton);        // "Next level"
//   spelled("FOR");                   // "F O R"
#include <string>
#include <vector>

namespace ww {

class GameObject;

// A shown text as it is best said: "Fish \u00b7 levels 1-50" reads "Fish, levels 1-50".
std::string spoken(const std::string& text);
// "NEXT LEVEL" -> "Next level"; text with a small letter in it, or of two capitals or fewer ("OK"),
// is kept as it is.
std::string sentenceCase(const std::string& text);
// The letters of a word apart, so each is said on its own: "F O R".
std::string spelled(const std::string& word);
// "F, O, R".
std::string listed(const std::vector<std::string>& items);
// What a button says (spoken): its shown labels (not those of a button inside it), in hierarchy order, in
// sentence case, joined by ", ".
std::string spokenCaption(const GameObject& button);
// The shown labels under `holder` that are not part of a button, in hierarchy order, spoken.
std::vector<std::string> shownTexts(const GameObject& holder);

}  // namespace ww
