#include "backends/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "backends/SqliteStoreFiles.h"
#include "platform/Clock.h"
#include "platform/Printable.h"

namespace ww {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

namespace {

using Kind = SqliteStoreProblem::Kind;

constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
// Only another program poking at the file makes SQLite wait; a frame should not wait long.
constexpr int kBusyTimeoutMs = 250;
// SQLite's own limit on a string or a row, unless it was built with another.
constexpr long long kSqliteLengthLimit = 1'000'000'000;
// What a row holds besides its key and value: its header, the type, the record's own length.
constexpr size_t kRowOverhead = 64;
// SQLite names the -wal and -journal files by adding up to this much to the path.
constexpr size_t kLongestSuffix = 8;

const char* const kFreshWithoutSaving = "this game plays from a fresh start without saving";

// Runs a statement and collects the first column of every row.
bool queryRows(sqlite3* db, const char* sql, std::vector<std::string>& rows, SqliteStoreProblem& problem) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    problem = SqliteStoreProblem::fromConnection(db, sql);
    return false;
  }
  StatementHandle statement(raw);
  rows.clear();
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  if (rc != SQLITE_DONE) {
    problem = SqliteStoreProblem::fromConnection(db, sql);
    return false;
  }
  return true;
}

bool querySingleText(sqlite3* db, const char* sql, std::string& result, SqliteStoreProblem& problem) {
  std::vector<std::string> rows;
  if (!queryRows(db, sql, rows, problem)) return false;
  result = rows.empty() ? "" : rows.front();
  return true;
}

bool execute(sqlite3* db, const char* sql, SqliteStoreProblem& problem) {
  std::vector<std::string> ignored;
  return queryRows(db, sql, ignored, problem);
}

bool prepare(sqlite3* db, const char* sql, StatementHandle& statement, SqliteStoreProblem& problem) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    problem = SqliteStoreProblem::fromConnection(db, sql);
    return false;
  }
  statement.reset(raw);
  return true;
}

// Runs a prepared statement that returns no rows and leaves it ready to run again. The problem is
// read before the reset, which would report the step's failure again.
bool runOnce(sqlite3* db, sqlite3_stmt* statement, SqliteStoreProblem& problem) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) problem = SqliteStoreProblem::fromConnection(db, sqlite3_sql(statement));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

bool configure(sqlite3* db, SqliteStoreProblem& problem) {
  if (sqlite3_extended_result_codes(db, 1) == SQLITE_OK && sqlite3_busy_timeout(db, kBusyTimeoutMs) == SQLITE_OK)
    return true;
  problem = SqliteStoreProblem::fromConnection(db, "setting up the connection");
  return false;
}

// SQLite lists a damaged file's problems one per line; the log says what happened in one line.
std::string oneLine(const std::vector<std::string>& lines) {
  constexpr size_t kMaxLength = 160;
  std::string line;
  for (const std::string& part : lines) line += (line.empty() ? "" : "; ") + part;
  for (char& c : line)
    if (c == '\n') c = ' ';
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
  return line;
}

// A file: URI for SQLite: everything but the plainest characters percent-encoded, so a '?' or '#'
// in the data directory's path stays part of the path.
std::string fileUri(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  return uri;
}

bool pathExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Hand-edited files can hold any SQL type in any column; whatever does not fit reads as 0 or "".
bool readStoredValue(sqlite3_stmt* row, PrefValue& value) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return false;
  const sqlite3_int64 type = sqlite3_column_int64(row, 1);
  const int sqlType = sqlite3_column_type(row, 2);
  if (type == kTypeInt) {
    value.type = PrefType::Int;
    if (sqlType == SQLITE_INTEGER) {
      const sqlite3_int64 stored = sqlite3_column_int64(row, 2);
      value.intValue = static_cast<int>(stored < INT_MIN ? INT_MIN : stored > INT_MAX ? INT_MAX : stored);
    }
    return true;
  }
  if (type == kTypeFloat) {
    value.type = PrefType::Float;
    if (sqlType == SQLITE_FLOAT || sqlType == SQLITE_INTEGER) {
      const double stored = sqlite3_column_double(row, 2);
      if (std::isnan(stored))
        value.floatValue = NAN;
      else
        value.floatValue = static_cast<float>(stored > FLT_MAX ? INFINITY : stored < -FLT_MAX ? -INFINITY : stored);
    }
    return true;
  }
  if (type == kTypeString) {
    value.type = PrefType::String;
    if (sqlType == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      if (text) value.stringValue.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)));
    }
    return true;
  }
  return false;
}

