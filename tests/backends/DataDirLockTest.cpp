/*
 * Checks that one data directory can be held by one DataDirLock at a time, within a process and
 * between processes, and that the hold ends with its owner. Each test takes the lock on a scratch
 * directory, disturbs it in some way, and tries a second time. The later tests cover the lock file
 * itself: deleted, replaced, locked on its own, or a symbolic link.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backends/DataDirLock.h"
#include "backends/ScratchDir.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

TEST(DataDirLockTest, ASecondLockOnTheSameDirectoryIsRefusedUntilTheFirstIsReleased) {
  ScratchDir dir;
  std::string error;
  {
    DataDirLock first;
    ASSERT_TRUE(first.acquire(dir.path(), error)) << error;
    DataDirLock second;
    EXPECT_FALSE(second.acquire(dir.path(), error));
    EXPECT_EQ(error, "another Wordwheel is already running on data directory " + dir.path());
    EXPECT_FALSE(second.held());
  }
  // The first lock went out of scope above without an explicit release, so its destructor must
  // have let go.
  DataDirLock again;
  EXPECT_TRUE(again.acquire(dir.path(), error)) << error;
}

TEST(DataDirLockTest, AnotherProcessHoldingTheLockIsRefusedAndItsDeathReleasesIt) {
  ScratchDir dir;
  // The child writes one byte here once it has tried the lock. The parent's read blocks until
  // then, so the parent cannot get to the directory first.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataDirLock lock;
    std::string error;
    const char held = lock.acquire(dir.path(), error) ? 'y' : 'n';
    // The child leaves by _exit, which runs no destructors: its copy of the scratch directory must
    // not delete the one the parent still uses.
    if (write(ready[1], &held, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  std::string error;
  DataDirLock lock;
  EXPECT_FALSE(lock.acquire(dir.path(), error));
  EXPECT_NE(error.find("another Wordwheel is already running"), std::string::npos) << error;
  kill(child, SIGKILL);
  // The lock goes only when the kernel has closed the dead child's files. Waiting for its end
  // makes sure of that before the next try.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_TRUE(lock.acquire(dir.path(), error)) << error;
}

TEST(DataDirLockTest, AMissingDirectoryIsAnError) {
  ScratchDir dir;
  DataDirLock lock;
  std::string error;
  EXPECT_FALSE(lock.acquire(dir.file("missing"), error));
  EXPECT_EQ(error, "cannot open data directory " + dir.file("missing") + ": No such file or directory");
}

// The directory itself is locked: what happens to the lock file does not let a second game in.
TEST(DataDirLockTest, DeletingOrReplacingTheLockFileLetsNoSecondLockIn) {
  ScratchDir dir;
  std::string error;
  DataDirLock first;
  ASSERT_TRUE(first.acquire(dir.path(), error)) << error;
  const std::string file = dir.file(DataDirLock::kFileName);
  ASSERT_EQ(::unlink(file.c_str()), 0);
  DataDirLock second;
  EXPECT_FALSE(second.acquire(dir.path(), error));
  EXPECT_EQ(error, "another Wordwheel is already running on data directory " + dir.path());
  // This is a new file under the old name. A lock held on the deleted one would not cover it, so a
  // refusal here must come from the directory.
  std::ofstream(file) << "";
  EXPECT_FALSE(second.acquire(dir.path(), error));
  EXPECT_FALSE(second.held());
}

// An older copy of the game locks only the file.
TEST(DataDirLockTest, ALockOnTheFileAloneIsRespected) {
  ScratchDir dir;
  const int fd = ::open(dir.file(DataDirLock::kFileName).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  DataDirLock lock;
  std::string error;
  EXPECT_FALSE(lock.acquire(dir.path(), error));
  EXPECT_EQ(error, "another Wordwheel is already running on data directory " + dir.path());
  ::close(fd);
  // Closing the descriptor dropped the flock. The same object can try again after a refusal.
  EXPECT_TRUE(lock.acquire(dir.path(), error)) << error;
}

TEST(DataDirLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  ScratchDir dir;
  const std::string elsewhere = dir.file("elsewhere"), data = dir.file("data");
  fs::create_directories(elsewhere);
  fs::create_directories(data);
  const std::string target = elsewhere + "/taken.lock";
  // The link points to a file that does not exist yet. Opening it with O_CREAT and following it
  // would make that file, which is how the check below can tell.
  fs::create_symlink(target, data + "/" + DataDirLock::kFileName);
  DataDirLock lock;
  std::string error;
  ASSERT_TRUE(lock.acquire(data, error)) << error;
  EXPECT_EQ(lock.notice(), "the lock file " + data + "/wordwheel.lock is a symbolic link, left as it is; the data " +
                               "directory itself is locked");
  EXPECT_FALSE(fs::exists(target)) << "nothing is made outside the data directory";
  EXPECT_TRUE(fs::is_symlink(data + "/" + DataDirLock::kFileName));
  // With the link left alone, no lock file is locked, and the second is still refused.
  DataDirLock second;
  EXPECT_FALSE(second.acquire(data, error));
}

}  // namespace
}  // namespace ww
