#include "backends/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "backends/DataDir.h"
#include "backends/SqliteStoreFiles.h"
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
// How often a read at the start, or the last save at exit, is tried before it is believed.
constexpr int kTries = 3;
// The pause before the next try after a disk error, times the tries so far.
constexpr std::chrono::milliseconds kPauseBeforeRetry{50};

const char* const kFreshWithoutSaving = "this game plays from a fresh start without saving";
// Our table, as SQLite keeps its statement in sqlite_master.
const char* const kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
const char* const kPrefsIndex = "sqlite_autoindex_prefs_1";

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

// Why SQLite could only read a file it was asked to write: the file, or the folder it keeps its
// -wal and -shm in.
SqliteStoreProblem readOnlyProblem(const std::string& path, const std::string& dir) {
  if (::access(path.c_str(), W_OK) != 0) return SqliteStoreProblem::fromErrno(errno, "opening it for writing");
  if (::access(dir.c_str(), W_OK) != 0) return SqliteStoreProblem::fromErrno(errno, "writing in its folder");
  return SqliteStoreProblem(Kind::ReadOnly, "SQLite opened it read-only");
}

// The statement with its case and spacing taken out, so that the same table typed by hand compares
// equal.
std::string normalised(const std::string& sql) {
  std::string out;
  for (const char c : sql)
    if (!std::isspace(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!out.empty() && out.back() == ';') out.pop_back();
  return out;
}

// Exactly our table and the index of its key, nothing else: another table, a view, an index or a
// trigger is another program's, or planted, and could change or swallow what the game writes.
// "" when it is ours, otherwise what is not.
std::string notOurs(const std::vector<std::string>& schema) {
  std::vector<std::string> others;
  bool table = false, index = false;
  for (const std::string& row : schema) {
    // type, name and sql, tab-separated.
    const size_t tab = row.find('\t'), second = row.find('\t', tab + 1);
    const std::string type = row.substr(0, tab), name = row.substr(tab + 1, second - tab - 1);
    const std::string sql = row.substr(second + 1);
    if (type == "table" && name == "prefs" && normalised(sql) == normalised(kCreateTable))
      table = true;
    else if (type == "index" && name == kPrefsIndex && sql.empty())
      index = true;
    else if (type == "table" && name == "prefs")
      others.push_back("a prefs table of another layout");
    else
      others.push_back("the " + type + " " + name);
  }
  if (table && index && others.empty()) return "";
  if (others.empty()) others.push_back("no index on its key");
  return "it holds " + oneLine(others);
}

// What may be gone at the next try: a disk error, a lock another program holds, a moment of full
// disk, a read that looked damaged.
bool isTransient(const SqliteStoreProblem& problem) {
  switch (problem.kind()) {
    case Kind::Busy:
    case Kind::DiskFull:
    case Kind::DiskError:
    case Kind::OutOfMemory:
    case Kind::Damaged:
    case Kind::Other:
      return true;
    default:
      return false;
  }
}

void pauseBeforeTry(int tries) { std::this_thread::sleep_for(kPauseBeforeRetry * tries); }

}  // namespace

SqliteStore::SqliteStore(const std::string& dataDir, Log& log) : SqliteStore(dataDir, log, Options{}) {}

SqliteStore::SqliteStore(const std::string& dataDir, Log& log, const Options& options)
    : log_(log),
      options_(options),
      dataDir_(dataDir),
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

SqliteStore::~SqliteStore() { close(); }

bool SqliteStore::close() {
  if (closed_) return !lost_;
  closed_ = true;
  if (!dirty_.empty() && saving_ == Saving::No) lost_ = true;
  if (!dirty_.empty() && saving_ != Saving::No) {
    SqliteStoreProblem problem;
    bool saved = save(problem);
    for (int tries = 1; !saved && tries < kTries; ++tries) {
      if (isTransient(problem)) pauseBeforeTry(tries);
      saved = save(problem);
    }
    if (!saved) {
      lost_ = true;
      log_.error("the last progress could not be saved to " + shownPath_ + ": " + problem.text() +
                 "; what was saved before is kept");
    }
  }
  foldLog();
  closeDatabase(false);
  return !lost_;
}

