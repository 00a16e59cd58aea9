#include "platform/NameHash.h"

#include <gtest/gtest.h>

namespace ww::test {
namespace {

// FNV-1a's published values, and a byte above 127 taken as unsigned (char is signed on some
// machines, unsigned on others): a build whose hash differed would choose other music.
TEST(NameHash, IsFnv1aOfTheBytesInEveryBuild) {
  struct Case {
    const char* name;
    uint32_t hash;
  } cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}, {"\xff", 0x7a0b824eu}};
  for (const Case& c : cases) EXPECT_EQ(nameHash(c.name), c.hash) << c.name;
  static_assert(nameHash("a") == 0xe40c292cu, "usable where a constant is needed");
}

}  // namespace
}  // namespace ww::test
