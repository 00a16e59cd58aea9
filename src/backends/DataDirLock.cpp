#include "backends/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ww {

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataDirLock::acquire(const std::string& dir, std::string& error) {
  if (fd_ >= 0) return true;
  const std::string path = dir + "/" + kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK)
      error = "another Wordwheel is already running on data directory " + dir;
    else
      error = "cannot lock data directory " + dir + ": " + std::strerror(cause);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace ww