// Our table: a key that is the primary key, a type and a value.
bool isOurLayout(const std::vector<std::string>& columns) {
  bool key = false, type = false, value = false;
  for (const std::string& column : columns) {
    key = key || column == "key 1";
    type = type || column.starts_with("type ");
    value = value || column.starts_with("value ");
  }
  return key && type && value;
}

// prefs.sqlite.corrupt-20261223-022136, with -2, -3, ... when that name is taken.
std::string asideName(const std::string& path) {
  const DateTime::LocalFields f = SystemClock().now().localFields();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
  const std::string base = path + ".corrupt-" + stamp;
  const auto taken = [](const std::string& name) {
    if (pathExists(name)) return true;
    for (const char* companion : SqliteStoreFiles::kCompanions)
      if (pathExists(name + companion)) return true;
    return false;
  };
  std::string candidate = base;
  for (int n = 2; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Why SQLite opened a file read-only although it was asked to write.
SqliteStoreProblem readOnlyProblem(const std::string& path) {
  if (::access(path.c_str(), W_OK) != 0) return SqliteStoreProblem::fromErrno(errno, "opening it for writing");
  return SqliteStoreProblem(Kind::ReadOnly, "SQLite opened it read-only");
}

}  // namespace

SqliteStore::SqliteStore(const std::string& dataDir, Log& log) : SqliteStore(dataDir, log, Options{}) {}

SqliteStore::SqliteStore(const std::string& dataDir, Log& log, const Options& options)
    : log_(log),
      options_(options),
      path_(dataDir + "/" + kFileName),
      shownPath_(printable(path_)),
      lengthLimit_(options.lengthLimit > 0 ? options.lengthLimit : kSqliteLengthLimit) {
  // SQLite refuses a path through any link when told not to follow the file's own; the data
  // directory may sit behind links of the player's choosing.
  char* resolved = ::realpath(dataDir.c_str(), nullptr);
  realPath_ = resolved ? std::string(resolved) + "/" + kFileName : path_;
  std::free(resolved);
  open();
}

SqliteStore::~SqliteStore() {
  SqliteStoreProblem problem;
  if (!dirty_.empty() && saving_ != Saving::No && !save(problem))
    log_.error("the last progress could not be saved to " + shownPath_ + ": " + problem.text() +
               "; what was saved before is kept");
  closeDatabase();
}

// ---- opening -------------------------------------------------------------------------------------

// A link or an odd file in place of a store file, or a path SQLite cannot take: the files are left
// alone and the game plays on memory. True when it is so.
bool SqliteStore::refusedThePlace(const SqliteStoreFiles& files) {
  if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) {
    const std::string shown = printable(odd->path);
    if (odd->kind == SqliteStoreFiles::Kind::Link)
      playWithoutSaving(shown +
                        " is a symbolic link, and Wordwheel follows no links in its data directory: it is left " +
                        "as it is, and " + kFreshWithoutSaving + " (put the file itself in its place to save again)");
    else
      playWithoutSaving(shown + " is " + odd->what + ", not a save file: it is left as it is, and " +
                        kFreshWithoutSaving + " (move it out of the way to save again)");
    return true;
  }
  const sqlite3_vfs* vfs = sqlite3_vfs_find(options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  if (vfs && realPath_.size() + kLongestSuffix > static_cast<size_t>(vfs->mxPathname)) {
    playWithoutSaving("cannot use " + shownPath_ + ": the data directory's path is too long for SQLite (" +
                      std::to_string(realPath_.size()) + " bytes to the file, at most " +
                      std::to_string(static_cast<size_t>(vfs->mxPathname) - kLongestSuffix) + "), so " +
                      kFreshWithoutSaving + " (choose a data directory with a shorter path)");
    return true;
  }
  return false;
}

void SqliteStore::open() {
  const SqliteStoreFiles files(path_);
  if (refusedThePlace(files)) return;
  if (files.main().kind == SqliteStoreFiles::Kind::Absent) {
    createTable_ = true;
    startSaving(false);
    return;
  }

  Values values;
  SqliteStoreProblem problem;
  bool lockless = false;
  Finding finding = inspect(true, values, problem, lockless);
  // A read of the file as it stands takes no lock, so a file another program is writing could look
  // damaged: only what a read under SQLite's locks finds counts. A -shm that cannot be read as it
  // is needs the usual read too.
  if ((lockless && finding == Finding::Damaged) || finding == Finding::NeedsRecovery) {
    values.clear();
    finding = inspect(false, values, problem, lockless);
  }
  files.removeAddedSince();
  switch (finding) {
    case Finding::Sound:
      takeValues(values);
      startSaving(false);
      return;
    case Finding::Empty:
      createTable_ = true;
      startSaving(false);
      return;
    case Finding::NeedsRecovery:
      // A rollback journal that must be played back is another program's unless this store makes them.
      if (options_.journalMode == JournalMode::Wal && problem.code() == SQLITE_READONLY_ROLLBACK) {
        playWithoutSaving(shownPath_ + " holds an unfinished transaction of another program (its -journal file): " +
                          "it is left as it is, and " + kFreshWithoutSaving);
        return;
      }
      startSaving(true);
      return;
    case Finding::Damaged:
      setAsideAndStartFresh(problem);
      return;
    case Finding::Foreign:
    case Finding::Unreadable:
      leaveAlone(finding, problem);
      return;
  }
}

// Reads the file without writing anything. Quietly: with no -wal or -journal beside it the file is
// read as it stands, touching nothing (immutable); a -wal with its -shm is read leaving the -shm as
// it is. Otherwise SQLite reads it as usual, which may add a -wal and a -shm (removed afterwards).
SqliteStore::Finding SqliteStore::inspect(bool quietly, Values& values, SqliteStoreProblem& problem, bool& lockless) {
  const SqliteStoreFiles files(path_);
  std::string uri = fileUri(realPath_) + "?mode=ro";
  lockless = quietly && !files.has("-journal") && !files.has("-wal");
  if (lockless)
    uri += "&immutable=1";
  else if (quietly && !files.has("-journal") && files.has("-shm"))
    uri += "&readonly_shm=1";
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  SqliteHandle db(raw);
  if (rc != SQLITE_OK) {
    problem = SqliteStoreProblem::fromConnection(raw, "sqlite3_open_v2");
    return problem.damaged() ? Finding::Damaged : Finding::Unreadable;
  }
  if (!configure(raw, problem)) return Finding::Unreadable;
  return examine(raw, values, problem);
}

// Checks the file's integrity and that it is ours, then reads every value.
SqliteStore::Finding SqliteStore::examine(sqlite3* db, Values& values, SqliteStoreProblem& problem) {
  const auto failed = [&problem] {
    if ((problem.code() & 0xff) == SQLITE_READONLY) return Finding::NeedsRecovery;
    return problem.damaged() ? Finding::Damaged : Finding::Unreadable;
  };
  std::vector<std::string> rows;
  if (!queryRows(db, "PRAGMA integrity_check", rows, problem)) return failed();
  if (rows.size() != 1 || rows.front() != "ok") {
    problem = SqliteStoreProblem(Kind::Damaged, "PRAGMA integrity_check said: " + oneLine(rows));
    return Finding::Damaged;
  }
  std::vector<std::string> others, columns;
  if (!queryRows(db, "SELECT name FROM sqlite_master WHERE tbl_name <> 'prefs' COLLATE NOCASE", others, problem) ||
      !queryRows(db, "SELECT name || ' ' || pk FROM pragma_table_info('prefs')", columns, problem))
    return failed();
  if (columns.empty() && others.empty()) return Finding::Empty;
  if (columns.empty() || !isOurLayout(columns)) {
    problem = SqliteStoreProblem(Kind::Foreign, columns.empty() ? "it holds other tables: " + oneLine(others)
                                                                : "its prefs table has another layout");
    return Finding::Foreign;
  }
  StatementHandle select;
  if (!prepare(db, "SELECT key, type, value FROM prefs", select, problem)) return failed();
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    PrefValue value;
    if (!readStoredValue(select.get(), value)) continue;
    values[std::string(key, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)))] = std::move(value);
  }
  if (rc != SQLITE_DONE) {
    problem = SqliteStoreProblem::fromConnection(db, "SELECT key, type, value FROM prefs");
    return failed();
  }
  return Finding::Sound;
}

