/*
 * Pins the exact text DescriptionJson::of gives for a DescribedScreen. Each test builds a screen
 * by hand and compares the whole string, so key order, spacing and the form of unset fields all
 * count, not just the parsed values.
 */
#include "backends/web/DescriptionJson.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

// What the page's layer parses: the title, each group with its lines and controls, the dialog.
TEST(DescriptionJsonTest, TheScreenWithItsGroupsControlsAndDialog) {
  DescribedScreen screen;
  screen.title = "Level 1, Apricot 1";
  DescribedControl letter;
  letter.id = "letter1";
  letter.name = "F";
  // The key has no counterpart in the expected text: a control is written with id, name, enabled,
  // on and tab.
  letter.key = KeyPress::of('F');
  letter.tabStop = false;
  DescribedControl sound;
  sound.id = "Sound";
  sound.name = "Sound";
  // Setting this to false gives "on":false, while the letter, which leaves it unset, gives null.
  sound.on = false;
  screen.groups.push_back({"wheel", "Letters", {"The wheel: F, O, R"}, {letter}});
  screen.groups.push_back({"controls", "Controls", {}, {sound}});
  EXPECT_EQ(DescriptionJson::of(screen),
            "{\"title\":\"Level 1, Apricot 1\",\"groups\":["
            "{\"id\":\"wheel\",\"label\":\"Letters\",\"lines\":[\"The wheel: F, O, R\"],"
            "\"controls\":[{\"id\":\"letter1\",\"name\":\"F\",\"enabled\":true,\"on\":null,\"tab\":false}]},"
            "{\"id\":\"controls\",\"label\":\"Controls\",\"lines\":[],"
            "\"controls\":[{\"id\":\"Sound\",\"name\":\"Sound\",\"enabled\":true,\"on\":false,\"tab\":true}]}],"
            "\"dialog\":null}");
}

TEST(DescriptionJsonTest, ADialogAndTextsThatNeedEscaping) {
  DescribedControl locked;
  locked.id = "Levels \"6-10\"";
  locked.name = "Levels 6-10, locked";
  locked.enabled = false;
  DescribedScreen screen;
  screen.title = "a\\b\nc";
  screen.dialog = DescribedGroup{"Loading", "Loading\u2026", {}, {locked}};
  EXPECT_EQ(DescriptionJson::of(screen),
            "{\"title\":\"a\\\\b\\u000ac\",\"groups\":[],\"dialog\":{\"id\":\"Loading\",\"label\":\"Loading\u2026\","
            "\"lines\":[],\"controls\":[{\"id\":\"Levels \\\"6-10\\\"\",\"name\":\"Levels 6-10, locked\","
            "\"enabled\":false,\"on\":null,\"tab\":true}]}}");
}

}  // namespace
}  // namespace ww
