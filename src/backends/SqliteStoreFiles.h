#pragma once
// The save file and the files SQLite keeps beside it (-wal, -shm, -journal), as they were found:
// what each one is, without following links, and moving them aside together.
//
//   SqliteStoreFiles files(dir + "/prefs.sqlite");
//   if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) ...   // a link or a directory
//   files.removeAddedSince();                      // what SQLite made while reading goes again
//   files.moveAside(SqliteStoreFiles::asideName(path, "corrupt"), error);   // the companions first
#include <sys/types.h>

#include <array>
#include <string>

namespace ww {

class SqliteStoreFiles {
 public:
  enum class Kind { Absent, File, Link, Other };
  struct Entry {
    std::string path;
    Kind kind = Kind::Absent;
    std::string what;  // "a symbolic link", "a directory", ...
  };
  // In the order they are moved aside: what holds pages first, the save itself last, so that a
  // game killed between two renames leaves no log beside a file that is not its own.
  static constexpr std::array<const char*, 3> kCompanions = {"-wal", "-journal", "-shm"};

  explicit SqliteStoreFiles(const std::string& path);

  const Entry& main() const { return entries_[0]; }
  bool has(const char* companion) const;
  // The first of the files that is a link or not a regular file, or nullptr when there is none.
  const Entry* firstUnusable() const;
  // Removes the companions that are there now but were not when the files were surveyed (SQLite
  // makes an empty -wal and a -shm when it reads a file in write-ahead mode).
  void removeAddedSince() const;
  // Moves each companion found and then the file to `aside` (+ the same suffix), trying again
  // after an error that may pass (a disk error, a file busy for a moment). False with the reason
  // when one cannot be moved; the ones already moved are then put back.
  bool moveAside(const std::string& aside, std::string& error) const;
  // The same for the companions only: the save stays where it is.
  bool moveCompanionsAside(const std::string& aside, std::string& error) const;
  // The -wal holds pages of another size than the save's: it is another database's.
  bool logHasAnotherPageSize() const;

  // prefs.sqlite.corrupt-20261223-022136 for `path` and the label "corrupt", with -2, -3, ... when
  // that name or one of its companions' is taken.
  static std::string asideName(const std::string& path, const char* label);
  // A file's bytes (at most `limit`), read without following a link; "" when it cannot be read.
  static std::string bytesOf(const std::string& path, size_t limit = std::string::npos);
  // Replaces the bytes of an existing file (not through a link).
  static void putBytes(const std::string& path, const std::string& bytes);
  // The inode at the name (the name itself, not a link's target); 0 when there is nothing there.
  static ino_t inodeOf(const std::string& path);

 private:
  static Entry survey(const std::string& path);
  bool moveAside(const std::string& aside, bool withMain, std::string& error) const;
  bool moveAsideOnce(const std::string& aside, bool withMain, std::string& error, int& cause) const;

  std::array<Entry, 1 + kCompanions.size()> entries_;
};

}  // namespace ww