// recoverFirst: the file needs a writer before it can be read (a rollback journal to play back),
// so it is examined on the writing connection.
void SqliteStore::startSaving(bool recoverFirst) {
  Finding finding = recoverFirst ? Finding::Unreadable : Finding::Sound;
  SqliteStoreProblem problem;
  if (openForWriting(recoverFirst, finding, problem)) {
    saving_ = Saving::Yes;
    return;
  }
  closeDatabase();
  if (finding == Finding::Damaged) return setAsideAndStartFresh(problem);
  if (finding != Finding::Sound && finding != Finding::Empty) return leaveAlone(finding, problem);
  // What the file holds is known, so writing to it later cannot undo anything.
  reportSavingFailed(problem);
}

// A failed attempt leaves nothing behind: what SQLite added (an empty -wal, a -shm it could not
// fill on a full disk) goes again.
bool SqliteStore::openForWriting(bool recoverFirst, Finding& finding, SqliteStoreProblem& problem) {
  const SqliteStoreFiles files(path_);
  if (connectForWriting(files, recoverFirst, finding, problem)) return true;
  closeDatabase();
  files.removeAddedSince();
  return false;
}

bool SqliteStore::connectForWriting(const SqliteStoreFiles& files, bool recoverFirst, Finding& finding,
                                    SqliteStoreProblem& problem) {
  if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) {
    problem = SqliteStoreProblem(odd->kind == SqliteStoreFiles::Kind::Link ? Kind::Link : Kind::NotAFile,
                                 printable(odd->path) + " is " + odd->what);
    return false;
  }
  if (files.main().kind == SqliteStoreFiles::Kind::Absent) {
    // Made owner-only before SQLite sees it; SQLite gives its -wal and -shm the same mode.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      problem = SqliteStoreProblem::fromErrno(errno, "creating it");
      return false;
    }
    ::close(fd);
    createTable_ = true;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(realPath_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    problem = SqliteStoreProblem::fromConnection(raw, "sqlite3_open_v2");
    return false;
  }
  if (!configure(raw, problem)) return false;
  if (sqlite3_db_readonly(raw, "main") == 1) {
    problem = readOnlyProblem(path_);
    return false;
  }
  if (options_.lengthLimit > 0) sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, options_.lengthLimit);
  lengthLimit_ = sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, -1);
  if (recoverFirst) {
    // Until the file is known to be sound, closing must not copy a log into it.
    if (sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
      problem = SqliteStoreProblem::fromConnection(raw, "SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE");
      return false;
    }
    Values values;
    finding = examine(raw, values, problem);
    if (finding != Finding::Sound && finding != Finding::Empty) return false;
    takeValues(values);
    createTable_ = finding == Finding::Empty;
    if (sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr) != SQLITE_OK) {
      problem = SqliteStoreProblem::fromConnection(raw, "SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE");
      return false;
    }
  }
  // SQLite may keep another mode (a file system without shared memory has no WAL); it still saves.
  std::string mode;
  const bool wal = options_.journalMode == JournalMode::Wal;
  if (!querySingleText(raw, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode, problem))
    return false;
  if (wal && !execute(raw, "PRAGMA synchronous=NORMAL", problem)) return false;
  if (createTable_ &&
      !execute(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
               problem))
    return false;
  if (!prepareStatements(problem)) return false;
  createTable_ = false;
  return true;
}

