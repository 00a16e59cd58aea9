#include "backends/SqliteStoreFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ww {

SqliteStoreFiles::SqliteStoreFiles(const std::string& path) {
  entries_[0] = survey(path);
  for (size_t i = 0; i < kCompanions.size(); ++i) entries_[i + 1] = survey(path + kCompanions[i]);
}

SqliteStoreFiles::Entry SqliteStoreFiles::survey(const std::string& path) {
  Entry entry;
  entry.path = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return entry;
  if (S_ISREG(info.st_mode)) {
    entry.kind = Kind::File;
  } else if (S_ISLNK(info.st_mode)) {
    entry.kind = Kind::Link;
    entry.what = "a symbolic link";
  } else {
    entry.kind = Kind::Other;
    entry.what = S_ISDIR(info.st_mode) ? "a directory" : "not a regular file";
  }
  return entry;
}

bool SqliteStoreFiles::has(const char* companion) const {
  for (size_t i = 0; i < kCompanions.size(); ++i)
    if (std::strcmp(kCompanions[i], companion) == 0) return entries_[i + 1].kind != Kind::Absent;
  return false;
}

const SqliteStoreFiles::Entry* SqliteStoreFiles::firstUnusable() const {
  for (const Entry& entry : entries_)
    if (entry.kind == Kind::Link || entry.kind == Kind::Other) return &entry;
  return nullptr;
}

void SqliteStoreFiles::removeAddedSince() const {
  for (size_t i = 1; i < entries_.size(); ++i)
    if (entries_[i].kind == Kind::Absent && survey(entries_[i].path).kind == Kind::File)
      ::unlink(entries_[i].path.c_str());
}

bool SqliteStoreFiles::moveAside(const std::string& aside, std::string& error, int& cause) const {
  return moveAside(aside, true, error, cause);
}

bool SqliteStoreFiles::moveCompanionsAside(const std::string& aside, std::string& error, int& cause) const {
  return moveAside(aside, false, error, cause);
}

bool SqliteStoreFiles::moveAside(const std::string& aside, bool withMain, std::string& error, int& cause) const {
  // The companions in their order, then the save (entry 0).
  std::vector<size_t> order;
  for (size_t i = 1; i < entries_.size(); ++i) order.push_back(i);
  if (withMain) order.push_back(0);
  const auto target = [&](size_t i) { return i == 0 ? aside : aside + kCompanions[i - 1]; };
  for (size_t step = 0; step < order.size(); ++step) {
    const size_t i = order[step];
    if (entries_[i].kind == Kind::Absent) continue;
    if (std::rename(entries_[i].path.c_str(), target(i).c_str()) == 0) continue;
    cause = errno;
    error = "cannot move " + entries_[i].path + ": " + std::strerror(cause);
    for (size_t back = step; back-- > 0;)
      if (entries_[order[back]].kind != Kind::Absent)
        std::rename(target(order[back]).c_str(), entries_[order[back]].path.c_str());
    return false;
  }
  return true;
}

}  // namespace ww
