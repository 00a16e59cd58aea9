/*
 * Runs the built program through the shell with its two output streams sent to separate files,
 * then judges it by exit status, printed lines and the pictures it leaves. One test follows a full
 * run, the other a run whose directory cannot be made.
 */
#ifdef WORDWHEEL_HAVE_SDL
// `wordwheel --demo DIR` plays its built-in script: the first three levels of a fresh store, a
// screenshot of each screen, each tap and screenshot told on standard output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "backends/ScratchDir.h"
#include "backends/sdl/PngDecoder.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

TEST(DemoTest, PlaysTheFirstThreeLevelsAndWritesAScreenshotOfEachScreen) {
  ScratchDir dir;
  const std::string shots = dir.file("shots");
  const std::string command = std::string(test::programPath()) + " --demo " + shots + " > " + dir.file("out.txt") +
                              " 2> " + dir.file("err.txt");
  ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir.file("err.txt"));
  // A good exit status is not enough: a warning on standard error fails the test too.
  EXPECT_EQ(readFile(dir.file("err.txt")), "");
  std::vector<std::string> lines;
  std::istringstream out(readFile(dir.file("out.txt")));
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 19u) << readFile(dir.file("out.txt"));
  EXPECT_EQ(lines[0], "demo: main menu -> " + shots + "/01-main-menu.png");
  EXPECT_EQ(lines[1], "demo: tap play");
  EXPECT_EQ(lines[3], "demo: level 1 OR -> " + shots + "/03-level-1-OR.png");
  EXPECT_EQ(lines[7], "demo: tap NextButton");
  EXPECT_EQ(lines[17], "demo: level 3 complete -> " + shots + "/15-level-3-complete.png");
  EXPECT_EQ(lines[18], "demo: done: 15 screenshots in " + shots);
  for (const char* name : {"01-main-menu", "06-level-1-complete", "09-level-2-GYM", "15-level-3-complete"}) {
    // Decoding shows that a file holds a readable picture, which its printed line alone does not
    // prove. Four of the fifteen are sampled.
    const DecodedPng png = readPng(shots + "/" + name + ".png");
    ASSERT_TRUE(png.ok) << name << ": " << png.error;
    EXPECT_EQ(png.width, 540) << name;
  }
}

TEST(DemoTest, ADirectoryItCannotWriteStopsItWithAReason) {
  ScratchDir dir;
  // A plain file in the path makes creating taken/shots fail whatever the user's permissions, so
  // this holds for root as well.
  writeFile(dir.file("taken"), "a file where the directory should go");
  const std::string command = std::string(test::programPath()) + " --demo " + dir.file("taken") + "/shots > " +
                              dir.file("out.txt") + " 2> " + dir.file("err.txt");
  const int status = std::system(command.c_str());
  // std::system returns a wait status rather than the exit code: on Linux an exit with 2 arrives
  // as 512, so it has to be unpacked before comparing.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  const std::string err = readFile(dir.file("err.txt"));
  EXPECT_NE(err.find("cannot create the screenshot directory"), std::string::npos) << err;
  EXPECT_TRUE(err.ends_with("wordwheel: the demo stopped\n")) << err;
}

}  // namespace
}  // namespace ww::test
#endif