bool SqliteStore::prepareStatements(SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
  return prepare(db, "BEGIN IMMEDIATE", begin_, problem) && prepare(db, "COMMIT", commit_, problem) &&
         prepare(db, "ROLLBACK", rollback_, problem) &&
         prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert_, problem) &&
         prepare(db, "DELETE FROM prefs WHERE key = ?1", delete_, problem);
}

void SqliteStore::closeDatabase() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  delete_.reset();
  db_.reset();
}

void SqliteStore::setAsideAndStartFresh(const SqliteStoreProblem& problem) {
  closeDatabase();
  const std::string damage = shownPath_ + " is damaged (" + printable(problem.detail()) + ")";
  const SqliteStoreFiles files(path_);
  const std::string aside = asideName(path_);
  std::string error;
  if (!files.moveAside(aside, error)) {
    playWithoutSaving(damage + " and cannot be moved aside (" + printable(error) + "): it is left as it is, and " +
                      kFreshWithoutSaving);
    return;
  }
  movedAsideTo_ = aside;
  const std::string moved = damage + "; moved it to " + printable(aside) + " as it was";
  Finding finding = Finding::Sound;
  SqliteStoreProblem freshProblem;
  createTable_ = true;
  if (!openForWriting(false, finding, freshProblem)) {
    closeDatabase();
    saving_ = Saving::Retrying;
    framesUntilRetry_ = options_.retryInterval;
    failureReported_ = true;
    log_.error(moved + ", but a fresh save cannot be made (" + freshProblem.text() +
               "): this game starts fresh, and its progress is kept in memory and saved as soon as " +
               freshProblem.remedy());
    return;
  }
  saving_ = Saving::Yes;
  log_.error(moved + " and started with fresh progress");
}

