#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "backends/ScratchDir.h"

namespace ww::test {
namespace {

class FontLocatorTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("WORDWHEEL_FONT_DIR"); }
  ScratchDir dir;
};

TEST_F(FontLocatorTest, TheDirectoryNamedInTheEnvironmentComesFirst) {
  std::ofstream(dir.file(FontLocator::kBoldName)) << "font";
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  const FontFiles found = FontLocator::find();
  EXPECT_EQ(found.bold, dir.file(FontLocator::kBoldName));
  EXPECT_TRUE(found.regular.empty()) << "no regular face there";
  EXPECT_EQ(FontLocator::searchDirs().back(), FontLocator::kSystemDir);
}

TEST_F(FontLocatorTest, ADirectoryWithoutTheFontIsPassedOver) {
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  const FontFiles found = FontLocator::find();
  EXPECT_EQ(found.bold.find(dir.path()), std::string::npos);
  EXPECT_FALSE(found.bold.empty()) << "fonts-dejavu-core is one of the game's packages";
}

}  // namespace
}  // namespace ww::test
#endif
