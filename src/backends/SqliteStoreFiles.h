#pragma once
// The save file and the files SQLite keeps beside it (-wal, -shm, -journal), as they were found:
// what each one is, without following links, and moving them aside together.
//
//   SqliteStoreFiles files(dir + "/prefs.sqlite");
//   if (const SqliteStoreFiles::Entry* odd = files.firstUnusable()) ...   // a link or a directory
//   files.removeAddedSince();                      // what SQLite made while reading goes again
//   files.moveAside(aside, error);                 // all of them, as they are, the companions first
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
  // Moves each companion found and then the file to `aside` (+ the same suffix). False with the
  // reason (and its errno in `cause`) when one cannot be moved; the ones already moved are then
  // put back.
  bool moveAside(const std::string& aside, std::string& error, int& cause) const;
  // The same for the companions only: the save stays where it is.
  bool moveCompanionsAside(const std::string& aside, std::string& error, int& cause) const;

 private:
  static Entry survey(const std::string& path);
  bool moveAside(const std::string& aside, bool withMain, std::string& error, int& cause) const;

  std::array<Entry, 1 + kCompanions.size()> entries_;
};

}  // namespace ww
