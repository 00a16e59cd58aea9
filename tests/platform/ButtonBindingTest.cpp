// A button's operation is checked as it is bound: a name the behaviour does not have is reported
// at once, naming the button, the name and what the behaviour has, instead of a click that
// silently does nothing.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

namespace ww::test {
namespace {

class Silent : public Behaviour {};

TEST(ButtonBinding, ANameTheBehaviourHasResolvesAndANameItLacksIsAFaultAtOnce) {
  struct Case {
    const char* operation;
    bool onSilent;  // bound to a behaviour with no operations at all
    bool resolves;
    const char* fault;
  } cases[] = {
      {"ping", false, true, ""},
      {"pressed", false, true, ""},
      {"Ping", false, false, R"(button "Play" is bound to "Ping", which "Receiver" does not have (it has: ping, pressed))"},
      {"", false, false, R"(button "Play" is bound to "", which "Receiver")"},
      {"ping", true, false, R"(button "Play" is bound to "ping", which "Quiet" does not have (it has: no operations))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    std::vector<std::string> journal;
    std::vector<std::string> faults;
    TestWorld t;
    t.log.setEcho(false);
    t.world().onBindingFault([&faults](const std::string& fault) { faults.push_back(fault); });
    Spy& receiver = t.world().create("Receiver").add<Spy>(journal, "receiver");
    Silent& quiet = t.world().create("Quiet").add<Silent>();
    Button& button = t.world().create("Play").add<Button>();
    button.bind(c.onSilent ? static_cast<Behaviour&>(quiet) : receiver, c.operation);

    EXPECT_EQ(button.resolves(), c.resolves);
    EXPECT_EQ(button.click(), c.resolves);
    if (c.resolves) {
      EXPECT_TRUE(faults.empty());
      EXPECT_TRUE(t.log.lines().empty());
      continue;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    ASSERT_EQ(t.log.lines().size(), 1u) << "a release build logs it";
    EXPECT_EQ(t.log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(t.log.lines()[0].text, faults[0]);
    for (const std::string& entry : journal) EXPECT_EQ(entry.find("ping"), std::string::npos) << "the click reached nothing";
  }
}

TEST(ButtonBinding, AButtonWhoseBehaviourIsGoneNoLongerResolves) {
  std::vector<std::string> journal;
  TestWorld t;
  GameObject& receiver = t.world().create("Receiver");
  Button& button = t.world().create("Play").add<Button>();
  button.bind(receiver.add<Spy>(journal, "receiver"), "ping");
  t.frames(1);
  EXPECT_TRUE(button.resolves());
  t.world().destroy(receiver);
  t.frames(1);
  EXPECT_FALSE(button.resolves());
  EXPECT_FALSE(button.click());
}

}  // namespace
}  // namespace ww::test
