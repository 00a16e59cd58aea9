/*
 * Loads a WordNet database directory into memory and picks one meaning for a word from it. open()
 * must succeed first: it fills the senses, the irregular forms and the usage counts, and keeps the
 * directory, since the definitions stay on disk and are read again at each lookup. meaningOf()
 * then gathers candidates for the word itself and for the base forms it may come from, keeps those
 * of the most preferred kind, and ranks them by use. Lookups work on lower-case lemmas; the
 * spelling found in the synset decides the kind.
 */
#include "meanings/WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace ww::tools {

namespace {
// The order matters twice: open() loads the files in it, and posOrder() turns it into the
// tie-break between parts of speech.
constexpr const char kParts[] = {'n', 'v', 'a', 'r'};

std::string fileSuffix(char pos) {
  switch (pos) {
    case 'n':
      return "noun";
    case 'v':
      return "verb";
    case 'a':
      return "adj";
    default:
      return "adv";
  }
}

std::string partName(char pos) {
  switch (pos) {
    case 'n':
      return "noun";
    case 'v':
      return "verb";
    case 'a':
      return "adjective";
    default:
      return "adverb";
  }
}

// The index in kParts, so 'n' gives 0 and 'r' gives 3; a lower number wins a tie.
int posOrder(char pos) {
  const char* at = std::find(std::begin(kParts), std::end(kParts), pos);
  return static_cast<int>(at - std::begin(kParts));
}

std::string lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which bytes outside ASCII can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "able(a)" -> "able": adjectives may carry a syntactic marker.
std::string withoutMarker(const std::string& form) {
  const size_t paren = form.find('(');
  return paren == std::string::npos ? form : form.substr(0, paren);
}

// A definition short enough for the game's meaning card: cut after its last complete clause that
// fits, or at a word with an ellipsis.
std::string shortened(const std::string& text) {
  constexpr size_t kLongest = WordNet::kLongestDefinition;
  if (text.size() <= kLongest) return text;
  const size_t clause = text.rfind("; ", kLongest);
  // With a limit of 150, a clause break counts only past byte 50; an earlier one would leave too
  // little of the definition, so the cut falls back to a word.
  if (clause != std::string::npos && clause > kLongest / 3) return text.substr(0, clause);
  // The ellipsis takes three bytes in UTF-8, so the text before it may have at most 147 for the
  // result to stay within 150.
  const size_t space = text.rfind(' ', kLongest - 3);
  return text.substr(0, space == std::string::npos ? kLongest - 3 : space) + "\u2026";
}

// The gloss's definition: what comes before its quoted examples.
std::string definitionOf(const std::string& gloss) {
  std::string text = gloss;
  const size_t quote = text.find('"');
  if (quote != std::string::npos) text = text.substr(0, quote);
  // Cutting at the quote leaves the separator behind: `a pet; "my dog"` becomes `a pet; ` and then
  // `a pet`. A gloss that starts with a quote ends up empty, and candidatesFor() drops it.
  while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.back())) || text.back() == ';'))
    text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return shortened(text.substr(start));
}

