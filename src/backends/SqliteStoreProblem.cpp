/*
 * Sorts SQLite result codes and errno values into one Kind, then words that kind for the player.
 * fromConnection collects the codes and message of a connection and hands them to fromCode, while
 * fromErrno goes straight to the errno table. fromCode turns to errno only where the result code
 * leaves the cause open: read-only, cannot-open and I/O errors. cause(), remedy() and text() work
 * from the stored kind and detail alone, so they can be called long after the failure.
 */
#include "backends/SqliteStoreProblem.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "platform/Printable.h"

namespace ww {

namespace {

// What the system call under a failing SQLite call says, when it says something we can name.
bool kindOfErrno(int error, SqliteStoreProblem::Kind& kind) {
  using Kind = SqliteStoreProblem::Kind;
  // An errno not listed returns false and leaves kind untouched; callers rely on this to keep the
  // value they set beforehand.
  switch (error) {
    case ENOSPC:
    // A used-up quota counts as a full disk, since freeing space helps in both cases.
    case EDQUOT:
      kind = Kind::DiskFull;
      return true;
    case EROFS:
      kind = Kind::ReadOnly;
      return true;
    case EACCES:
    case EPERM:
      kind = Kind::NoPermission;
      return true;
    case EMFILE:
    case ENFILE:
      kind = Kind::TooManyFiles;
      return true;
    case ENAMETOOLONG:
      kind = Kind::PathTooLong;
      return true;
    case ENOENT:
    case ENOTDIR:
      kind = Kind::NoDirectory;
      return true;
    // On Linux, opening a link with O_NOFOLLOW fails with ELOOP, as does a chain of too many
    // links.
    case ELOOP:
      kind = Kind::Link;
      return true;
    case EISDIR:
      kind = Kind::NotAFile;
      return true;
    case ENOMEM:
      kind = Kind::OutOfMemory;
      return true;
    case EIO:
      kind = Kind::DiskError;
      return true;
    default:
      return false;
  }
}

}  // namespace

SqliteStoreProblem SqliteStoreProblem::fromConnection(sqlite3* db, const std::string& call) {
  // sqlite3_open leaves a null handle when it cannot allocate the connection, so there is no
  // connection to ask for a message.
  if (!db) return fromCode(SQLITE_NOMEM, 0, call + ": out of memory");
  // These calls describe the connection's most recent failure, so this has to run before another
  // SQLite call on db replaces it.
  return fromCode(sqlite3_extended_errcode(db), sqlite3_system_errno(db), call + ": " + sqlite3_errmsg(db));
}

SqliteStoreProblem SqliteStoreProblem::fromCode(int extendedCode, int systemError, const std::string& detail) {
  Kind kind = Kind::Other;
  // The low byte is the primary code and the higher bits refine it: SQLITE_IOERR_SHORT_READ is
  // 522, and 522 & 0xff is 10, SQLITE_IOERR. The full code is still needed below to tell the
  // refinements apart.
  switch (extendedCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      kind = Kind::Damaged;
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      kind = Kind::Busy;
      break;
    case SQLITE_FULL:
      kind = Kind::DiskFull;
      break;
    case SQLITE_READONLY:
      // errno may be more exact: EACCES gives NoPermission. ReadOnly is the fallback when errno
      // names nothing known.
      if (!kindOfErrno(systemError, kind)) kind = Kind::ReadOnly;
      break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      kind = Kind::NoPermission;
      break;
    case SQLITE_NOMEM:
      kind = Kind::OutOfMemory;
      break;
    case SQLITE_CANTOPEN:
      // Three extended codes settle the kind by themselves. Otherwise errno decides, so EMFILE
      // gives TooManyFiles, and an unlisted errno leaves Other.
      if (extendedCode == SQLITE_CANTOPEN_FULLPATH)
        kind = Kind::PathTooLong;
      else if (extendedCode == SQLITE_CANTOPEN_SYMLINK)
        kind = Kind::Link;
      else if (extendedCode == SQLITE_CANTOPEN_ISDIR)
        kind = Kind::NotAFile;
      else
        kindOfErrno(systemError, kind);
      break;
    // ENOSPC stays DiskFull, but a leftover ENOENT first becomes NoDirectory and is then replaced
    // by DiskError. The short-read test comes last so that it wins over whatever errno suggested.
    case SQLITE_IOERR:
      // An I/O error names its cause through errno when it is one a player can act on; any other
      // errno (SQLite reports the last one of the process) says nothing about it.
      if (!kindOfErrno(systemError, kind) ||
          (kind != Kind::DiskFull && kind != Kind::ReadOnly && kind != Kind::NoPermission &&
           kind != Kind::TooManyFiles && kind != Kind::OutOfMemory))
        kind = Kind::DiskError;
      // A read past the end of a file cut short is damage, not a failing disk.
      if (extendedCode == SQLITE_IOERR_SHORT_READ) kind = Kind::Damaged;
      break;
    default:
      break;
  }
  SqliteStoreProblem problem(kind, detail);
  // Keeps the whole extended code, not the masked one. Problems built by the constructor or
  // fromErrno keep 0.
  problem.code_ = extendedCode;
  return problem;
}

SqliteStoreProblem SqliteStoreProblem::fromErrno(int error, const std::string& call) {
  Kind kind = Kind::Other;
  // The result can be ignored: for an unlisted errno kind is still Other.
  kindOfErrno(error, kind);
  return SqliteStoreProblem(kind, call + ": " + std::strerror(error));
}

std::string SqliteStoreProblem::cause() const {
  // There is no default, so a compiler that checks switches over enums can point out a kind added
  // without a text here.
  switch (kind_) {
    case Kind::Damaged:
      return "it is damaged";
    case Kind::Foreign:
      return "it is another program's database";
    case Kind::Link:
      return "it is a symbolic link";
    case Kind::NotAFile:
      return "it is not a regular file";
    case Kind::Busy:
      return "another program is using it";
    case Kind::DiskFull:
      return "the disk is full";
    case Kind::ReadOnly:
      return "it is read-only";
    case Kind::NoPermission:
      return "permission denied";
    case Kind::TooManyFiles:
      return "too many files are open";
    case Kind::PathTooLong:
      return "the data directory's path is too long for SQLite";
    case Kind::NoDirectory:
      return "the data directory does not exist";
    case Kind::DiskError:
      return "the disk reported an error";
    case Kind::OutOfMemory:
      return "out of memory";
    case Kind::Other:
      break;
  }
  return "SQLite failed";
}

std::string SqliteStoreProblem::remedy() const {
  switch (kind_) {
    case Kind::DiskFull:
      return "space is freed";
    case Kind::ReadOnly:
    case Kind::NoPermission:
      return "the file can be written";
    case Kind::TooManyFiles:
      return "fewer files are open (see ulimit -n)";
    case Kind::Busy:
      return "the other program lets go of it";
    case Kind::PathTooLong:
      return "the data directory has a shorter path (--data-dir)";
    case Kind::Link:
      return "the link is replaced by the file itself";
    case Kind::Foreign:
    case Kind::NotAFile:
      return "it is moved out of the way";
    // Damaged, NoDirectory, DiskError, OutOfMemory and Other end here, and so would a new kind,
    // without any warning from a missing case.
    default:
      return "it works again";
  }
}

std::string SqliteStoreProblem::text() const {
  // Only the detail goes through printable, since it can carry outside text such as SQLite's
  // message; cause() returns fixed strings. An empty detail drops the brackets too.
  return detail_.empty() ? cause() : cause() + " (" + printable(detail_) + ")";
}

}  // namespace ww