SqliteStore::Saving SqliteStore::saving() const {
  if (saving_ == Saving::Yes && copyFailing_) return Saving::Retrying;
  return saving_;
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

// The file is read as SQLite reads it for writing, so that a log or a journal left by a run that
// died is played back, and that connection is made ready to write. What fails is tried again on a
// fresh connection before it is believed: damage must be seen twice (the file read alone counts
// once when nothing lies beside it), anything else that may pass three times.
void SqliteStore::open() {
  const SqliteStoreFiles files(path_);
  if (refusedThePlace(files)) return;
  const bool fresh = files.main().kind == SqliteStoreFiles::Kind::Absent;
  bool companions = files.has("-wal") || files.has("-journal");
  const Reading alone = fresh ? Reading{Finding::Empty, {}, {}} : surveyAlone();
  if (alone.finding == Finding::Foreign) return leaveAlone(alone);
  const bool soundAlone = alone.finding == Finding::Sound || alone.finding == Finding::Empty;
  // Reading rebuilds the -shm; a file that may go aside goes with the -shm it was found with.
  if (!soundAlone && files.has("-shm")) memoryAsFound_ = SqliteStoreFiles::bytesOf(path_ + "-shm");
  // A log of pages of another size than the save's is another database's: SQLite would read the
  // save's pages from it all the same.
  if (companions && soundAlone && files.logHasAnotherPageSize()) {
    if (!setAsideCompanions(files, SqliteStoreProblem(Kind::Foreign, "pages of another size than the save's"))) return;
    companions = false;
  }
  int damageSeen = alone.finding == Finding::Damaged && !companions ? 1 : 0, strayLogSeen = 0;
  // Tries that failed with a problem that may pass.
  int tries = 0;
  const auto tryAgain = [&](const SqliteStoreProblem& problem, const char* what) {
    if (++tries == kTries || !isTransient(problem)) return false;
    log_.warning("could not " + std::string(what) + " " + shownPath_ + " just now: " + problem.text() +
                 "; trying again");
    pauseBeforeTry(tries);
    return true;
  };
  for (;;) {
    Reading reading;
    if (SqliteStoreFiles::inodeOf(path_) || createFile(reading.problem)) reading = readForWriting();
    if (reading.finding == Finding::Sound || reading.finding == Finding::Empty) {
      if (startSaving(reading, reading.problem)) return;
      if (!tryAgain(reading.problem, "make ready to save")) return reportSavingFailed(reading.problem);
      continue;
    }
    closeDatabase(false);
    // The file alone is ours and sound, and SQLite finds it damaged or another program's with its
    // log (twice): the log is not its own. It goes aside, and the file is read without it.
    if ((reading.finding == Finding::Damaged || reading.finding == Finding::Foreign) && companions && soundAlone) {
      if (++strayLogSeen == 1) continue;
      if (!setAsideCompanions(files, reading.problem)) return;
      companions = false;
      continue;
    }
    if (reading.finding == Finding::Foreign) return leaveAlone(reading);
    if (reading.finding == Finding::Damaged) {
      // Read again at once, to be sure.
      if (++damageSeen == 2) return setAsideAndStartFresh(reading.problem);
      continue;
    }
    if (!tryAgain(reading.problem, "read")) return cannotReadAfterTries(reading, alone, companions);
  }
}

// Made owner-only before SQLite sees it; SQLite gives its -wal and -shm the same mode.
bool SqliteStore::createFile(SqliteStoreProblem& problem) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem = SqliteStoreProblem::fromErrno(errno, "creating it");
    return false;
  }
  ::close(fd);
  return true;
}

