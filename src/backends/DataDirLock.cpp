/*
 * Takes two exclusive locks without waiting, first on the data directory and then on a lock file
 * inside it. Either descriptor being open counts as held, and closing both gives the locks up. A
 * lock held elsewhere on either one refuses the directory, but a lock file that cannot be opened
 * or is of the wrong kind is tolerated once the directory itself is locked.
 */
#include "backends/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Printable.h"

namespace ww {

namespace {

std::string running(const std::string& dir) {
  return "another Wordwheel is already running on data directory " + printable(dir);
}

}  // namespace

DataDirLock::~DataDirLock() { release(); }

void DataDirLock::release() {
  if (fileFd_ >= 0) ::close(fileFd_);
  if (dirFd_ >= 0) ::close(dirFd_);
  fileFd_ = dirFd_ = -1;
}

bool DataDirLock::acquire(const std::string& dir, std::string& error) {
  if (held()) return true;
  notice_.clear();
  const std::string shownDir = printable(dir);
  dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    error = "cannot open data directory " + shownDir + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(dirFd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int cause = errno;
    ::close(dirFd_);
    dirFd_ = -1;
    if (cause == EWOULDBLOCK) {
      error = running(dir);
      return false;
    }
    // A file system that cannot lock a directory (some network ones) still has the lock file.
  }

  const std::string path = dir + "/" + kFileName;
  // O_NONBLOCK keeps the open from hanging on a FIFO in the file's place, and O_NOFOLLOW turns a
  // symbolic link into ELOOP.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat info {};
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    // Set by hand after the close, so that the message below reads "not a regular file".
    errno = EINVAL;
  } else if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    // Drops the directory's lock too; otherwise held() would make the next acquire succeed.
    release();
    error =
        cause == EWOULDBLOCK ? running(dir) : "cannot lock data directory " + shownDir + ": " + std::strerror(cause);
    return false;
  } else if (fd >= 0) {
    fileFd_ = fd;
    return true;
  }
  const int cause = errno;
  const std::string problem = cause == ELOOP    ? " is a symbolic link, left as it is"
                              : cause == EINVAL ? " is not a regular file, left as it is"
                                                : std::string(" cannot be opened: ") + std::strerror(cause);
  if (dirFd_ < 0) {
    error = "the lock file " + printable(path) + problem;
    return false;
  }
  if (cause == ELOOP || cause == EINVAL)
    notice_ = "the lock file " + printable(path) + problem + "; the data directory itself is locked";
  return true;
}

}  // namespace ww
