#pragma once
// Reads a preferences file the way a test judges it after a crash: SQLite's own integrity check
// first, then the values through the game's store.
#include <map>
#include <string>

namespace ww::test {

struct StoreVerdict {
  bool opened = false;
  std::string integrity;  // what PRAGMA integrity_check said ("ok" when sound)
  std::string problem;    // why it did not open, with SQLite's message
  bool movedAside = false;
  std::map<std::string, std::string> values;  // key -> "type\tvalue" as dump prefs prints it
  std::string logText;                        // what the game's store logged while opening
};

// Checks <dataDir>/prefs.sqlite with a plain SQLite connection, then opens it with SqliteStore.
StoreVerdict readStore(const std::string& dataDir);

}  // namespace ww::test