// The file as it stands, without its log or journal and without writing anything (immutable):
// whether it is ours, and what it holds when nothing lies beside it.
SqliteStore::Reading SqliteStore::readAlone() {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2((fileUri(realPath_) + "?mode=ro&immutable=1").c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  SqliteHandle db(raw);
  Reading reading;
  if (rc != SQLITE_OK) {
    reading.problem = SqliteStoreProblem::fromConnection(raw, "sqlite3_open_v2");
    reading.finding = reading.problem.damaged() ? Finding::Damaged : Finding::Unreadable;
    return reading;
  }
  if (!configure(raw, reading.problem)) return reading;
  return read(raw);
}

// The file read alone until what it is is clear: sound, empty or another program's, or damage
// seen twice, or a problem that does not pass.
SqliteStore::Reading SqliteStore::surveyAlone() {
  Reading alone = readAlone();
  for (int tries = 1; tries < kTries; ++tries) {
    if (alone.finding != Finding::Damaged && alone.finding != Finding::Unreadable) break;
    if (alone.finding == Finding::Unreadable) {
      if (!isTransient(alone.problem)) break;
      pauseBeforeTry(tries);
    }
    const Reading again = readAlone();
    if (again.finding == Finding::Damaged && alone.finding == Finding::Damaged) break;
    alone = again;
  }
  return alone;
}

// Opens the connection the game writes through and reads the file on it: SQLite plays back a log
// or a journal first. Until the file is known to be ours, closing must not fold a log into it.
SqliteStore::Reading SqliteStore::readForWriting() {
  Reading reading;
  closeDatabase(false);
  foundBeforeConnecting_ = std::make_unique<SqliteStoreFiles>(path_);
  committedOnConnection_ = false;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(realPath_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    reading.problem = SqliteStoreProblem::fromConnection(raw, "sqlite3_open_v2");
    reading.finding = reading.problem.damaged() ? Finding::Damaged : Finding::Unreadable;
    return reading;
  }
  if (!configure(raw, reading.problem)) return reading;
  if (sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK) {
    reading.problem = SqliteStoreProblem::fromConnection(raw, "SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE");
    return reading;
  }
  if (options_.lengthLimit > 0) sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, options_.lengthLimit);
  lengthLimit_ = sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, -1);
  // Only this game uses its data directory (it holds the directory's lock), so the connection
  // keeps its file locks and the log's index lives in its own memory: no -shm, no locking round
  // each commit, nothing another process could leave half-done there.
  // (A connection that can only read reads as usual.)
  if (options_.journalMode == JournalMode::Wal && sqlite3_db_readonly(raw, "main") == 0 &&
      !execute(raw, "PRAGMA locking_mode=EXCLUSIVE", reading.problem))
    return reading;
  return read(raw);
}

// Checks the file's integrity and that it is ours, then reads every value.
SqliteStore::Reading SqliteStore::read(sqlite3* db) {
  Reading reading;
  const auto failed = [&reading] {
    reading.finding = reading.problem.damaged() ? Finding::Damaged : Finding::Unreadable;
    return reading;
  };
  std::vector<std::string> rows;
  if (!queryRows(db, "PRAGMA integrity_check", rows, reading.problem)) return failed();
  if (rows.size() != 1 || rows.front() != "ok") {
    reading.problem = SqliteStoreProblem(Kind::Damaged, "PRAGMA integrity_check said: " + oneLine(rows));
    reading.finding = Finding::Damaged;
    return reading;
  }
  std::vector<std::string> schema;
  if (!queryRows(db, "SELECT type || char(9) || name || char(9) || ifnull(sql, '') FROM sqlite_master", schema,
                 reading.problem))
    return failed();
  if (schema.empty()) {
    reading.finding = Finding::Empty;
    return reading;
  }
  if (const std::string why = notOurs(schema); !why.empty()) {
    reading.problem = SqliteStoreProblem(Kind::Foreign, why);
    reading.finding = Finding::Foreign;
    return reading;
  }
  StatementHandle select;
  if (!prepare(db, "SELECT key, type, value FROM prefs", select, reading.problem)) return failed();
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    PrefValue value;
    if (!readStoredValue(select.get(), value)) continue;
    reading.values[std::string(key, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)))] = std::move(value);
  }
  if (rc != SQLITE_DONE) {
    reading.problem = SqliteStoreProblem::fromConnection(db, "SELECT key, type, value FROM prefs");
    return failed();
  }
  reading.finding = Finding::Sound;
  return reading;
}

// No try could read the file. When nothing lies beside it, what it holds alone is all of it (a full
// disk or a read-only folder stops SQLite from making the -shm it reads with): the game plays on
// that and saves once it can. Otherwise nothing of the file is known, and nothing is written to it.
void SqliteStore::cannotReadAfterTries(const Reading& reading, const Reading& alone, bool companions) {
  if (companions || (alone.finding != Finding::Sound && alone.finding != Finding::Empty)) return leaveAlone(reading);
  Values values = alone.values;
  takeValues(values);
  rewriteAll_ = true;
  reportSavingFailed(reading.problem.kind() == Kind::ReadOnly ? readOnlyProblem(path_, dataDir_) : reading.problem);
}

