/*
 * Records once, at construction, what the database file and its companions are, and later acts on
 * the disk by comparing with that record. The questions about kinds and the moves answer from the
 * record, so a companion that appears afterwards is not moved; removeAddedSince looks at the disk
 * again and deletes such newcomers. The object therefore has to be built before SQLite opens the
 * file. Both public moves end in moveAsideOnce, which undoes a half-done move, under a loop that
 * repeats it for passing errors. The static helpers keep no state and read the disk at each call.
 */
#include "backends/SqliteStoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/Clock.h"

namespace ww {

namespace {

// How often a rename that may pass is tried, and the pause before the next try, times the tries.
constexpr int kTries = 3;
constexpr std::chrono::milliseconds kPauseBeforeRetry{50};

// The page size a database file's header gives, or a log's header (its magic number checked);
// 0 when the bytes are no such header.
unsigned pageSizeOfDatabase(const std::string& header) {
  // The explicit length 16 takes the terminating NUL into the comparison, as it is part of the
  // header string.
  if (header.size() < 100 || header.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) return 0;
  // Big-endian: bytes 0x10 0x00 give 4096. 65536 does not fit in two bytes, so the format stores
  // it as 1.
  const unsigned size = static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
  return size == 1 ? 65536 : size;
}

unsigned pageSizeOfLog(const std::string& header) {
  if (header.size() < 32) return 0;
  const auto word = [&header](size_t at) {
    unsigned value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return value;
  };
  // The magic number's lowest bit only tells the byte order of the checksums, so it is masked off
  // and both variants pass. The page size is the big-endian word at offset 8.
  return (word(0) & ~1u) == 0x377f0682u ? word(8) : 0;
}

}  // namespace

SqliteStoreFiles::SqliteStoreFiles(const std::string& path) {
  entries_[0] = survey(path);
  // Entry 0 is the save and entry i + 1 belongs to kCompanions[i]; has() and the moves rely on
  // this offset.
  for (size_t i = 0; i < kCompanions.size(); ++i) entries_[i + 1] = survey(path + kCompanions[i]);
}

SqliteStoreFiles::Entry SqliteStoreFiles::survey(const std::string& path) {
  Entry entry;
  entry.path = path;
  struct stat info {};
  // lstat describes the name itself, so a link is reported as a link even when its target is
  // missing. When the call fails the entry stays Absent.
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
  // Starts at 1, so the save itself is never deleted. Only a regular file at a name recorded as
  // Absent goes; companions that were there before stay.
  for (size_t i = 1; i < entries_.size(); ++i)
    if (entries_[i].kind == Kind::Absent && survey(entries_[i].path).kind == Kind::File)
      ::unlink(entries_[i].path.c_str());
}

bool SqliteStoreFiles::moveAside(const std::string& aside, std::string& error) const {
  return moveAside(aside, true, error);
}

bool SqliteStoreFiles::moveCompanionsAside(const std::string& aside, std::string& error) const {
  return moveAside(aside, false, error);
}

bool SqliteStoreFiles::moveAside(const std::string& aside, bool withMain, std::string& error) const {
  for (int tries = 1;; ++tries) {
    int cause = 0;
    if (moveAsideOnce(aside, withMain, error, cause)) return true;
    // Only errors that may pass are retried. The pauses grow with the tries, 50 ms and then 100
    // ms, and the third failure returns without waiting.
    if (tries == kTries || (cause != EIO && cause != EBUSY && cause != EINTR && cause != EAGAIN)) return false;
    std::this_thread::sleep_for(kPauseBeforeRetry * tries);
  }
}

bool SqliteStoreFiles::moveAsideOnce(const std::string& aside, bool withMain, std::string& error, int& cause) const {
  // The companions in their order, then the save (entry 0).
  std::vector<size_t> order;
  for (size_t i = 1; i < entries_.size(); ++i) order.push_back(i);
  if (withMain) order.push_back(0);
  const auto target = [&](size_t i) { return i == 0 ? aside : aside + kCompanions[i - 1]; };
  for (size_t step = 0; step < order.size(); ++step) {
    const size_t i = order[step];
    if (entries_[i].kind == Kind::Absent) continue;
    if (std::rename(entries_[i].path.c_str(), target(i).c_str()) == 0) continue;
    // errno is saved at once, because the renames that put files back may overwrite it and the
    // caller decides on a retry by it.
    cause = errno;
    error = "cannot move " + entries_[i].path + ": " + std::strerror(cause);
    // Undoes the finished steps, latest first. If -shm fails at step 2, back takes 1 (-journal)
    // and then 0 (-wal). Testing before the decrement keeps the unsigned index from being used
    // below 0.
    for (size_t back = step; back-- > 0;)
      if (entries_[order[back]].kind != Kind::Absent)
        std::rename(target(order[back]).c_str(), entries_[order[back]].path.c_str());
    return false;
  }
  return true;
}

bool SqliteStoreFiles::logHasAnotherPageSize() const {
  const unsigned save = pageSizeOfDatabase(bytesOf(main().path, 100));
  // entries_[1] is the -wal, the first companion. 64 bytes cover its 32-byte header and show
  // whether anything follows.
  const std::string log = bytesOf(entries_[1].path, 64);
  const unsigned logged = pageSizeOfLog(log);
  // A log of no frame is never read.
  return save != 0 && logged != 0 && log.size() > 32 && logged != save;
}

std::string SqliteStoreFiles::asideName(const std::string& path, const char* label) {
  const DateTime::LocalFields f = SystemClock().now().localFields();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
  const std::string base = path + "." + label + "-" + stamp;
  // The companions' names are checked too, because rename silently replaces an existing target and
  // an earlier set-aside file would be lost.
  const auto taken = [](const std::string& name) {
    if (inodeOf(name)) return true;
    for (const char* companion : kCompanions)
      if (inodeOf(name + companion)) return true;
    return false;
  };
  std::string candidate = base;
  for (int n = 2; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

std::string SqliteStoreFiles::bytesOf(const std::string& path, size_t limit) {
  std::string bytes;
  // O_NOFOLLOW makes the open fail when the name is a link. An empty file and one that cannot be
  // opened both give "".
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t got; bytes.size() < limit && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  return bytes;
}

void SqliteStoreFiles::putBytes(const std::string& path, const std::string& bytes) {
  // Without O_CREAT a missing file is not created.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  // write may take fewer bytes than offered, so the loop goes on from where it stopped.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  ::close(fd);
}

ino_t SqliteStoreFiles::inodeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace ww
