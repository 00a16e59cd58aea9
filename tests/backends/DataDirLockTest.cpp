#include "backends/DataDirLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/ScratchDir.h"

namespace ww {
namespace {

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
  DataDirLock again;
  EXPECT_TRUE(again.acquire(dir.path(), error)) << error;
}

TEST(DataDirLockTest, AnotherProcessHoldingTheLockIsRefusedAndItsDeathReleasesIt) {
  ScratchDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataDirLock lock;
    std::string error;
    const char held = lock.acquire(dir.path(), error) ? 'y' : 'n';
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
  EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}

}  // namespace
}  // namespace ww
