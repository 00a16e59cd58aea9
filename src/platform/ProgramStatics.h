#pragma once
// The game's few static fields live for the program's run. A restart of the program inside one
// process (the automation runner's `restart`, tests) puts them back as a fresh start would have.
//
//   static const bool registered = ProgramStatics::onReset([] { MatchingScript::charc.clear(); });
#include <functional>

namespace ww {

class ProgramStatics {
 public:
  static bool onReset(std::function<void()> reset);
  static void resetAll();
};

}  // namespace ww
