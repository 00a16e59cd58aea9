#pragma once
// Reads the WordNet 3.0 database files (Debian's wordnet-base puts them in /usr/share/wordnet) and
// picks one meaning for a word. It prefers the word as a common word (written in lower case in its
// synset), then as an abbreviation ("SOS", "DNA"), then as the inflected form of a common word
// ("DOGS", "AM": WordNet's exception lists and suffix rules), then as a name ("Leo"); two-letter names and
// abbreviations ("OR", "US") are left out, since a puzzle means the common word. Among the senses of
// that kind it takes the part of speech whose senses WordNet's tagged texts use most (cntlist.rev),
// and its most used sense, the first-listed when none was counted.
//
//   WordNet wordnet;
//   if (!wordnet.open("/usr/share/wordnet", error)) ...
//   if (auto m = wordnet.meaningOf("owls")) std::cout << m->lemma << ": " << m->definition;
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ww::tools {

struct Meaning {
  std::string partOfSpeech;  // "noun", "verb", "adjective", "adverb"
  std::string lemma;         // the entry the meaning belongs to, as WordNet writes it ("dog", "DNA")
  std::string definition;    // the gloss without its examples
};

class WordNet {
 public:
  // Definitions are cut to this many bytes at most (at a clause, or a word and an ellipsis).
  static constexpr size_t kLongestDefinition = 150;

  // Reads the index, exception and count files of `directory`; false with the reason otherwise.
  bool open(const std::string& directory, std::string& error);
  // The meaning of a word, any case; nullopt when WordNet has none to give.
  std::optional<Meaning> meaningOf(const std::string& word) const;

 private:
  struct Sense {
    char pos;     // n v a r
    int rank;     // 1 = first listed
    long offset;  // in data.<pos>
  };
  // What a sense is to the word, in the order of preference.
  enum class Kind { CommonWord, Abbreviation, BaseForm, Name };
  struct Candidate {
    Meaning meaning;
    int count;
    int rank;
    int posOrder;
    Kind kind;
  };
  std::vector<Candidate> candidatesFor(const std::string& lemma) const;
  // The entries an inflected word may come from, each with the part of speech of the rule.
  std::vector<std::pair<std::string, char>> baseForms(const std::string& word) const;
  bool isEntry(const std::string& lemma) const;

  std::string directory_;
  std::map<std::string, std::vector<Sense>> senses_;  // lemma -> senses of every part of speech
  std::map<char, std::map<std::string, std::vector<std::string>>> exceptions_;  // pos -> form -> bases
  std::map<std::string, int> counts_;                                           // "lemma%t:ff:ii" -> tagged uses
};

}  // namespace ww::tools
