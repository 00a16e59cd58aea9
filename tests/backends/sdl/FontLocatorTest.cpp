/*
 * Points WORDWHEEL_FONT_DIR at a scratch directory, with or without font files in it, and checks
 * which paths FontLocator settles on. The variable is changed within one process, so the locator
 * has to read it afresh on each call.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/ScratchDir.h"
#include "backends/sdl/FontLocator.h"

namespace ww::test {
namespace {

class FontLocatorTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process, so a value left set would steer font lookups in
  // tests that run later.
  void TearDown() override { ::unsetenv("WORDWHEEL_FONT_DIR"); }
  ScratchDir dir;
};

TEST_F(FontLocatorTest, TheDirectoryNamedInTheEnvironmentComesFirst) {
  // The temporary stream closes at the end of the statement, so the file exists before the search.
  // Its content is no real font: being there under the right name is enough to be found.
  std::ofstream(dir.file(FontLocator::kBoldName)) << "font";
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  const FontFiles found = FontLocator::find();
  EXPECT_EQ(found.bold, dir.file(FontLocator::kBoldName));
  // The regular face stays empty rather than being filled from a later directory, so the two faces
  // never come from different places.
  EXPECT_TRUE(found.regular.empty()) << "no regular face there";
}

TEST_F(FontLocatorTest, BothFacesComeFromTheSameDirectory) {
  std::ofstream(dir.file(FontLocator::kBoldName)) << "font";
  std::ofstream(dir.file(FontLocator::kRegularName)) << "font";
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  const FontFiles found = FontLocator::find();
  EXPECT_EQ(found.bold, dir.file(FontLocator::kBoldName));
  EXPECT_EQ(found.regular, dir.file(FontLocator::kRegularName));
}

// An installed game carries no font of its own: after the environment's directory and the
// binary's, it reads the system's fonts-dejavu-core copy.
TEST_F(FontLocatorTest, TheSearchGoesFromTheEnvironmentToBesideTheBinaryToTheSystem) {
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  // On Linux this link leads to the running executable, here the test program itself, so its own
  // directory is the one expected.
  const std::string binaryDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  EXPECT_EQ(FontLocator::searchDirs(), (std::vector<std::string>{dir.path(), binaryDir, FontLocator::kSystemDir}));
}

TEST_F(FontLocatorTest, ADirectoryWithoutTheFontIsPassedOverForTheSystemFont) {
  ::setenv("WORDWHEEL_FONT_DIR", dir.path().c_str(), 1);
  // The scratch directory exists but is empty, and the binary's directory must lack the bold face
  // too for the search to reach the system's copy.
  const FontFiles found = FontLocator::find();
  const std::string system = FontLocator::kSystemDir;
  EXPECT_EQ(found.bold, system + "/" + FontLocator::kBoldName) << "fonts-dejavu-core is one of the game's packages";
  EXPECT_EQ(found.regular, system + "/" + FontLocator::kRegularName);
}

}  // namespace
}  // namespace ww::test
#endif