// WordNet's suffix rules for the base forms of an inflected word.
const std::vector<std::pair<std::string, std::string>>& suffixRules(char pos) {
  // Rules may overlap and yield non-words: "boxes" gives "boxe" by the first rule and "box" by the
  // third. baseForms() keeps just those that are entries.
  static const std::vector<std::pair<std::string, std::string>> noun{{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                                                     {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                                                     {"men", "man"}, {"ies", "y"}};
  static const std::vector<std::pair<std::string, std::string>> verb{
      {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}};
  static const std::vector<std::pair<std::string, std::string>> adjective{
      {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
  static const std::vector<std::pair<std::string, std::string>> none;
  switch (pos) {
    case 'n':
      return noun;
    case 'v':
      return verb;
    case 'a':
      return adjective;
    default:
      return none;
  }
}
}  // namespace

bool WordNet::open(const std::string& directory, std::string& error) {
  directory_ = directory;
  for (char pos : kParts) {
    const std::string path = directory + "/index." + fileSuffix(pos);
    std::ifstream in(path);
    if (!in) {
      error = "cannot read " + path + " (install wordnet-base)";
      return false;
    }
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;  // the licence at the top
      std::istringstream fields(line);
      std::string lemma, part;
      int synsets = 0, pointers = 0;
      fields >> lemma >> part >> synsets >> pointers;
      std::string skip;
      // The number of pointer symbols varies from line to line, so they are stepped over one by
      // one to reach the counts and offsets behind them.
      for (int i = 0; i < pointers; ++i) fields >> skip;
      int senseCount = 0, tagged = 0;
      fields >> senseCount >> tagged;
      // A lemma found in several index files collects all its senses in one list; the rank starts
      // again at 1 for each part of speech.
      auto& list = senses_[lemma];
      for (int i = 0; i < synsets; ++i) {
        long offset = 0;
        if (fields >> offset) list.push_back({pos, i + 1, offset});
      }
    }
    // Each line holds an inflected form and then one or more bases. If the file cannot be opened
    // the loop simply does not run, and open() goes on.
    std::ifstream exc(directory + "/" + fileSuffix(pos) + ".exc");
    while (std::getline(exc, line)) {
      std::istringstream fields(line);
      std::string form, base;
      fields >> form;
      while (fields >> base) exceptions_[pos][form].push_back(base);
    }
  }
  std::ifstream counts(directory + "/cntlist.rev");
  if (!counts) {
    error = "cannot read " + directory + "/cntlist.rev (install wordnet-base)";
    return false;
  }
  std::string key;
  int rank = 0, count = 0;
  while (counts >> key >> rank >> count) {
    // "lemma%t:ff:ii:head:hh": the head fields only tell satellite adjectives apart further.
    size_t colon = key.find(':');
    // Moves from the first colon to the third, so "dog%1:05:00::" is cut to "dog%1:05:00". With
    // fewer colons the whole key is kept.
    for (int i = 0; i < 2 && colon != std::string::npos; ++i) colon = key.find(':', colon + 1);
    // Adds rather than assigns, since keys that differ only in their head fields become the same
    // key here.
    counts_[key.substr(0, colon)] += count;
  }
  return true;
}

bool WordNet::isEntry(const std::string& lemma) const { return senses_.count(lemma) > 0; }

std::vector<WordNet::Candidate> WordNet::candidatesFor(const std::string& lemma) const {
  std::vector<Candidate> out;
  const auto found = senses_.find(lemma);
  if (found == senses_.end()) return out;
  for (const Sense& sense : found->second) {
    std::ifstream data(directory_ + "/data." + fileSuffix(sense.pos));
    // The index gives byte offsets, so the seek lands directly on the synset's line.
    data.seekg(sense.offset);
    std::string line;
    if (!std::getline(data, line)) continue;
    const size_t bar = line.find(" | ");
    std::istringstream fields(line.substr(0, bar));
    long offset = 0;
    int lexFile = 0;
    std::string type, countHex;
    fields >> offset >> lexFile >> type >> countHex;
    // The word count is hexadecimal, as are the lex ids below: "0a" means ten words. std::stoi
    // throws if the field is not a number.
    const int words = std::stoi(countHex, nullptr, 16);
    for (int i = 0; i < words; ++i) {
      std::string form, lexIdHex;
      fields >> form >> lexIdHex;
      form = withoutMarker(form);
      // Compared while underscores are still in place, because lemmas from the index have them
      // too; the spaces are put in afterwards, for display.
      if (lower(form) != lemma) continue;
      // The 5 is for satellite adjectives, whose type is neither of the four letters. The number
      // must match the one in the count keys, or the sense would count as unused.
      const int typeNumber = type == "n" ? 1 : type == "v" ? 2 : type == "a" ? 3 : type == "r" ? 4 : 5;
      char keyText[64];
      std::snprintf(keyText, sizeof keyText, "%%%d:%02d:%02d", typeNumber, lexFile, std::stoi(lexIdHex, nullptr, 16));
      const auto counted = counts_.find(lemma + keyText);
      std::string written = form;
      std::replace(written.begin(), written.end(), '_', ' ');
      const bool allCapitals =
          std::none_of(form.begin(), form.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); });
      // The spelling decides the kind: "dog" equals its lemma and is a common word, "DNA" has no
      // lower-case letter and is an abbreviation, "Leo" is a name.
      Candidate c{{partName(sense.pos), written, bar == std::string::npos ? "" : definitionOf(line.substr(bar + 3))},
                  counted == counts_.end() ? 0 : counted->second,
                  sense.rank,
                  posOrder(sense.pos),
                  form == lemma ? Kind::CommonWord
                  : allCapitals ? Kind::Abbreviation
                                : Kind::Name};
      if (!c.meaning.definition.empty()) out.push_back(c);
      // One synset gives at most one candidate, even if it lists the word in two spellings.
      break;
    }
  }
  return out;
}