// Another program's database, or a file that cannot be read: nothing of it is known, so nothing
// may be written to it.
void SqliteStore::leaveAlone(Finding finding, const SqliteStoreProblem& problem) {
  if (finding == Finding::Foreign)
    playWithoutSaving(shownPath_ + " is not a Wordwheel save (" + printable(problem.detail()) +
                      "): it is left as it is, and " + kFreshWithoutSaving + " (move it out of the way to save again)");
  else
    playWithoutSaving("cannot read " + shownPath_ + ": " + problem.text() + "; it is left as it is, and " +
                      kFreshWithoutSaving + " (it is read again at the next start)");
}

void SqliteStore::playWithoutSaving(const std::string& line) {
  closeDatabase();
  saving_ = Saving::No;
  log_.error(line);
}

void SqliteStore::takeValues(Values& values) {
  for (auto& [key, value] : values) put(key, std::move(value));
  values.clear();
}

// ---- writing -------------------------------------------------------------------------------------

bool SqliteStore::fits(const std::string& key, size_t valueBytes) {
  if (key.size() <= static_cast<size_t>(lengthLimit_) && valueBytes <= static_cast<size_t>(lengthLimit_) - key.size() &&
      key.size() + valueBytes + kRowOverhead <= static_cast<size_t>(lengthLimit_))
    return true;
  constexpr size_t kShownKey = 40;
  const std::string shownKey = printable(key.substr(0, kShownKey)) + (key.size() > kShownKey ? "..." : "");
  log_.error("cannot save \"" + shownKey + "\": its key and value are " + std::to_string(key.size() + valueBytes) +
             " bytes, more than a save takes (" + std::to_string(lengthLimit_ - static_cast<long long>(kRowOverhead)) +
             "); it keeps its old value");
  return false;
}

