/*
 * Takes the save store through closing, crashes, damaged and foreign files, hand edits, failing
 * disks and files that vanish during play. The usual path is to prepare a file in a scratch
 * directory, open a store on it, change and commit values, let it close, and open another to see
 * what reached the disk; the log lines are checked along the way, in number and often in wording.
 * Crashes are played by forked children, because a store in this process would save on
 * destruction. Disk faults come from FailingVfs, whose switches are shared by the whole process
 * and are cleared after each test that uses its fixture.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "backends/FailingVfs.h"
#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "support/Files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
 protected:
  // With an empty path the file names would start at the root of the file system; a fatal failure
  // here keeps the test body from running.
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()) << "mkdtemp failed"; }

  std::string dbPath() const { return dir_.file(SqliteStore::kFileName); }

  int errorLines() const { return errorLines(log_); }
  // Static and given its log, so that tests which make a fresh log for each case can use it too.
  static int errorLines(const Log& log) {
    int count = 0;
    for (const LogLine& line : log.lines()) count += line.level == LogLevel::Error;
    return count;
  }

  // A save of the rollback-journal mode (the browser's) with "Coins" 61, then a child that dies in
  // the middle of a big commit: its hot journal stays beside the file.
  void leaveAnUnfinishedCommitOfTheJournalMode() {
    SqliteStore::Options options;
    options.journalMode = JournalMode::Delete;
    { SqliteStore(dir_.path(), log_, options).setInt("Coins", 61); }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(dbPath().c_str(), &db);
      // A cache of one page makes SQLite write changed pages into the database before the commit,
      // and it must save the old ones in the journal first. 2000 rows of 600 hex digits, about 1.2
      // MB, are far more than the cache holds, so the file is left half changed and needs its
      // journal.
      sqlite3_exec(db,
                   "PRAGMA cache_size=1; BEGIN; WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                   "WHERE x < 2000) INSERT INTO prefs SELECT 'k' || x, 2, hex(randomblob(300)) FROM n;",
                   nullptr, nullptr, nullptr);
      ::_exit(0);  // no commit, no rollback: the journal stays
    }
    // Once the child is gone its locks are too, and the journal counts as abandoned.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(fs::exists(dbPath() + "-journal"));
  }

  std::vector<fs::path> asideFiles() const { return asideFilesIn(dir_.path()); }

  // A file counts if its name starts with the prefix (rfind from position 0). Side files moved
  // along with a save are left out, so one moved save counts as one.
  static std::vector<fs::path> asideFilesIn(const std::string& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0 &&
          entry.path().filename().string().find("-wal") == std::string::npos &&
          entry.path().filename().string().find("-shm") == std::string::npos)
        found.push_back(entry.path());
    return found;
  }

  // Runs SQL straight on the file, as a hand edit would.
  void editByHand(const char* sql) {
    // Goes past the store, so no store may be open on the file at the time.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
    // sqlite3_exec allocates the message only on an error; it stays null otherwise, which
    // sqlite3_free accepts.
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql;
    sqlite3_free(message);
    sqlite3_close(db);
  }

  // A missing file gives -1, which also fails a check for a size above 0.
  static off_t sizeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
  }

  ScratchDir dir_;
  Log log_{false};
};

TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
  {
    SqliteStore store(dir_.path(), log_);
    ASSERT_TRUE(store.isPersistent());
    store.setInt("Coins", 60);
    store.setInt("Min", std::numeric_limits<int>::min());
    store.setFloat("Volume", 0.1f);
    store.setString("Name", "Zoë \"the\" wheel");
    store.setString("Empty", "");
    store.setInt("Gone", 1);
    store.commit();
    // The row is already in the file by now, so the deletion has to be written there and not just
    // forgotten in memory.
    store.deleteKey("Gone");
    store.setString("Coins", "sixty");  // a type change replaces the row
    store.commit();
  }
  SqliteStore reopened(dir_.path(), log_);
  EXPECT_EQ(reopened.getString("Coins"), "sixty");
  reopened.setInt("Late", 1);
  // close saves "Late" and lets go of the file, which is what allows the next line to open a
  // second store while this object still exists.
  EXPECT_TRUE(reopened.close()) << "everything is saved";
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Late"), 1);
  // Reads are still answered after close. "Coins" now holds a string, so asking for it as an int
  // gives 0 rather than a conversion.
  EXPECT_EQ(reopened.getInt("Coins"), 0);
  EXPECT_EQ(reopened.getInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(reopened.getFloat("Volume"), 0.1f);
  EXPECT_EQ(reopened.getString("Name"), "Zoë \"the\" wheel");
  EXPECT_TRUE(reopened.hasKey("Empty"));
  EXPECT_FALSE(reopened.hasKey("Gone"));
  EXPECT_EQ(errorLines(), 0);
}

// There is no commit call: the temporary store is destroyed at the end of its statement, and that
// saves the value.
TEST_F(SqliteStoreTest, ClosingCommitsPendingWrites) {
  { SqliteStore(dir_.path(), log_).setInt("Level", 42); }
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Level"), 42);
}

// The game holds its save's lock while it runs, so a child process plays the game here: what it
// wrote without committing is not in the file when it dies, what it committed is.
TEST_F(SqliteStoreTest, WritesReachTheFileOnlyAtCommitAndACleanCommitWritesNothing) {
  // Plays a game that dies at once. SIGKILL runs no destructors, so the store cannot save on its
  // way out and only an explicit commit can reach the file. The result is true only when that
  // signal ended the child.
  const auto killedChild = [this](bool commit) {
    const pid_t child = fork();
    if (child == 0) {
      Log childLog(false);
      SqliteStore store(dir_.path(), childLog);
      store.setInt("A", 1);
      store.setFloat("C", 3.0f);
      if (commit) store.commit();
      ::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  };
  ASSERT_TRUE(killedChild(false));
  // The child set "A" but never committed it.
  EXPECT_FALSE(SqliteStore(dir_.path(), log_).hasKey("A"));
  ASSERT_TRUE(killedChild(true));
  {
    SqliteStore other(dir_.path(), log_);
    EXPECT_EQ(other.getInt("A"), 1);
    EXPECT_EQ(other.getFloat("C"), 3.0f);
  }
  SqliteStore store(dir_.path(), log_);
  store.setInt("A", 2);
  store.commit();
  // The size of the log shows whether anything was written, since a commit with changes appends to
  // it.
  const std::string wal = dbPath() + "-wal";
  const off_t before = sizeOf(wal);
  ASSERT_GT(before, 0) << "the store should keep its log open";
  // The browser copies the file on when the count of commits written changes.
  const long long written = store.commitsWritten();
  // Nothing has changed since the last commit, so neither the log nor the count may move.
  store.commit();
  EXPECT_EQ(sizeOf(wal), before);
  EXPECT_EQ(store.commitsWritten(), written);
  store.setInt("A", 5);
  store.commit();
  // Holds as long as the log is not folded in between: SQLite would then write from its start
  // again and the size could stay the same.
  EXPECT_GT(sizeOf(wal), before);
  EXPECT_EQ(store.commitsWritten(), written + 1);
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(SqliteStoreTest, FilesAreOwnerOnly) {
  // With no mask in force the 0600 found below is the store's own doing.
  const mode_t oldMask = ::umask(0);
  {
    SqliteStore store(dir_.path(), log_);
    store.setInt("Coins", 1);
    store.commit();
    // Checked while the store is open, because the log is normally deleted when the last
    // connection closes.
    for (const std::string& path : {dbPath(), dbPath() + "-wal"}) {
      struct stat info {};
      ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
    // The log's index lives in the game's memory: no -shm is made for another process to share.
    EXPECT_FALSE(fs::exists(dbPath() + "-shm"));
  }
  ::umask(oldMask);
}

// The child commits 51 values, changes one more and is killed. The parent must find all the
// committed ones, and "Last" as it was at the commit.
TEST_F(SqliteStoreTest, AChildKilledRightAfterACommitLosesNothing) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log childLog(false);
    SqliteStore store(dir_.path(), childLog);
    for (int i = 0; i < 50; ++i) store.setInt("Key" + std::to_string(i), i * 7);
    store.setString("Last", "committed");
    store.commit();
    store.setString("Last", "never committed");
    ::raise(SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Checked first, so that a child which ended in some other way is not taken for a loss of data.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  SqliteStore reopened(dir_.path(), log_);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(reopened.getInt("Key" + std::to_string(i)), i * 7) << i;
  EXPECT_EQ(reopened.getString("Last"), "committed");
  EXPECT_EQ(errorLines(), 0);
}

struct UnsoundFileCase {
  const char* name;
  // Gets the full path of the save and puts the unsound file there, before any store is opened on
  // it.
  void (*make)(const std::string& path);
};

// Lacks the header that every SQLite database starts with.
void writeGarbage(const std::string& path) {
  std::ofstream(path, std::ios::binary) << "this is not a database, just some words in a file\n";
}

// 500 values of 200 bytes are about 100,000 bytes, so the file has many pages. The store is closed
// before the cut, which folds the log in; the half that stays has a good header but lacks pages it
// refers to.
void writeHalfADatabase(const std::string& path) {
  Log quiet(false);
  {
    SqliteStore store(fs::path(path).parent_path().string(), quiet);
    for (int i = 0; i < 500; ++i) store.setString("Key" + std::to_string(i), std::string(200, 'x'));
    store.commit();
  }
  fs::resize_file(path, fs::file_size(path) / 2);
}

void makeDirectory(const std::string& path) { fs::create_directory(path); }

// A sound database with a prefs table whose columns are not the store's.
void writeOtherSchema(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(name, number); INSERT INTO prefs VALUES('Coins', 5)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A sound database with no prefs table at all.
void writeOtherTables(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('me', 5)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void writeBadHeader(const std::string& path) {
  writeOtherSchema(path);
  // Page size field set to an impossible value.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // The page size is a two-byte big-endian number at offset 16. The bytes 00 03 make it 3, while
  // SQLite accepts only powers of two from 512 to 65536 (the last stored as 1). The length is
  // passed because the first byte is a NUL.
  file.seekp(16);
  file.write("\x00\x03", 2);
}

// Each case checks the one error line, that the moved file is byte for byte the old one, and that
// a new save works in its place.
TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideWithOneErrorAndTheGameStartsFresh) {
  const UnsoundFileCase cases[] = {
      {"garbage", writeGarbage},
      {"truncated", writeHalfADatabase},
      {"bad header", writeBadHeader},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Log log(false);
    const std::string path = dir.file(SqliteStore::kFileName);
    c.make(path);
    const std::string before = test::readFile(path);
    {
      SqliteStore store(dir.path(), log);
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      EXPECT_NE(log.lines()[0].text.find(path + " is damaged"), std::string::npos) << log.lines()[0].text;
      EXPECT_NE(log.lines()[0].text.find("moved it to " + store.movedAsideTo() + " as it was"), std::string::npos)
          << log.lines()[0].text;
      EXPECT_TRUE(store.isPersistent());
      EXPECT_TRUE(store.entries().empty());
      EXPECT_EQ(test::readFile(store.movedAsideTo()), before);
      // Saved as the block ends, into the new file that took the damaged one's place.
      store.setInt("Coins", 7);
    }
    SqliteStore reopened(dir.path(), log);
    EXPECT_EQ(reopened.getInt("Coins"), 7);
    // The second start finds a sound save and adds nothing to the log.
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// Not damage: nothing is moved or written, the game plays on memory and says so every start.
TEST_F(SqliteStoreTest, AFileThatIsNotAWordwheelSaveIsLeftAsItIsWithOneError) {
  const UnsoundFileCase cases[] = {
      {"a directory", makeDirectory},
      {"another layout", writeOtherSchema},
      {"another program's tables", writeOtherTables},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Log log(false);
    const std::string path = dir.file(SqliteStore::kFileName);
    c.make(path);
    // A directory has no bytes to compare, so "" stands in for them both here and after the two
    // starts.
    const std::string before = fs::is_regular_file(path) ? test::readFile(path) : "";
    for (int start = 1; start <= 2; ++start) {
      SqliteStore store(dir.path(), log);
      // The log is shared by both starts, so one line after the first and two after the second
      // means each start says it once.
      ASSERT_EQ(log.lines().size(), static_cast<size_t>(start));
      EXPECT_NE(log.lines().back().text.find("it is left as it is"), std::string::npos) << log.lines().back().text;
      EXPECT_FALSE(store.isPersistent());
      EXPECT_EQ(store.movedAsideTo(), "");
      store.setInt("Coins", 7);
      // Only the first start commits, which shows that the file stays untouched both with and
      // without a commit.
      if (start == 1) store.commit();
      EXPECT_EQ(store.getInt("Coins"), 7);
      // What was played is not saved, committed or not.
      EXPECT_FALSE(store.close());
    }
    EXPECT_EQ(fs::is_regular_file(path) ? test::readFile(path) : "", before);
    EXPECT_TRUE(asideFilesIn(dir.path()).empty());
    // Merely looking at a foreign file must not leave a log or an index beside it either.
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
  }
}

TEST_F(SqliteStoreTest, ASecondBadFileDoesNotOverwriteTheFirstMovedAside) {
  writeGarbage(dbPath());
  // Taken from a store that lives for one statement, so the file is free again when the next
  // garbage is written.
  std::string first;
  { first = SqliteStore(dir_.path(), log_).movedAsideTo(); }
  writeGarbage(dbPath());
  std::string second;
  { second = SqliteStore(dir_.path(), log_).movedAsideTo(); }
  // Both moves happen within moments of each other, so the name must not depend on a coarse clock
  // alone.
  EXPECT_NE(first, second);
  EXPECT_EQ(asideFiles().size(), 2u);
  EXPECT_EQ(errorLines(), 2);
}

TEST_F(SqliteStoreTest, AMissingDirectoryGivesAStoreInMemoryWithOneError) {
  // The store does not make missing parents; it keeps the values in memory and goes on.
  SqliteStore store(dir_.file("no/such/dir"), log_);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_EQ(errorLines(), 1);
  EXPECT_TRUE(log_.contains("saved as soon as"));
  store.setInt("Coins", 3);
  store.commit();
  EXPECT_EQ(store.getInt("Coins"), 3);
}

TEST_F(SqliteStoreTest, AFileLockedByAnotherProgramIsLeftInPlace) {
  {
    SqliteStore store(dir_.path(), log_);
    store.setInt("Coins", 99);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
  // In the write-ahead mode readers get past a writer, so the file is first switched to a rollback
  // journal. There an exclusive transaction keeps every other connection from reading, too.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(other);
  {
    SqliteStore store(dir_.path(), log_);
    EXPECT_FALSE(store.isPersistent());
    // A lock says nothing about the file's content, so it must not be treated like damage.
    EXPECT_EQ(store.movedAsideTo(), "");
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(asideFiles().empty());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The other program has let go, and the value saved before the lock is still there.
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Coins"), 99);
}

TEST_F(SqliteStoreTest, AFileThatCannotBeMovedAsideGivesAStoreInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  writeGarbage(dbPath());
  // Without write permission on the directory the file can be read but not renamed, as a rename
  // changes the directory.
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    SqliteStore store(dir_.path(), log_);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(log_.contains("cannot be moved aside"));
    store.setInt("Coins", 3);
    EXPECT_EQ(store.getInt("Coins"), 3);
  }
  // Put back so that the scratch directory can be emptied and removed.
  fs::permissions(dir_.path(), fs::perms::owner_all);
}

TEST_F(SqliteStoreTest, HandEditedValuesOfTheWrongSqlTypeReadConservatively) {
  { SqliteStore(dir_.path(), log_).setInt("Seed", 1); }
  // The columns are key, type and value, where type 0 is an int, 1 a float and 2 a string. The
  // "Seed" row saved above makes sure the table exists.
  editByHand(
      "INSERT INTO prefs VALUES('IntAsText', 0, 'lots');"
      "INSERT INTO prefs VALUES('IntAsReal', 0, 2.5);"
      "INSERT INTO prefs VALUES('IntTooBig', 0, 99999999999);"
      "INSERT INTO prefs VALUES('IntTooSmall', 0, -99999999999);"
      "INSERT INTO prefs VALUES('IntNull', 0, NULL);"
      "INSERT INTO prefs VALUES('FloatAsText', 1, 'half');"
      "INSERT INTO prefs VALUES('FloatAsInt', 1, 3);"
      "INSERT INTO prefs VALUES('FloatTooBig', 1, 1e300);"
      "INSERT INTO prefs VALUES('StringAsInt', 2, 12);"
      "INSERT INTO prefs VALUES('StringAsBlob', 2, x'00ff');"
      "INSERT INTO prefs VALUES('UnknownType', 9, 1);"
      "INSERT INTO prefs VALUES('TypeAsText', 'int', 1);");
  SqliteStore store(dir_.path(), log_);
  EXPECT_EQ(store.getInt("Seed"), 1);
  EXPECT_EQ(store.getInt("IntAsText"), 0);
  // A real number in an int's row reads as 0; it is not cut down to 2.
  EXPECT_EQ(store.getInt("IntAsReal"), 0);
  // Whole numbers outside the range of int are held at its nearest end instead of wrapping round.
  EXPECT_EQ(store.getInt("IntTooBig"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.getInt("IntTooSmall"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getInt("IntNull"), 0);
  EXPECT_EQ(store.getFloat("FloatAsText"), 0.0f);
  // The one mismatch that is converted: an integer in a float's row becomes 3.0.
  EXPECT_EQ(store.getFloat("FloatAsInt"), 3.0f);
  // 1e300 is beyond the largest float, about 3.4e38, so it turns into infinity.
  EXPECT_TRUE(std::isinf(store.getFloat("FloatTooBig")));
  EXPECT_EQ(store.getString("StringAsInt"), "");
  EXPECT_EQ(store.getString("StringAsBlob"), "");
  // A row whose type is not known is left out entirely, so the key counts as missing rather than
  // as 0.
  EXPECT_FALSE(store.hasKey("UnknownType"));
  EXPECT_FALSE(store.hasKey("TypeAsText"));
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(SqliteStoreTest, ARollbackJournalCanBeChosenInsteadOfTheWriteAheadLog) {
  SqliteStore::Options options;
  options.journalMode = JournalMode::Delete;
  {
    SqliteStore store(dir_.path(), log_, options);
    ASSERT_TRUE(store.isPersistent());
    store.setInt("Coins", 61);
    store.commit();
    EXPECT_FALSE(fs::exists(dbPath() + "-wal"));
    // This mode deletes its journal at the end of each commit, so between commits the save is a
    // single file.
    EXPECT_FALSE(fs::exists(dbPath() + "-journal"));
    // A second store opens and reads while the first is still alive, after a commit has been made.
    EXPECT_EQ(SqliteStore(dir_.path(), log_, options).getInt("Coins"), 61);
  }
  // A file in either mode opens in the other.
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Coins"), 61);
  // The line above left the file in the write-ahead mode, so this one covers the way back.
  EXPECT_EQ(SqliteStore(dir_.path(), log_, options).getInt("Coins"), 61);
  EXPECT_EQ(errorLines(), 0);
}

// A rollback journal left by a run killed mid-commit is played back, not taken for damage.
TEST_F(SqliteStoreTest, AnUnfinishedCommitOfTheRollbackJournalIsUndoneAtTheNextStart) {
  // An ASSERT inside the helper only returns from the helper; this wrapper makes the test stop as
  // well.
  ASSERT_NO_FATAL_FAILURE(leaveAnUnfinishedCommitOfTheJournalMode());
  SqliteStore::Options options;
  options.journalMode = JournalMode::Delete;
  SqliteStore store(dir_.path(), log_, options);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(store.getInt("Coins"), 61);
  // "k1" is the first row of the unfinished commit. Finding it would mean that the half-written
  // pages were kept.
  EXPECT_FALSE(store.hasKey("k1"));
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(SqliteStoreTest, AValueTooLongToSaveIsRefusedWithOneLineAndTheKeyKeepsItsOldValue) {
  SqliteStore::Options options;
  options.lengthLimit = 1000;
  {
    SqliteStore store(dir_.path(), log_, options);
    store.setString("Name", "short");
    // 2000 characters are over the limit of 1000. The value is refused when it is set, not at the
    // commit, so reads go on giving "short".
    store.setString("Name", std::string(2000, 'x'));
    EXPECT_EQ(store.getString("Name"), "short");
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(log_.contains("cannot save \"Name\""));
    EXPECT_TRUE(log_.contains("it keeps its old value"));
    store.setString(std::string(5000, 'k'), "a key too long");
    store.setInt(std::string(5000, 'k'), 1);
    EXPECT_FALSE(store.hasKey(std::string(5000, 'k')));
    // Deleting a key too long to have been saved is harmless and must not add a line to the log.
    store.deleteKey(std::string(5000, 'k'));
    store.setString("Fits", std::string(800, 'y'));
    store.commit();
    // One line each for the long "Name", the string under a long key and the int under a long key.
    EXPECT_EQ(errorLines(), 3);
    // Refused values must not stay pending, or every later commit would try them again.
    EXPECT_FALSE(store.hasUnsavedChanges());
  }
  SqliteStore reopened(dir_.path(), log_);
  EXPECT_EQ(reopened.getString("Name"), "short");
  EXPECT_EQ(reopened.getString("Fits"), std::string(800, 'y'));
  // Only "Name" and "Fits" reached the file.
  EXPECT_EQ(reopened.entries().size(), 2u);
}

// Runs the store on FailingVfs. The switches outlive a test, so TearDown turns them off even when
// an assertion stopped the test early.
class SqliteStoreOnAFailingDisk : public SqliteStoreTest {
 protected:
  void SetUp() override {
    SqliteStoreTest::SetUp();
    test::FailingVfs::install();
    options_.vfs = test::FailingVfs::kName;
    // The tests treat this as a number of commits: a loop of five calls is enough for a failed
    // save to be tried again.
    options_.retryInterval = 5;
  }
  void TearDown() override { test::FailingVfs::failWith(SQLITE_OK); }

  int infoLines() const {
    int count = 0;
    for (const LogLine& line : log_.lines()) count += line.level == LogLevel::Info;
    return count;
  }

  SqliteStore::Options options_;
};

TEST_F(SqliteStoreOnAFailingDisk, AFullDiskMidPlayLosesNothingSaysSoOnceAndSaysWhenSavingWorksAgain) {
  // The two codes lead to different wording in the log and otherwise to the same behaviour.
  for (const int failure : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
    SCOPED_TRACE(failure);
    ScratchDir dir;
    Log log(false);
    {
      SqliteStore store(dir.path(), log, options_);
      store.setInt("Coins", 60);
      store.commit();
      const long long written = store.commitsWritten();
      test::FailingVfs::failWith(failure);
      store.setInt("Coins", 90);
      store.setInt("unlock", 3);
      // 20 commits with a wait of 5 between tries give several failed tries, yet only one line may
      // be logged.
      for (int frame = 0; frame < 20; ++frame) store.commit();
      EXPECT_EQ(store.commitsWritten(), written) << "a commit that failed is not one to copy on";
      EXPECT_GT(test::FailingVfs::failedWrites(), 1) << "the save is tried again";
      EXPECT_TRUE(store.hasUnsavedChanges());
      EXPECT_FALSE(store.isPersistent());
      EXPECT_EQ(store.getInt("Coins"), 90);
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
      const std::string expected = failure == SQLITE_FULL ? "the disk is full" : "the disk reported an error";
      EXPECT_NE(
          log.lines()[0].text.find("cannot save progress to " + dir.file(SqliteStore::kFileName) + ": " + expected),
          std::string::npos)
          << log.lines()[0].text;
      {
        // What was committed before the disk filled up is in the file.
        Log other(false);
        // Opened without options_, so the failing VFS does not stand in the way of reading the
        // file.
        EXPECT_EQ(SqliteStore(dir.path(), other).getInt("Coins"), 60);
      }
      test::FailingVfs::failWith(SQLITE_OK);
      store.setInt("level", 2);
      // Five commits cover the wait whatever point of it the loop above ended at.
      for (int frame = 0; frame < 5; ++frame) store.commit();
      EXPECT_FALSE(store.hasUnsavedChanges());
      EXPECT_TRUE(store.isPersistent());
      // Everything held back (Coins, unlock and level) goes into the file in one commit.
      EXPECT_EQ(store.commitsWritten(), written + 1);
      ASSERT_EQ(log.lines().size(), 2u);
      EXPECT_EQ(log.lines()[1].level, LogLevel::Info);
      EXPECT_EQ(log.lines()[1].text, "saving works again: progress is saved to " + dir.file(SqliteStore::kFileName));
    }
    SqliteStore reopened(dir.path(), log);
    EXPECT_EQ(reopened.getInt("Coins"), 90);
    EXPECT_EQ(reopened.getInt("unlock"), 3);
    EXPECT_EQ(reopened.getInt("level"), 2);
  }
}

TEST_F(SqliteStoreOnAFailingDisk, ChangesThatCannotBeSavedByTheEndAreTriedAtExitAndSaidToBeLost) {
  // Held by a pointer so that the test can choose the moment the store is destroyed.
  auto store = std::make_unique<SqliteStore>(dir_.path(), log_, options_);
  store->setInt("Coins", 60);
  store->commit();
  test::FailingVfs::failWith(SQLITE_FULL);
  store->setInt("Coins", 90);
  // This failure logs the first error and starts the wait between tries.
  store->commit();
  const int before = test::FailingVfs::failedWrites();
  store->setInt("unlock", 3);
  // Closing tries once more at once, whatever the wait between tries.
  store.reset();
  EXPECT_GT(test::FailingVfs::failedWrites(), before);
  test::FailingVfs::failWith(SQLITE_OK);
  // One error for the commit that failed and one for the progress lost at the end.
  EXPECT_EQ(errorLines(), 2);
  EXPECT_TRUE(log_.contains("the last progress could not be saved to " + dbPath() + ": the disk is full"));
  EXPECT_TRUE(log_.contains("what was saved before is kept"));
  // The 90 never reached the file, so the last good commit still counts.
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Coins"), 60);
}

TEST_F(SqliteStoreOnAFailingDisk, AFreshSaveOnAFullDiskIsMadeOnceSpaceIsFreed) {
  // Switched on before the store exists, so already the making of the file fails and there is no
  // earlier save to fall back on.
  test::FailingVfs::failWith(SQLITE_FULL);
  {
    SqliteStore store(dir_.path(), log_, options_);
    EXPECT_FALSE(store.isPersistent());
    store.setInt("Coins", 60);
    for (int frame = 0; frame < 10; ++frame) store.commit();
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(log_.contains("the disk is full"));
    test::FailingVfs::failWith(SQLITE_OK);
    // The retry has to create the save as well as write the values, and reports success with a
    // single info line.
    for (int frame = 0; frame < 5; ++frame) store.commit();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(infoLines(), 1);
  }
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("Coins"), 60);
  EXPECT_EQ(errorLines(), 1);
}

// A read that fails at the start is a disk's moment, not damage: it is tried again on a fresh
// connection, and once it works the progress is there and saves as usual. A read that never
// works leaves the file as it is and says it could not be read, never that it is damaged.
TEST_F(SqliteStoreOnAFailingDisk, AReadThatFailsAtTheStartIsTriedAgainAndNeverCalledDamage) {
  const struct {
    int failedReads;
    bool readInTheEnd;
  } cases[] = {{1, true}, {2, true}, {4, true}, {100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failedReads);
    ScratchDir dir;
    Log log(false);
    {
      SqliteStore store(dir.path(), log, options_);
      store.setInt("Coins", 1234);
    }
    const std::string before = test::readFile(dir.file(SqliteStore::kFileName));
    // Set before the store is opened, since the save is read in the constructor.
    test::FailingVfs::failNextReads(SQLITE_IOERR_READ, c.failedReads);
    {
      SqliteStore store(dir.path(), log, options_);
      // Drops what is left of the 100000 failures. The store has already given up by then and
      // stays in memory, though reads would work again.
      test::FailingVfs::failWith(SQLITE_OK);
      EXPECT_EQ(store.isPersistent(), c.readInTheEnd) << (log.lines().empty() ? "" : log.lines().back().text);
      // An unread save gives the default 0; the 1234 is still in the file, as the reopening below
      // shows.
      EXPECT_EQ(store.getInt("Coins"), c.readInTheEnd ? 1234 : 0);
      for (const LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("damaged"), std::string::npos) << line.text;
        if (line.level == LogLevel::Warning) {
          EXPECT_NE(line.text.find("could not read " + dir.file(SqliteStore::kFileName) +
                                   " just now: the disk reported an error"),
                    std::string::npos)
              << line.text;
          EXPECT_TRUE(line.text.ends_with("; trying again")) << line.text;
        }
      }
      if (!c.readInTheEnd) {
        ASSERT_EQ(errorLines(log), 1);
        EXPECT_NE(log.lines().back().text.find("cannot read " + dir.file(SqliteStore::kFileName) +
                                               ": the disk reported an error"),
                  std::string::npos)
            << log.lines().back().text;
        EXPECT_NE(log.lines().back().text.find("it is left as it is"), std::string::npos);
      } else {
        EXPECT_EQ(errorLines(log), 0);
        // Proves that a store which recovered also saves; the other case leaves the key out, hence
        // the 0 expected below.
        store.setInt("unlock", 5);
      }
    }
    EXPECT_TRUE(asideFilesIn(dir.path()).empty());
    SqliteStore reopened(dir.path(), log, options_);
    EXPECT_EQ(reopened.getInt("Coins"), 1234);
    EXPECT_EQ(reopened.getInt("unlock"), c.readInTheEnd ? 5 : 0);
    if (!c.readInTheEnd) {
      // Neither the failed reads nor closing the store in memory may have changed a byte.
      EXPECT_EQ(test::readFile(dir.file(SqliteStore::kFileName)), before) << "the file must be left as it was";
    }
  }
}

// Folding the log into the file syncs it; when the sync fails, the commits are still safe in the
// log: the game says so once, goes on saving on a fresh connection, and nothing is lost.
TEST_F(SqliteStoreOnAFailingDisk, AFailedSyncWhileFoldingTheLogIsSaidOnceAndLosesNothing) {
  // Each value below has 3000 characters, so a few commits pass two pages of log and folding is
  // tried again and again during the loop.
  options_.checkpointPages = 2;
  {
    SqliteStore store(dir_.path(), log_, options_);
    store.setInt("Coins", 1);
    store.commit();
    // Writes and the log's own syncs still work, so commits succeed and only the folding fails.
    test::FailingVfs::failDatabaseSyncsWith(SQLITE_IOERR_FSYNC);
    for (int i = 0; i < 20; ++i) {
      store.setString("Key" + std::to_string(i), std::string(3000, 'a' + i % 26));
      store.commit();
      // Saved means safely in the log here, whether or not it has been folded into the database.
      ASSERT_TRUE(store.isSaved()) << i << ": " << (log_.lines().empty() ? "" : log_.lines().back().text);
    }
    // The count covers syncs as well; only the database's syncs are failing at this point.
    EXPECT_GT(test::FailingVfs::failedWrites(), 1) << "the folding is tried again";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log_.lines()[0].text.find("could not fold " + dbPath() + "-wal into " + dbPath()), std::string::npos)
        << log_.lines()[0].text;
    EXPECT_NE(log_.lines()[0].text.find("the progress is kept in it"), std::string::npos);
    test::FailingVfs::failWith(SQLITE_OK);
    store.setInt("Coins", 2);
    store.commit();
  }
  SqliteStore reopened(dir_.path(), log_);
  // Opened on the default VFS: the values must be there whether they came from the log or from the
  // file.
  EXPECT_EQ(reopened.getInt("Coins"), 2);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(reopened.getString("Key" + std::to_string(i)), std::string(3000, 'a' + i % 26));
  EXPECT_EQ(errorLines(), 0);
}

// The save deleted, moved or replaced, or its folder removed, while the game runs: the next commit
// notices, says so in one line and writes everything the game holds into a new save there; the
// next start reads all of it and says nothing.
TEST_F(SqliteStoreTest, ASaveThatGoesWhileTheGameRunsIsWrittenAgainWithEverything) {
  const struct {
    const char* name;
    // A plain function pointer, which the lambdas convert to because they capture nothing.
    void (*remove)(const std::string& dir);
  } cases[] = {
      {"prefs.sqlite deleted", [](const std::string& dir) { fs::remove(dir + "/prefs.sqlite"); }},
      {"prefs.sqlite and its -wal deleted",
       [](const std::string& dir) {
         // With both files gone nothing on disk holds the progress, so the new save must come from
         // what the store has in memory.
         fs::remove(dir + "/prefs.sqlite");
         fs::remove(dir + "/prefs.sqlite-wal");
       }},
      {"only its -wal deleted", [](const std::string& dir) { fs::remove(dir + "/prefs.sqlite-wal"); }},
      {"prefs.sqlite moved away", [](const std::string& dir) { fs::rename(dir + "/prefs.sqlite", dir + "/../old"); }},
      {"prefs.sqlite replaced by an empty file",
       [](const std::string& dir) {
         // Removing first makes this a new file under the old name; the store's open handle still
         // refers to the old one.
         fs::remove(dir + "/prefs.sqlite");
         test::writeFile(dir + "/prefs.sqlite", "");
       }},
      {"the data directory removed", [](const std::string& dir) { fs::remove_all(dir); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    // A level below the scratch directory, so that the case which removes the folder, and the one
    // which moves the save to "../old", stay inside it.
    const std::string dir = scratch.file("data");
    fs::create_directories(dir);
    Log log(false);
    {
      SqliteStore store(dir, log);
      store.setInt("Coins", 60);
      store.setString("LastRewardTime", "2026-12-23T02:21:36.0000000+00:00");
      store.commit();
      // Deleted after it was committed: a new save pieced together from old rows could bring the
      // key back.
      store.deleteKey("LastRewardTime");
      store.setInt("unlock", 7);
      store.commit();
      // The store still has the file open. On POSIX systems such a handle goes on working after
      // the name is gone, so writes alone would not show that the save is lost.
      c.remove(dir);
      store.setInt("level", 6);
      store.commit();
      EXPECT_TRUE(store.isSaved());
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text, dir + "/prefs.sqlite was deleted or replaced while the game ran: what this " +
                                         "game holds is written into a new save there");
      // Not committed, so it also checks that closing saves into the new file.
      store.setInt("Coins", 61);
    }
    SqliteStore reopened(dir, log);
    EXPECT_EQ(reopened.getInt("Coins"), 61);
    EXPECT_EQ(reopened.getInt("unlock"), 7);
    EXPECT_EQ(reopened.getInt("level"), 6);
    EXPECT_FALSE(reopened.hasKey("LastRewardTime")) << "a key deleted before must stay deleted";
    EXPECT_EQ(log.lines().size(), 1u) << log.lines().back().text;
  }
}

// A log of another database beside a sound save (a log of another page size, one holding another
// program's tables) is not folded into it: it goes aside as it was, the save is read without it,
// and the game saves as usual.
TEST_F(SqliteStoreTest, AnotherDatabasesLogBesideASoundSaveIsMovedAsideAndTheSaveRead) {
  const struct {
    const char* name;
    // Run on a separate database, whose log is then put beside the sound save.
    const char* sql;
  } cases[] = {
      {"pages of another size",
       "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
       "type INTEGER NOT NULL, value); INSERT INTO prefs VALUES('Coins', 0, 5)"},
      {"another program's tables",
       "PRAGMA journal_mode=WAL; CREATE TABLE scores(name, points); INSERT INTO scores VALUES('me', 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Log log(false);
    { SqliteStore(dir.path(), log).setInt("Coins", 1234); }
    const std::string other = dir.file("other.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // Without this, closing the last connection would fold the log into its database and delete
    // it, leaving nothing to move.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // The foreign log's bytes; inside this loop the name hides the fixture's own log_.
    const std::string log_ = test::readFile(other + "-wal");
    // The name SQLite looks for beside prefs.sqlite, so the next open meets this log as if it were
    // the save's.
    fs::rename(other + "-wal", dir.file("prefs.sqlite-wal"));
    {
      SqliteStore store(dir.path(), log);
      EXPECT_TRUE(store.isPersistent());
      // 1234 comes from the save itself. The first case's log holds 5 for the same key, which
      // would show if it had been folded in.
      EXPECT_EQ(store.getInt("Coins"), 1234);
      ASSERT_EQ(log.lines().size(), 1u);
      const std::string& line = log.lines()[0].text;
      EXPECT_NE(
          line.find(dir.file("prefs.sqlite-wal") + " (or -journal) is not " + dir.file("prefs.sqlite") + "'s own"),
          std::string::npos)
          << line;
      const size_t at = line.find("moved it to ");
      ASSERT_NE(at, std::string::npos) << line;
      // 12 is the length of "moved it to ", so this cuts out the path between those words and " as
      // it was".
      const std::string aside = line.substr(at + 12, line.find(" as it was") - at - 12);
      EXPECT_EQ(test::readFile(aside), log_) << "the log must be kept as it was";
      store.setInt("unlock", 3);
    }
    SqliteStore reopened(dir.path(), log);
    EXPECT_EQ(reopened.getInt("Coins"), 1234);
    EXPECT_EQ(reopened.getInt("unlock"), 3);
    // The foreign log is out of the way, so the second start has nothing to say.
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// The store only ever plays back a journal of its own: a save of the browser's journal mode whose
// last commit was cut short is played back when the desktop's opens it too.
TEST_F(SqliteStoreTest, AnUnfinishedCommitOfTheBrowsersJournalModeIsUndoneByTheDesktopsToo) {
  ASSERT_NO_FATAL_FAILURE(leaveAnUnfinishedCommitOfTheJournalMode());
  {
    // Opened without options, so not in the journal mode that left the unfinished commit behind.
    SqliteStore store(dir_.path(), log_);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("Coins"), 61);
    // The rows of the cut-off commit are rolled back first; the save then takes new values as
    // usual.
    EXPECT_FALSE(store.hasKey("k1"));
    store.setInt("unlock", 2);
  }
  EXPECT_EQ(SqliteStore(dir_.path(), log_).getInt("unlock"), 2);
  EXPECT_EQ(errorLines(), 0);
}
}  // namespace
}  // namespace ww
