#pragma once
// The save file and the files SQLite keeps beside it (-wal, -shm, -journal), as they were found:
// what each one is, without following links, and moving them aside together.
//
//   SqliteStoreFiles files(dir + "/prefs.sqlite");
//   if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) ...   // a link or a directory
//   files.removeAddedSince();                      // what SQLite made while reading goes again
//   files.moveAside(aside, error);                 // all of them, as they are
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
  static constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

  explicit SqliteStoreFiles(const std::string& path);

  const Entry& main() const { return entries_[0]; }
  bool has(const char* companion) const;
  // The first of the files that is a link or not a regular file, or nullptr when there is none.
  const Entry* firstUnusable() const;
  // Removes the companions that are there now but were not when the files were surveyed (SQLite
  // makes an empty -wal and a -shm when it reads a file in write-ahead mode).
  void removeAddedSince() const;
  // Moves the file and each companion found to `aside` (+ the same suffix). False with the reason
  // when one cannot be moved; the ones already moved are then put back.
  bool moveAside(const std::string& aside, std::string& error) const;

 private:
  static Entry survey(const std::string& path);

  std::array<Entry, 1 + kCompanions.size()> entries_;
};

}  // namespace ww
