#include "backends/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/Clock.h"

namespace ww {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
// Only another program poking at the file makes SQLite wait; a frame should not wait long.
constexpr int kBusyTimeoutMs = 250;

std::string failure(sqlite3* db, const char* call) {
  return std::string(call) + " failed: " + (db ? sqlite3_errmsg(db) : "out of memory");
}

// Runs a statement and returns the first column of its first row ("" when it has none).
bool querySingleText(sqlite3* db, const char* sql, std::string& result, std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    reason = failure(db, sql);
    return false;
  }
  StatementHandle statement(raw);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    reason = failure(db, sql);
    return false;
  }
  const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(raw, 0) : nullptr;
  result = text ? reinterpret_cast<const char*>(text) : "";
  return true;
}

bool execute(sqlite3* db, const char* sql, std::string& reason) {
  std::string ignored;
  return querySingleText(db, sql, ignored, reason);
}

bool prepare(sqlite3* db, const char* sql, StatementHandle& statement, std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    reason = failure(db, sql);
    return false;
  }
  statement.reset(raw);
  return true;
}

// Runs a prepared statement that returns no rows and leaves it ready to run again.
bool runOnce(sqlite3* db, sqlite3_stmt* statement, std::string& reason) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc != SQLITE_DONE) {
    reason = failure(db, sqlite3_sql(statement));
    return false;
  }
  return true;
}

// SQLite lists a damaged file's problems one per line; the log says what happened in one line.
std::string oneLine(const std::string& text) {
  constexpr size_t kMaxLength = 160;
  std::string line;
  for (const char c : text) line += c == '\n' ? std::string("; ") : std::string(1, c);
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
  return line;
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
      if (std::isnan(stored)) value.floatValue = NAN;
      else value.floatValue = static_cast<float>(stored > FLT_MAX ? INFINITY : stored < -FLT_MAX ? -INFINITY : stored);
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

bool isBusy(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

// prefs.sqlite.corrupt-20261223-022136, with -2, -3, ... when that name is taken.
std::string asideName(const std::string& path) {
  const DateTime::LocalFields f = SystemClock().now().localFields();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
  const std::string base = path + ".corrupt-" + stamp;
  std::string candidate = base;
  for (int n = 2; pathExists(candidate) || pathExists(candidate + "-wal") || pathExists(candidate + "-shm"); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& dataDir, Log& log) : log_(log), path_(dataDir + "/" + kFileName) {
  std::string reason;
  if (openAndLoad(reason)) return;
  const bool busy = db_ && isBusy(sqlite3_errcode(db_.get()));
  closeDatabase();
  // A file another program holds locked is sound as far as anyone knows: it stays where it is.
  if (busy) {
    log_.error("cannot open " + path_ + " (" + reason +
               "); playing with preferences in memory only, progress will not be saved");
    return;
  }
  moveAsideAndStartFresh(reason);
}

SqliteStore::~SqliteStore() { commit(); }

bool SqliteStore::openAndLoad(std::string& reason) {
  return openDatabase(reason) && checkSchema(reason) && prepareStatements(reason) && loadValues(reason);
}

// The one place a connection is opened and its pragmas set. The file is created 0600 before
// SQLite sees it; SQLite gives its -wal and -shm files the same mode.
bool SqliteStore::openDatabase(std::string& reason) {
  struct stat info {};
  if (stat(path_.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      reason = "it is not a regular file";
      return false;
    }
  } else {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      reason = std::string("cannot create it: ") + std::strerror(errno);
      return false;
    }
    ::close(fd);
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    reason = failure(raw, "sqlite3_open_v2");
    return false;
  }
  if (sqlite3_db_readonly(raw, "main") == 1) {
    reason = "it cannot be written";
    return false;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  std::string mode;
  if (!querySingleText(raw, "PRAGMA journal_mode=WAL", mode, reason)) return false;
  if (mode != "wal") {
    reason = "PRAGMA journal_mode=WAL left the journal mode at \"" + mode + "\"";
    return false;
  }
  if (!execute(raw, "PRAGMA synchronous=NORMAL", reason)) return false;
  std::string integrity;
  if (!querySingleText(raw, "PRAGMA integrity_check", integrity, reason)) return false;
  if (integrity != "ok") {
    reason = "PRAGMA integrity_check said: " + oneLine(integrity);
    return false;
  }
  return true;
}

bool SqliteStore::checkSchema(std::string& reason) {
  if (!execute(db_.get(),
               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
               reason))
    return false;
  std::string keyIsPrimary;
  if (!querySingleText(db_.get(), "SELECT pk FROM pragma_table_info('prefs') WHERE name = 'key'", keyIsPrimary,
                       reason))
    return false;
  if (keyIsPrimary != "1") {
    reason = "its prefs table has another layout";
    return false;
  }
  return true;
}

bool SqliteStore::prepareStatements(std::string& reason) {
  sqlite3* db = db_.get();
  return prepare(db, "BEGIN IMMEDIATE", begin_, reason) && prepare(db, "COMMIT", commit_, reason) &&
         prepare(db, "ROLLBACK", rollback_, reason) &&
         prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert_, reason) &&
         prepare(db, "DELETE FROM prefs WHERE key = ?1", delete_, reason);
}

bool SqliteStore::loadValues(std::string& reason) {
  StatementHandle select;
  if (!prepare(db_.get(), "SELECT key, type, value FROM prefs", select, reason)) return false;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    PrefValue value;
    if (!readStoredValue(select.get(), value)) continue;
    put(std::string(key, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0))), std::move(value));
  }
  if (rc != SQLITE_DONE) {
    reason = failure(db_.get(), "SELECT key, type, value FROM prefs");
    return false;
  }
  return true;
}

