#include "backends/web/PrefsJson.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/MemoryStore.h"

namespace ww {
namespace {

// What the page's wordwheel.prefs() parses: every key once, each value of its stored type.
TEST(PrefsJsonTest, KeysAndValuesAsTheirTypes) {
  MemoryStore store;
  store.setInt("unlock", 2);
  store.setInt("Coins", -30);
  store.setFloat("textbgsdf", 0.15f + 0.15f + 0.15f);
  store.setFloat("big", 100000.0f);
  store.setString("LastRewardTime", "2026-12-23T02:21:36.1234567+00:00");
  EXPECT_EQ(PrefsJson::of(store),
            "{\"Coins\":-30,\"LastRewardTime\":\"2026-12-23T02:21:36.1234567+00:00\",\"big\":1e+05,"
            "\"textbgsdf\":0.45000002,\"unlock\":2}");
}

TEST(PrefsJsonTest, AnEmptyStoreIsAnEmptyObject) { EXPECT_EQ(PrefsJson::of(MemoryStore()), "{}"); }

TEST(PrefsJsonTest, RealsThatAreNotFiniteAreNull) {
  MemoryStore store;
  store.setFloat("a", INFINITY);
  store.setFloat("b", -NAN);
  EXPECT_EQ(PrefsJson::of(store), "{\"a\":null,\"b\":null}");
}

// A string from a hand-edited save cannot break out of its quotes or the object.
TEST(PrefsJsonTest, StringsAreEscaped) {
  const struct {
    const char* text;
    const char* json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"line\nbreak\ttab", "\"line\\u000abreak\\u0009tab\""},
      {"\x01\x7f", "\"\\u0001\\u007f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"</script>", "\"</script>\""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrefsJson::quoted(c.text), c.json) << c.text;
  MemoryStore store;
  store.setString("k\"ey", "v");
  EXPECT_EQ(PrefsJson::of(store), "{\"k\\\"ey\":\"v\"}");
}

}  // namespace
}  // namespace ww
