#pragma once
// Keeps a second Wordwheel off the same data directory.
//
//   DataDirLock lock;
//   std::string error;
//   if (!lock.acquire(dataDir, error)) { std::fprintf(stderr, "wordwheel: %s\n", error.c_str()); return 1; }
#include <string>

namespace ww {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "wordwheel.lock";

  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Takes an exclusive lock on <dir>/wordwheel.lock, held until destruction. False with a
  // one-line reason when another process (or another lock here) holds it or it cannot be taken.
  bool acquire(const std::string& dir, std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace ww