std::vector<std::pair<std::string, char>> WordNet::baseForms(const std::string& word) const {
  std::vector<std::pair<std::string, char>> out;
  auto add = [&](const std::string& base, char pos) {
    const std::pair<std::string, char> form{base, pos};
    // Two rules can reach the same base: "makes" gives "make" by both "s" and "es", and is added
    // once. The entry check ignores the part of speech, which meaningOf() compares later.
    if (base != word && isEntry(base) && std::find(out.begin(), out.end(), form) == out.end()) out.push_back(form);
  };
  for (char pos : kParts) {
    if (const auto list = exceptions_.find(pos); list != exceptions_.end())
      if (const auto bases = list->second.find(word); bases != list->second.end())
        for (const std::string& base : bases->second) add(base, pos);
    // The suffix rules make nonsense of short words ("us" is no plural of "u").
    if (word.size() < 3) continue;
    // At least two letters must remain before the suffix: "going" may become "go", but "king" is
    // not cut to "k".
    for (const auto& [suffix, ending] : suffixRules(pos))
      if (word.size() >= suffix.size() + 2 && word.ends_with(suffix))
        add(word.substr(0, word.size() - suffix.size()) + ending, pos);
  }
  return out;
}

std::optional<Meaning> WordNet::meaningOf(const std::string& word) const {
  const std::string lemma = lower(word);
  std::vector<Candidate> candidates = candidatesFor(lemma);
  for (const auto& [base, pos] : baseForms(lemma))
    for (Candidate& c : candidatesFor(base))
      if (c.posOrder == posOrder(pos) && c.kind == Kind::CommonWord) {
        // Marked anew so that an inflected form ranks below the word's own common senses and
        // abbreviations, but above names.
        c.kind = Kind::BaseForm;
        candidates.push_back(c);
      }
  // Two-letter names and abbreviations ("OR", "US") are not what a puzzle means by the word.
  std::erase_if(candidates, [&](const Candidate& c) {
    return (c.kind == Kind::Abbreviation || c.kind == Kind::Name) && lemma.size() < 3;
  });
  if (candidates.empty()) return std::nullopt;
  // Kind is declared in order of preference, so the smallest value present wins, and a single
  // common sense removes every abbreviation, base form and name.
  const Kind kind = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                      return a.kind < b.kind;
                    })->kind;
  std::erase_if(candidates, [&](const Candidate& c) { return c.kind != kind; });

  // The most used part of speech of the most used entry (by the tagged uses of all its senses),
  // then its most used sense; ties go to nouns, verbs, adjectives, adverbs, and WordNet's order.
  std::map<std::pair<std::string, int>, int> uses;
  // Summed over all senses of an entry and part of speech: a noun with senses used 5 and 3 times
  // totals 8 and beats a verb with one sense used 6 times.
  for (const Candidate& c : candidates) uses[{c.meaning.lemma, c.posOrder}] += c.count;
  // The comparison puts the better candidate first, so the minimum is the best. The list cannot be
  // empty here, as the filter above kept at least one candidate.
  const auto best = std::min_element(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
    const int ua = uses[{a.meaning.lemma, a.posOrder}], ub = uses[{b.meaning.lemma, b.posOrder}];
    if (ua != ub) return ua > ub;
    if (a.posOrder != b.posOrder) return a.posOrder < b.posOrder;
    if (a.count != b.count) return a.count > b.count;
    return a.rank < b.rank;
  });
  return best->meaning;
}

}  // namespace ww::tools
