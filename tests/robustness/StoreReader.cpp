/*
 * Judges a preferences file in two passes and gathers both results in one StoreVerdict. A plain
 * SQLite connection checks it first, since opening SqliteStore can move a damaged file aside and
 * the check has to see the file as it was left. If the check cannot run, the store is not opened
 * and the verdict carries only the problem.
 */
#include "robustness/StoreReader.h"

#include <sqlite3.h>

#include "backends/SqliteStore.h"

namespace ww::test {

namespace {
bool integrityCheck(const std::string& path, StoreVerdict& verdict) {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database that
  // would pass as sound.
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // Owned before rc is looked at: a failed open usually still yields a connection, which holds the
  // message.
  SqliteHandle handle(db);
  if (rc != SQLITE_OK) {
    verdict.problem = std::string("sqlite3_open_v2: ") + (db ? sqlite3_errmsg(db) : "out of memory");
    return false;
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    verdict.problem = std::string("PRAGMA integrity_check: ") + sqlite3_errmsg(db);
    return false;
  }
  StatementHandle statement(raw);
  // Damage can give several rows; they are joined with "; ", while a sound file gives the single
  // row "ok".
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    if (!verdict.integrity.empty()) verdict.integrity += "; ";
    verdict.integrity += text ? reinterpret_cast<const char*>(text) : "(null)";
  }
  return true;
}
}  // namespace

StoreVerdict readStore(const std::string& dataDir) {
  StoreVerdict verdict;
  if (!integrityCheck(dataDir + "/" + SqliteStore::kFileName, verdict)) return verdict;
  Log log(false);
  SqliteStore store(dataDir, log);
  for (const LogLine& line : log.lines()) verdict.logText += Log::format(line) + "\n";
  verdict.movedAside = !store.movedAsideTo().empty();
  verdict.opened = store.isPersistent() && !verdict.movedAside;
  for (const PrefEntry& entry : store.entries()) {
    const char* type = entry.type == PrefType::Int ? "int" : entry.type == PrefType::Float ? "float" : "string";
    verdict.values[entry.key] = std::string(type) + "\t" + entry.text;
  }
  return verdict;
}

}  // namespace ww::test
