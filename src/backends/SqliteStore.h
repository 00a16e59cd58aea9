#pragma once
// The preference store kept in prefs.sqlite inside the data directory.
//
//   SqliteStore store(dataDir, log);  // never fails: the game plays on whatever happens to the file
//   store.setInt("Coins", 60);        // read back at once from memory
//   store.commit();                   // the frame's writes in one transaction
//   store.close();                    // false when progress of this run is not in the file
//
// Opening lets SQLite recover the file as it always does (a write-ahead log or a rollback journal
// left by a run that died is played back). A read that fails is tried again on a fresh connection
// before it is believed; only a file SQLite finds damaged twice is moved aside (its -wal and -shm
// first, as they were). A file that is not exactly ours (another program's database, a planted
// trigger), a link or a file that cannot be read is left exactly as it is, with one line, and the
// game plays on memory. Writes that fail are kept in memory and tried again every few frames on a
// fresh connection; a save deleted while the game runs is written again from memory.
#include <sys/types.h>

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
  // How many pages the write-ahead log holds before a commit folds it into the file.
  int checkpointPages = 1000;
};

class SqliteStore : public MemoryStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  using Options = SqliteStoreOptions;
  // Yes: every commit reaches the file. Retrying: it does not now; the writes wait in memory and
  // are tried again. No: the file is left alone for this run and the game plays on memory.
  enum class Saving { Yes, Retrying, No };

  SqliteStore(const std::string& dataDir, Log& log);
  SqliteStore(const std::string& dataDir, Log& log, const Options& options);
  // Closes as close() does.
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
  // Saves what is pending (a few tries on fresh connections, saying so in one line when it
  // cannot) and closes the file. False when progress of this run is not saved: the last writes
  // failed, or the store played on memory and something was written.
  bool close();

  Saving saving() const;
  // True while writes reach the file (and its copy, see copyFailed).
  bool isPersistent() const { return saving() == Saving::Yes; }
  // Changes not yet in the file.
  bool hasUnsavedChanges() const { return !dirty_.empty(); }
  // The file holds everything the game holds: saving works and nothing is pending.
  bool isSaved() const { return isPersistent() && dirty_.empty(); }
  const std::string& path() const { return path_; }
  // Commits written to the file so far: the browser copies the file on once this changes (the
  // file's modification time there counts whole seconds, and two commits can share one).
  long long commitsWritten() const { return commitsWritten_; }
  // Where a damaged file found at open was moved to, or "" when none was.
  const std::string& movedAsideTo() const { return movedAsideTo_; }

  // Where the file is copied on (the browser's IndexedDB) the copy failed: until copyWorks(), the
  // store counts as not saving, with one line. `where` names the copy, `problem` says why.
  void copyFailed(const std::string& where, const SqliteStoreProblem& problem);
  void copyWorks();

 private:
  // What reading the file found.
  enum class Finding { Sound, Empty, Damaged, Foreign, Unreadable };
  using Values = std::map<std::string, PrefValue>;
  struct Reading {
    Finding finding = Finding::Unreadable;
    Values values;
    SqliteStoreProblem problem;
  };

  // Opening.
  void open();
  bool refusedThePlace(const SqliteStoreFiles& files);
  bool createFile(SqliteStoreProblem& problem);
  Reading surveyAlone();
  Reading readAlone();
  Reading readForWriting();
  Reading read(sqlite3* db);
  void cannotReadAfterTries(const Reading& reading, const Reading& alone, bool companions);
  bool startSaving(const Reading& reading, SqliteStoreProblem& problem);
  bool prepareForWriting(bool fresh, SqliteStoreProblem& problem);
  bool prepareStatements(SqliteStoreProblem& problem);
  bool setAsideCompanions(const SqliteStoreFiles& files, const SqliteStoreProblem& problem);
  void setAsideAndStartFresh(const SqliteStoreProblem& problem);
  void leaveAlone(const Reading& reading);
  void playWithoutSaving(const std::string& line);
  void takeValues(Values& values);
  // Closes the connection; `fold`: the write-ahead log is folded into the file first (a normal
  // close), otherwise it stays for the next connection to read.
  void closeDatabase(bool fold);

  // Writing.
  bool fits(const std::string& key, size_t valueBytes);
  bool save(SqliteStoreProblem& problem);
  bool reconnect(SqliteStoreProblem& problem);
  bool fileHasMoved();
  void forgetMovedFiles();
  bool writeChanges(SqliteStoreProblem& problem);
  bool writeValue(const std::string& key, SqliteStoreProblem& problem);
  void reportSavingFailed(const SqliteStoreProblem& problem);
  void reportSavingWorks();
  void foldLog();

  Log& log_;
  Options options_;
  std::string dataDir_;
  std::string path_;      // as the player named it, for messages
  std::string realPath_;  // the data directory's links resolved: SQLite refuses a path through one
  std::string shownPath_;
  std::string movedAsideTo_;
  std::string memoryAsFound_;  // the -shm as found beside a file that may be damaged
  SqliteHandle db_;
  StatementHandle begin_, commit_, rollback_, upsert_, delete_, deleteAll_;
  std::set<std::string> dirty_;
  Saving saving_ = Saving::No;
  int framesUntilRetry_ = 0;
  bool failureReported_ = false;
  // The next transaction writes every value held (a new connection may be on a file that missed
  // some, or on a new file).
  bool rewriteAll_ = false;
  // Something was written while the store played on memory only, or the last writes failed.
  bool lost_ = false;
  bool closed_ = false;
  // The files as they were before the connection was opened, and whether it committed since:
  // a connection that did not leaves nothing behind.
  std::unique_ptr<SqliteStoreFiles> foundBeforeConnecting_;
  bool committedOnConnection_ = false;
  long long commitsWritten_ = 0;
  // The -wal the connection writes to, to notice when it is deleted under it.
  ino_t logInode_ = 0;
  // Why the last commit could not fold the log into the file, "" when it could.
  std::string checkpointFailure_;
  bool checkpointFailureReported_ = false;
  std::string copyWhere_;
  SqliteStoreProblem copyProblem_;
  bool copyFailing_ = false;
  long long lengthLimit_;

  static int afterCommit(void* store, sqlite3* db, const char* name, int pages);
};

}  // namespace ww