void SqliteStore::closeDatabase() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  delete_.reset();
  db_.reset();
  clearAll();
}

void SqliteStore::moveAsideAndStartFresh(const std::string& reason) {
  const std::string problem = path_ + " is not a sound preferences database (" + reason + ")";
  if (!pathExists(path_)) {
    log_.error(problem + "; playing with preferences in memory only, progress will not be saved");
    return;
  }
  const std::string aside = asideName(path_);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    log_.error(problem + " and it cannot be moved aside (" + std::strerror(errno) +
               "); playing with preferences in memory only, progress will not be saved");
    return;
  }
  // A stale log next to a fresh file would be replayed into it, so it goes along.
  for (const char* suffix : {"-wal", "-shm"})
    if (pathExists(path_ + suffix) && std::rename((path_ + suffix).c_str(), (aside + suffix).c_str()) != 0)
      ::unlink((path_ + suffix).c_str());
  movedAsideTo_ = aside;
  std::string freshReason;
  if (!openAndLoad(freshReason)) {
    closeDatabase();
    log_.error(problem + "; moved it to " + aside + ", but a fresh one cannot be opened either (" + freshReason +
               "); playing with preferences in memory only, progress will not be saved");
    return;
  }
  log_.error(problem + "; moved it to " + aside + " and started with fresh preferences");
}

void SqliteStore::setInt(const std::string& key, int value) {
  MemoryStore::setInt(key, value);
  dirty_.insert(key);
}

void SqliteStore::setFloat(const std::string& key, float value) {
  MemoryStore::setFloat(key, value);
  dirty_.insert(key);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  MemoryStore::setString(key, value);
  dirty_.insert(key);
}

void SqliteStore::deleteKey(const std::string& key) {
  MemoryStore::deleteKey(key);
  dirty_.insert(key);
}

void SqliteStore::commit() {
  if (dirty_.empty()) return;
  if (!db_) {
    dirty_.clear();
    return;
  }
  std::string reason;
  if (!writeDirty(reason)) {
    if (!sqlite3_get_autocommit(db_.get())) {
      std::string ignored;
      runOnce(db_.get(), rollback_.get(), ignored);
    }
    // Kept dirty so the next frame tries again; said once, not every frame.
    if (!commitFailureReported_) log_.error("cannot save preferences to " + path_ + ": " + reason);
    commitFailureReported_ = true;
    return;
  }
  dirty_.clear();
  commitFailureReported_ = false;
}

bool SqliteStore::writeDirty(std::string& reason) {
  sqlite3* db = db_.get();
  if (!runOnce(db, begin_.get(), reason)) return false;
  for (const std::string& key : dirty_) {
    const PrefValue* value = find(key);
    sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      switch (value->type) {
        case PrefType::Int:
          sqlite3_bind_int(statement, 2, kTypeInt);
          sqlite3_bind_int(statement, 3, value->intValue);
          break;
        case PrefType::Float:
          sqlite3_bind_int(statement, 2, kTypeFloat);
          sqlite3_bind_double(statement, 3, static_cast<double>(value->floatValue));
          break;
        case PrefType::String:
          sqlite3_bind_int(statement, 2, kTypeString);
          sqlite3_bind_text(statement, 3, value->stringValue.data(), static_cast<int>(value->stringValue.size()),
                            SQLITE_STATIC);
          break;
      }
    }
    if (!runOnce(db, statement, reason)) return false;
  }
  return runOnce(db, commit_.get(), reason);
}

}  // namespace ww