// The values read are the game's; the connection that read them writes from now on. False with
// the problem when it cannot (the connection is then closed): what the file holds is known, so
// writing all of it later cannot undo anything.
bool SqliteStore::startSaving(const Reading& reading, SqliteStoreProblem& problem) {
  Values values = reading.values;
  takeValues(values);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    problem = readOnlyProblem(path_, dataDir_);
  } else if (prepareForWriting(reading.finding == Finding::Empty, problem)) {
    saving_ = Saving::Yes;
    return true;
  }
  closeDatabase(false);
  rewriteAll_ = true;
  return false;
}

// The connection that read the file becomes the one that writes it.
bool SqliteStore::prepareForWriting(bool fresh, SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
  if (sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr) != SQLITE_OK) {
    problem = SqliteStoreProblem::fromConnection(db, "SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE");
    return false;
  }
  // SQLite may keep another mode (a file system without shared memory has no WAL); it still saves.
  std::string mode;
  const bool wal = options_.journalMode == JournalMode::Wal;
  if (!querySingleText(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode, problem)) return false;
  if (wal && !execute(db, "PRAGMA synchronous=NORMAL", problem)) return false;
  if (fresh && !execute(db, kCreateTable, problem)) return false;
  if (!prepareStatements(problem)) return false;
  // Folding the log into the file is ours to do, so that a failure to is heard.
  sqlite3_wal_hook(db, &SqliteStore::afterCommit, this);
  logInode_ = mode == "wal" ? SqliteStoreFiles::inodeOf(path_ + "-wal") : 0;
  return true;
}

bool SqliteStore::prepareStatements(SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
  return prepare(db, "BEGIN IMMEDIATE", begin_, problem) && prepare(db, "COMMIT", commit_, problem) &&
         prepare(db, "ROLLBACK", rollback_, problem) &&
         prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert_, problem) &&
         prepare(db, "DELETE FROM prefs WHERE key = ?1", delete_, problem) &&
         prepare(db, "DELETE FROM prefs", deleteAll_, problem);
}

void SqliteStore::closeDatabase(bool fold) {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
  if (db_ && !fold) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db_.reset();
  logInode_ = 0;
  // A connection that never committed leaves nothing behind: what SQLite made for it (an empty
  // -wal, a -shm) goes again.
  if (foundBeforeConnecting_ && !committedOnConnection_) foundBeforeConnecting_->removeAddedSince();
  foundBeforeConnecting_.reset();
}

// At a normal close the log is folded into the file and goes; when that fails the progress is
// still all in the log, and the next start reads it there.
void SqliteStore::foldLog() {
  if (!db_ || !logInode_) return;
  if (sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
    const SqliteStoreProblem problem = SqliteStoreProblem::fromConnection(db_.get(), "checkpoint at exit");
    log_.warning("could not fold " + printable(path_ + "-wal") + " into " + shownPath_ + ": " + problem.text() +
                 "; the progress is kept in it and read from it at the next start");
    return;
  }
  closeDatabase(true);
}

bool SqliteStore::setAsideCompanions(const SqliteStoreFiles& files, const SqliteStoreProblem& problem) {
  const std::string aside = SqliteStoreFiles::asideName(path_, "other-log");
  const std::string why = printable(path_ + "-wal") + " (or -journal) is not " + shownPath_ +
                          "'s own: with it SQLite finds " + printable(problem.detail()) +
                          ", without it the save is sound";
  std::string error;
  if (!files.moveCompanionsAside(aside, error)) {
    playWithoutSaving(why + "; it cannot be moved aside (" + printable(error) + "): it is left as it is, and " +
                      kFreshWithoutSaving);
    return false;
  }
  log_.error(why + "; moved it to " + printable(aside) + "-wal as it was, and the save is read without it");
  return true;
}

