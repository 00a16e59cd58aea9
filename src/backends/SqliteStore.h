#pragma once
// The preference store kept in prefs.sqlite inside the data directory.
//
//   SqliteStore store(dataDir, log);  // never fails: the game plays on whatever happens to the file
//   store.setInt("Coins", 60);        // read back at once from memory
//   store.commit();                   // the frame's writes in one transaction
//
// Only a file SQLite finds damaged is moved aside (with its -wal and -shm, as they were); a file
// that cannot be read or written for any other reason (full disk, permissions, a link, another
// program's database) is left exactly as it is, with one line saying what is wrong. Writes that
// fail are kept in memory and tried again every few frames and at exit.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "backends/SqliteStoreProblem.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ww {

class SqliteStoreFiles;

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Write-ahead logging makes a commit one append; DELETE suits file systems without shared memory
// (a browser's).
enum class JournalMode { Wal, Delete };

struct SqliteStoreOptions {
  JournalMode journalMode = JournalMode::Wal;
  // The SQLite VFS to open the file with; "" for SQLite's default. Tests put a failing one here.
  std::string vfs;
  // The longest key plus value a row may hold, in bytes; 0 for SQLite's own limit (10^9).
  int lengthLimit = 0;
  // How many frames a failing save waits before it is tried again.
  int retryInterval = 30;
};

class SqliteStore : public MemoryStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  using Options = SqliteStoreOptions;

  SqliteStore(const std::string& dataDir, Log& log);
  SqliteStore(const std::string& dataDir, Log& log, const Options& options);
  // Saves what is pending; says so in one line when it cannot.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // A write SQLite could never store (a key and value over the length limit) is refused with one
  // line; the key keeps its old value.
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  void deleteKey(const std::string& key) override;
  void commit() override;

  // True while writes reach the file: false when the store plays on memory only or saving fails.
  bool isPersistent() const { return saving_ == Saving::Yes; }
  // Changes not yet in the file.
  bool hasUnsavedChanges() const { return !dirty_.empty(); }
  const std::string& path() const { return path_; }
  // Where a damaged file found at open was moved to, or "" when none was.
  const std::string& movedAsideTo() const { return movedAsideTo_; }

 private:
  // Yes: the file takes the writes. Retrying: it does not now, the writes wait in memory and are
  // tried again. No: the file is left alone for this run and the game plays on memory.
  enum class Saving { Yes, Retrying, No };
  // What reading the file found.
  enum class Finding { Sound, Empty, Damaged, Foreign, NeedsRecovery, Unreadable };
  using Values = std::map<std::string, PrefValue>;

  void open();
  bool refusedThePlace(const SqliteStoreFiles& files);
  Finding inspect(bool quietly, Values& values, SqliteStoreProblem& problem, bool& lockless);
  Finding examine(sqlite3* db, Values& values, SqliteStoreProblem& problem);
  void startSaving(bool recoverFirst);
  bool openForWriting(bool recoverFirst, Finding& finding, SqliteStoreProblem& problem);
  bool connectForWriting(const SqliteStoreFiles& files, bool recoverFirst, Finding& finding,
                         SqliteStoreProblem& problem);
  bool prepareStatements(SqliteStoreProblem& problem);
  void closeDatabase();
  void setAsideAndStartFresh(const SqliteStoreProblem& problem);
  void leaveAlone(Finding finding, const SqliteStoreProblem& problem);
  void playWithoutSaving(const std::string& line);
  void takeValues(Values& values);

  bool fits(const std::string& key, size_t valueBytes);
  bool save(SqliteStoreProblem& problem);
  bool writeDirty(SqliteStoreProblem& problem);
  void reportSavingFailed(const SqliteStoreProblem& problem);

  Log& log_;
  Options options_;
  std::string path_;      // as the player named it, for messages
  std::string realPath_;  // the data directory's links resolved: SQLite refuses a path through one
  std::string shownPath_;
  std::string movedAsideTo_;
  SqliteHandle db_;
  StatementHandle begin_, commit_, rollback_, upsert_, delete_;
  std::set<std::string> dirty_;
  Saving saving_ = Saving::No;
  int framesUntilRetry_ = 0;
  bool failureReported_ = false;
  bool createTable_ = false;
  long long lengthLimit_;
};

}  // namespace ww
