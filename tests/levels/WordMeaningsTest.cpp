// The meanings of the levels' words: the generated table's shape, what a few words mean, and that
// the table is still what scripts/extract-meanings makes from WordNet 3.0.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "levels/WordMeanings.h"
#include "meanings/MeaningsTable.h"
#include "meanings/WordNet.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

// The folder where Debian's package puts the WordNet database. The extractor test looks for
// index.noun in it to decide whether it can run.
constexpr const char* kWordNetDir = "/usr/share/wordnet";

TEST(WordMeaningsTest, TheTableHoldsLevelWordsOnceEachInOrderWithShortDefinitions) {
  const auto table = WordMeanings::all();
  // This is a lower bound and not an exact count, because some level words, such as "OR" and
  // "THE", have no entry.
  ASSERT_GT(table.size(), 800u) << "most of the levels' 946 words have a meaning";
  const auto words = tools::levelWords();
  for (size_t i = 0; i < table.size(); ++i) {
    const WordMeaning& m = table[i];
    EXPECT_TRUE(words.count(m.word)) << m.word << " is a word of the levels";
    if (i > 0) {
      // Strictly less, not less or equal: one pass over neighbouring pairs then proves both the
      // byte order of the words and that no word appears twice.
      EXPECT_LT(std::strcmp(table[i - 1].word, m.word), 0) << m.word;
    }
    EXPECT_GT(std::strlen(m.definition), 0u) << m.word;
    EXPECT_LE(std::strlen(m.definition), tools::WordNet::kLongestDefinition) << m.word;
    const std::string part = m.partOfSpeech;
    EXPECT_TRUE(part == "noun" || part == "verb" || part == "adjective" || part == "adverb") << m.word << ": " << part;
  }
}

// One lookup and what it must give. When partOfSpeech is null the lookup must return null, and the
// lemma and definitionStart fields are not read.
struct MeaningCase {
  const char* word;
  const char* partOfSpeech;  // nullptr: no meaning
  const char* lemma;
  const char* definitionStart;
};

TEST(WordMeaningsTest, WordsMeanWhatAPlayerExpects) {
  const MeaningCase cases[] = {
      {"OWL", "noun", "owl", "nocturnal bird of prey"},
      {"GYM", "noun", "gym", "athletic facility"},
      {"RAN", "verb", "run", "move fast"},           // an inflected form takes its base's meaning
      {"AM", "verb", "be", "have the quality"},      // through WordNet's exception list
      {"ADS", "noun", "ad", "a public promotion"},   // a plural
      {"SOS", "noun", "SOS", "an internationally"},  // an abbreviation of three letters
      {"OR", nullptr, nullptr, nullptr},             // WordNet knows only "OR", the operating room
      {"US", nullptr, nullptr, nullptr},             // and "US", the country
      {"OF", nullptr, nullptr, nullptr},             // function words have none
      {"THE", nullptr, nullptr, nullptr},
      {"OWLISH", nullptr, nullptr, nullptr},  // no word of the levels
  };
  for (const MeaningCase& c : cases) {
    const WordMeaning* m = WordMeanings::of(c.word);
    if (!c.partOfSpeech) {
      EXPECT_EQ(m, nullptr) << c.word;
      // A word without a meaning ends here, since the checks below dereference m and compare
      // against strings that are null in such a case.
      continue;
    }
    ASSERT_NE(m, nullptr) << c.word;
    EXPECT_STREQ(m->partOfSpeech, c.partOfSpeech) << c.word;
    EXPECT_STREQ(m->lemma, c.lemma) << c.word;
    // rfind with position 0 can match only at the very start, so a result of 0 means the
    // definition begins with the expected text. The rest of the definition is left open.
    EXPECT_EQ(std::string(m->definition).rfind(c.definitionStart, 0), 0u) << c.word << ": " << m->definition;
  }
}

TEST(WordMeaningsTest, TheTableIsWhatTheExtractorMakesFromWordNet) {
  // Without the database there is nothing to compare with, so the test is skipped and not failed.
  // The other table tests need only the compiled table and still run.
  if (!std::filesystem::exists(std::string(kWordNetDir) + "/index.noun"))
    GTEST_SKIP() << "WordNet is not installed (Debian's wordnet-base); the table is not checked";
  tools::WordNet wordnet;
  std::string error;
  ASSERT_TRUE(wordnet.open(kWordNetDir, error)) << error;
  const std::string committed = readFile(std::string(test::sourceDir()) + "/src/levels/WordMeaningsTable.cpp");
  // Comparing inside EXPECT_TRUE prints just the message on a mismatch, where EXPECT_EQ would
  // print the two whole source texts. The comparison is exact, so an edit by hand to the generated
  // file, even in its spacing, fails here.
  EXPECT_TRUE(committed == tools::meaningsTableSource(wordnet, tools::levelWords()))
      << "src/levels/WordMeaningsTable.cpp is out of date: run scripts/extract-meanings";
}

TEST(WordMeaningsTest, WordNetsLicenceShipsBesideTheTable) {
  const std::string licence = readFile(std::string(test::sourceDir()) + "/src/levels/WordNet-LICENSE");
  EXPECT_NE(licence.find("WordNet 3.0 Copyright 2006 by Princeton University"), std::string::npos);
  EXPECT_NE(licence.find("THIS SOFTWARE AND DATABASE IS PROVIDED \"AS IS\""), std::string::npos);
}

TEST(WordNetReaderTest, AMissingDirectorySaysWhatToInstall) {
  tools::WordNet wordnet;
  std::string error;
  EXPECT_FALSE(wordnet.open("/nonexistent/wordnet", error));
  // The error text must name the package to install, so rewording the message in open() has to
  // keep "wordnet-base".
  EXPECT_NE(error.find("wordnet-base"), std::string::npos) << error;
}

}  // namespace
}  // namespace ww::test