void SqliteStore::setAsideAndStartFresh(const SqliteStoreProblem& problem) {
  closeDatabase(false);
  const std::string damage = shownPath_ + " is damaged (" + printable(problem.detail()) + ")";
  const SqliteStoreFiles files(path_);
  const std::string aside = SqliteStoreFiles::asideName(path_, "corrupt");
  std::string error;
  if (!files.moveAside(aside, error)) {
    playWithoutSaving(damage + " and cannot be moved aside (" + printable(error) + "): it is left as it is, and " +
                      kFreshWithoutSaving);
    return;
  }
  movedAsideTo_ = aside;
  if (!memoryAsFound_.empty()) SqliteStoreFiles::putBytes(aside + "-shm", memoryAsFound_);
  memoryAsFound_.clear();
  const std::string moved = damage + "; moved it to " + printable(aside) + " as it was";
  SqliteStoreProblem freshProblem;
  if (!createFile(freshProblem) || readForWriting().finding != Finding::Empty ||
      !prepareForWriting(true, freshProblem)) {
    closeDatabase(false);
    saving_ = Saving::Retrying;
    rewriteAll_ = true;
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
void SqliteStore::leaveAlone(const Reading& reading) {
  if (reading.finding == Finding::Foreign)
    playWithoutSaving(shownPath_ + " is not a Wordwheel save (" + printable(reading.problem.detail()) +
                      "): it is left as it is, and " + kFreshWithoutSaving + " (move it out of the way to save again)");
  else
    playWithoutSaving("cannot read " + shownPath_ + ": " + reading.problem.text() + "; it is left as it is, and " +
                      kFreshWithoutSaving + " (it is read again at the next start)");
}

void SqliteStore::playWithoutSaving(const std::string& line) {
  closeDatabase(false);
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
  if (dirty_.empty() || closed_) return;
  if (saving_ == Saving::No) {
    lost_ = true;
    dirty_.clear();
    return;
  }
  if (saving_ == Saving::Retrying && --framesUntilRetry_ > 0) return;
  SqliteStoreProblem problem;
  if (save(problem))
    reportSavingWorks();
  else
    reportSavingFailed(problem);
}

// Writes what is pending, on a fresh connection when the last one failed or the file went. A
// connection that failed is never used again.
bool SqliteStore::save(SqliteStoreProblem& problem) {
  if (db_ && fileHasMoved()) {
    log_.error(shownPath_ + " was deleted or replaced while the game ran: what this game holds is written into " +
               "a new save there");
    forgetMovedFiles();
  }
  if (!db_ && !reconnect(problem)) return false;
  if (!writeChanges(problem)) {
    closeDatabase(false);
    return false;
  }
  committedOnConnection_ = true;
  ++commitsWritten_;
  dirty_.clear();
  rewriteAll_ = false;
  lost_ = false;
  if (!checkpointFailure_.empty()) {
    // The commit is safe in the log; the connection that could not fold it is not kept. Said once
    // until folding works again.
    if (!checkpointFailureReported_)
      log_.warning("could not fold " + printable(path_ + "-wal") + " into " + shownPath_ + ": " + checkpointFailure_ +
                   "; the progress is kept in it, and a fresh connection tries again");
    checkpointFailureReported_ = true;
    checkpointFailure_.clear();
    closeDatabase(false);
  }
  return true;
}

// A new connection on the file in the data directory (both made again when they went), checked
// to be ours and sound as at the start; the next transaction then writes every value held.
bool SqliteStore::reconnect(SqliteStoreProblem& problem) {
  std::string error;
  if (!createDataDir(dataDir_, error)) {
    problem = SqliteStoreProblem(Kind::NoDirectory, error);
    return false;
  }
  const SqliteStoreFiles files(path_);
  if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) {
    problem = SqliteStoreProblem(odd->kind == SqliteStoreFiles::Kind::Link ? Kind::Link : Kind::NotAFile,
                                 printable(odd->path) + " is " + odd->what);
    return false;
  }
  const bool fresh = files.main().kind == SqliteStoreFiles::Kind::Absent;
  if (fresh && !createFile(problem)) return false;
  Reading reading = readForWriting();
  if (reading.finding == Finding::Damaged) {
    // Seen twice before it is believed; then the file goes aside and the game's values into a new one.
    closeDatabase(false);
    reading = readForWriting();
    if (reading.finding == Finding::Damaged) {
      closeDatabase(false);
      std::string moveError;
      const std::string aside = SqliteStoreFiles::asideName(path_, "corrupt");
      if (!SqliteStoreFiles(path_).moveAside(aside, moveError)) {
        problem = SqliteStoreProblem(Kind::Damaged, reading.problem.detail() + "; " + moveError);
        return false;
      }
      log_.error(shownPath_ + " is damaged (" + printable(reading.problem.detail()) + "); moved it to " +
                 printable(aside) + " as it was, and what this game holds goes into a new save");
      if (!createFile(problem)) return false;
      reading = readForWriting();
    }
  }
  const bool ours = reading.finding == Finding::Sound || reading.finding == Finding::Empty;
  if (!ours || sqlite3_db_readonly(db_.get(), "main") == 1 ||
      !prepareForWriting(reading.finding == Finding::Empty, problem)) {
    if (!ours) problem = reading.problem;
    if ((ours && sqlite3_db_readonly(db_.get(), "main") == 1) || problem.kind() == Kind::ReadOnly)
      problem = readOnlyProblem(path_, dataDir_);
    closeDatabase(false);
    return false;
  }
  rewriteAll_ = true;
  return true;
}

// The save, or the log the connection writes to, is no longer the file at its name: deleted,
// renamed, replaced, or its folder removed.
bool SqliteStore::fileHasMoved() {
  int moved = 0;
  if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) return true;
  return logInode_ != 0 && SqliteStoreFiles::inodeOf(path_ + "-wal") != logInode_;
}