void SqliteStore::setInt(const std::string& key, int value) {
  if (!fits(key, sizeof value)) return;
  MemoryStore::setInt(key, value);
  dirty_.insert(key);
}

void SqliteStore::setFloat(const std::string& key, float value) {
  if (!fits(key, sizeof(double))) return;
  MemoryStore::setFloat(key, value);
  dirty_.insert(key);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  if (!fits(key, value.size())) return;
  MemoryStore::setString(key, value);
  dirty_.insert(key);
}

void SqliteStore::deleteKey(const std::string& key) {
  // A key too long to store was never stored.
  if (key.size() + kRowOverhead > static_cast<size_t>(lengthLimit_)) return;
  MemoryStore::deleteKey(key);
  dirty_.insert(key);
}

void SqliteStore::commit() {
  if (dirty_.empty()) return;
  if (saving_ == Saving::No) {
    dirty_.clear();
    return;
  }
  if (saving_ == Saving::Retrying && --framesUntilRetry_ > 0) return;
  SqliteStoreProblem ignored;
  save(ignored);
}

// Writes what is pending; after a failure, reopens the file first when it has to.
bool SqliteStore::save(SqliteStoreProblem& problem) {
  if (!db_) {
    Finding finding = Finding::Sound;
    if (!openForWriting(false, finding, problem)) {
      closeDatabase();
      reportSavingFailed(problem);
      return false;
    }
    // The file may have missed any value since it was read: all of them are written.
    for (const PrefEntry& entry : entries()) dirty_.insert(entry.key);
  }
  if (!writeDirty(problem)) {
    SqliteStoreProblem ignored;
    // A transaction that cannot even be rolled back leaves a connection best opened afresh.
    if (!sqlite3_get_autocommit(db_.get()) && !runOnce(db_.get(), rollback_.get(), ignored)) closeDatabase();
    reportSavingFailed(problem);
    return false;
  }
  dirty_.clear();
  saving_ = Saving::Yes;
  if (failureReported_) {
    log_.info("saving works again: progress is saved to " + shownPath_);
    failureReported_ = false;
  }
  return true;
}

// Said once, not every frame; tried again every few frames.
void SqliteStore::reportSavingFailed(const SqliteStoreProblem& problem) {
  saving_ = Saving::Retrying;
  framesUntilRetry_ = options_.retryInterval;
  if (failureReported_) return;
  failureReported_ = true;
  log_.error("cannot save progress to " + shownPath_ + ": " + problem.text() +
             "; new progress is kept in memory and saved as soon as " + problem.remedy());
}

bool SqliteStore::writeDirty(SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
  if (!runOnce(db, begin_.get(), problem)) return false;
  for (const std::string& key : dirty_) {
    const PrefValue* value = find(key);
    sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
    int rc = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value && rc == SQLITE_OK) {
      switch (value->type) {
        case PrefType::Int:
          rc = sqlite3_bind_int(statement, 2, kTypeInt);
          if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 3, value->intValue);
          break;
        case PrefType::Float:
          rc = sqlite3_bind_int(statement, 2, kTypeFloat);
          if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, 3, static_cast<double>(value->floatValue));
          break;
        case PrefType::String:
          rc = sqlite3_bind_int(statement, 2, kTypeString);
          if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(statement, 3, value->stringValue.data(), static_cast<int>(value->stringValue.size()),
                                   SQLITE_STATIC);
          break;
      }
    }
    if (rc != SQLITE_OK) {
      problem = SqliteStoreProblem::fromConnection(db, "binding the value of " + printable(key.substr(0, 40)));
      sqlite3_clear_bindings(statement);
      return false;
    }
    if (!runOnce(db, statement, problem)) return false;
  }
  return runOnce(db, commit_.get(), problem);
}

}  // namespace ww
