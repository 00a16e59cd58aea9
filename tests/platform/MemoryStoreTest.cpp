/*
 * Checks a key-value store that keeps integers, floats and strings under one set of keys. A key
 * has one type at a time: writing replaces both value and type, and reading as another type gives
 * the same zero or empty string as an absent key. entries() lists everything as sorted text.
 */
#include "platform/MemoryStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ww {
namespace {

TEST(MemoryStoreTest, AbsentKeysReadZeroAndEmpty) {
  MemoryStore store;
  EXPECT_EQ(store.getInt("Coins"), 0);
  EXPECT_EQ(store.getFloat("Volume"), 0.0f);
  EXPECT_EQ(store.getString("Name"), "");
  EXPECT_FALSE(store.hasKey("Coins"));
  PrefType type = PrefType::String;
  EXPECT_FALSE(store.typeOf("Coins", type));
}

TEST(MemoryStoreTest, ReadsSeeWritesAtOnceAndKeysAreCaseSensitive) {
  MemoryStore store;
  store.setInt("Coins", 60);
  store.setFloat("Volume", 0.75f);
  store.setString("Name", "Ada");
  EXPECT_EQ(store.getInt("Coins"), 60);
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_EQ(store.getFloat("Volume"), 0.75f);
  EXPECT_EQ(store.getString("Name"), "Ada");
  store.deleteKey("Coins");
  EXPECT_FALSE(store.hasKey("Coins"));
  EXPECT_EQ(store.getInt("Coins"), 0);
}

TEST(MemoryStoreTest, AKeyReadAsAnotherTypeReadsAsAbsent) {
  MemoryStore store;
  store.setString("Level", "12");
  // The text "12" is not converted; a type mismatch alone makes the number read as 0.
  EXPECT_EQ(store.getInt("Level"), 0);
  EXPECT_EQ(store.getFloat("Level"), 0.0f);
  store.setFloat("Level", 3.5f);
  EXPECT_EQ(store.getString("Level"), "");
  EXPECT_EQ(store.getInt("Level"), 0);
}

TEST(MemoryStoreTest, WritingAnotherTypeReplacesTheValueAndItsType) {
  MemoryStore store;
  store.setInt("Level", 12);
  store.setString("Level", "twelve");
  // Starting from the wrong type proves that typeOf wrote the answer.
  PrefType type = PrefType::Int;
  ASSERT_TRUE(store.typeOf("Level", type));
  EXPECT_EQ(type, PrefType::String);
  EXPECT_EQ(store.getInt("Level"), 0);
  EXPECT_EQ(store.getString("Level"), "twelve");
}

TEST(MemoryStoreTest, EntriesAreSortedWithTheirText) {
  MemoryStore store;
  store.setString("b", "two words");
  store.setInt("a", -7);
  store.setFloat("c", 0.1f);
  store.setFloat("d", 1e30f);
  // Capital "B" sorts before "a" because keys are ordered by character code, not alphabetically.
  store.setInt("B", std::numeric_limits<int>::min());
  const std::vector<PrefEntry> entries = store.entries();
  // Stops the test on a wrong count, since the loop below indexes the expected table by the number
  // of entries.
  ASSERT_EQ(entries.size(), 5u);
  const struct {
    const char* key;
    PrefType type;
    const char* text;
  } expected[] = {{"B", PrefType::Int, "-2147483648"},
                  {"a", PrefType::Int, "-7"},
                  {"b", PrefType::String, "two words"},
                  {"c", PrefType::Float, "0.1"},
                  {"d", PrefType::Float, "1e+30"}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key) << i;
    EXPECT_EQ(entries[i].type, expected[i].type) << expected[i].key;
    EXPECT_EQ(entries[i].text, expected[i].text) << expected[i].key;
  }
}

}  // namespace
}  // namespace ww
