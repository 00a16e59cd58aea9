#pragma once
// The preference store kept in prefs.sqlite inside the data directory.
//
//   SqliteStore store(dataDir, log);  // never fails: an unsound file is moved aside, the game starts fresh
//   store.setInt("Coins", 60);        // read back at once from memory
//   store.commit();                   // the frame's writes in one transaction
#include <memory>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ww {

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

class SqliteStore : public MemoryStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  SqliteStore(const std::string& dataDir, Log& log);
  // Commits what is pending.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  void deleteKey(const std::string& key) override;
  void commit() override;

  // False when the file could not be used at all and the values live in memory only.
  bool isPersistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Where an unsound file found at open was moved to, or "" when none was.
  const std::string& movedAsideTo() const { return movedAsideTo_; }

 private:
  bool openAndLoad(std::string& reason);
  bool openDatabase(std::string& reason);
  bool checkSchema(std::string& reason);
  bool prepareStatements(std::string& reason);
  bool loadValues(std::string& reason);
  void closeDatabase();
  void moveAsideAndStartFresh(const std::string& reason);
  bool writeDirty(std::string& reason);

  Log& log_;
  std::string path_;
  std::string movedAsideTo_;
  SqliteHandle db_;
  StatementHandle begin_, commit_, rollback_, upsert_, delete_;
  std::set<std::string> dirty_;
  bool commitFailureReported_ = false;
};

}  // namespace ww
