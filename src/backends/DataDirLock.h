#pragma once
// Keeps a second Wordwheel off the same data directory.
//
//   DataDirLock lock;
//   std::string error;
//   if (!lock.acquire(dataDir, error)) { std::fprintf(stderr, "wordwheel: %s\n", error.c_str()); return 1; }
//   if (!lock.notice().empty()) log.warning(lock.notice());
//
// The lock is held on the directory itself, so deleting or replacing wordwheel.lock while a game
// runs lets no second one in. wordwheel.lock is locked too, for copies of the game that know only
// that; it is opened without following a link, and when it cannot be used the directory's lock
// alone serves (a read-only data directory can still be played).
#include <string>

namespace ww {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "wordwheel.lock";

  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Takes the locks, held until destruction. False with a one-line reason when another process (or
  // another lock here) holds them or they cannot be taken.
  bool acquire(const std::string& dir, std::string& error);
  bool held() const { return dirFd_ >= 0 || fileFd_ >= 0; }
  // A line worth telling the player after a successful acquire ("" when there is none).
  const std::string& notice() const { return notice_; }

 private:
  void release();

  int dirFd_ = -1;
  int fileFd_ = -1;
  std::string notice_;
};

}  // namespace ww