// The connection goes without folding its log into whatever now has the save's name, and the log
// and shared memory it leaves at their names (they belong to the file that went) go too.
void SqliteStore::forgetMovedFiles() {
  const ino_t log = logInode_;
  const ino_t memory = SqliteStoreFiles::inodeOf(path_ + "-shm");
  closeDatabase(false);
  if (log && SqliteStoreFiles::inodeOf(path_ + "-wal") == log) ::unlink((path_ + "-wal").c_str());
  if (memory && SqliteStoreFiles::inodeOf(path_ + "-shm") == memory && !SqliteStoreFiles(path_).has("-wal"))
    ::unlink((path_ + "-shm").c_str());
  rewriteAll_ = true;
}

int SqliteStore::afterCommit(void* store, sqlite3* db, const char* name, int pages) {
  auto* self = static_cast<SqliteStore*>(store);
  if (pages < self->options_.checkpointPages) return SQLITE_OK;
  const int rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK) self->checkpointFailureReported_ = false;
  if (rc != SQLITE_OK && rc != SQLITE_BUSY)
    self->checkpointFailure_ = SqliteStoreProblem::fromConnection(db, "checkpoint").text();
  return SQLITE_OK;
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

void SqliteStore::reportSavingWorks() {
  saving_ = Saving::Yes;
  if (!failureReported_) return;
  failureReported_ = false;
  log_.info("saving works again: progress is saved to " + shownPath_);
}

void SqliteStore::copyFailed(const std::string& where, const SqliteStoreProblem& problem) {
  if (copyFailing_) return;
  copyFailing_ = true;
  copyWhere_ = where;
  copyProblem_ = problem;
  log_.error("cannot save progress to " + where + ": " + problem.text() +
             "; new progress is kept in memory and saved as soon as " + problem.remedy());
}

void SqliteStore::copyWorks() {
  if (!copyFailing_) return;
  copyFailing_ = false;
  log_.info("saving works again: progress is saved to " + copyWhere_);
}

bool SqliteStore::writeChanges(SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
  if (!runOnce(db, begin_.get(), problem)) return false;
  bool written = !rewriteAll_ || runOnce(db, deleteAll_.get(), problem);
  if (rewriteAll_) {
    for (const PrefEntry& entry : entries())
      if (written) written = writeValue(entry.key, problem);
  } else {
    for (const std::string& key : dirty_)
      if (written) written = writeValue(key, problem);
  }
  if (written && runOnce(db, commit_.get(), problem)) return true;
  SqliteStoreProblem ignored;
  if (!sqlite3_get_autocommit(db)) runOnce(db, rollback_.get(), ignored);
  return false;
}

bool SqliteStore::writeValue(const std::string& key, SqliteStoreProblem& problem) {
  sqlite3* db = db_.get();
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
  return runOnce(db, statement, problem);
}

}  // namespace ww
