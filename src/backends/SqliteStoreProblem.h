#pragma once
// Why the save could not be read or written, sorted into what a player can understand and act on.
// Only Damaged means the file itself is bad; every other kind leaves the file as it is.
//
//   SqliteStoreProblem problem = SqliteStoreProblem::fromConnection(db, "COMMIT");
//   if (problem.kind == SqliteStoreProblem::Kind::DiskFull) ...
//   log.error("cannot save: " + problem.text());   // "the disk is full (COMMIT: database or disk is full)"
#include <string>

struct sqlite3;

namespace ww {

class SqliteStoreProblem {
 public:
  enum class Kind {
    Damaged,   // SQLite says it is not a database, or corrupt, or its integrity check fails
    Foreign,   // a database of another program
    Link,      // a symbolic link where a store file should be
    NotAFile,  // a directory or another special file there
    Busy,      // another program holds it locked
    DiskFull,
    ReadOnly,  // a read-only file or file system
    NoPermission,
    TooManyFiles,  // the open-file limit is reached
    PathTooLong,
    NoDirectory,
    DiskError,
    OutOfMemory,
    Other,
  };

  SqliteStoreProblem() = default;
  SqliteStoreProblem(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}

  // From the last failing call on a connection (db may be null: SQLite could not allocate one).
  static SqliteStoreProblem fromConnection(sqlite3* db, const std::string& call);
  // From a result code SQLite returned and the errno of the system call under it.
  static SqliteStoreProblem fromCode(int extendedCode, int systemError, const std::string& detail);
  // From a failing system call of our own.
  static SqliteStoreProblem fromErrno(int error, const std::string& call);

  Kind kind() const { return kind_; }
  int code() const { return code_; }
  bool damaged() const { return kind_ == Kind::Damaged; }
  // SQLite's or the system's own words, with the call that failed.
  const std::string& detail() const { return detail_; }
  // In a player's words: "the disk is full", "permission denied".
  std::string cause() const;
  // What has to change for saving to work: "space is freed".
  std::string remedy() const;
  // The cause with the technical detail: "the disk is full (COMMIT: database or disk is full)".
  std::string text() const;

 private:
  Kind kind_ = Kind::Other;
  int code_ = 0;  // SQLite's extended result code, 0 when the problem is not SQLite's
  std::string detail_;
};

}  // namespace ww
