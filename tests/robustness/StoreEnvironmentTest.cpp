// The save survives its environment: the real binary on a sound save with progress in it, in the
// situations that used to move a sound file aside and start the player at level 1 (a full disk, a
// read-only file or folder, a path too long for SQLite, links, too few file descriptors), and with
// the lock file deleted while a game runs. For each: the save's bytes before and after, what the
// game printed, its exit status, and that the progress read back is the stored one.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "backends/DataDirLock.h"
#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "robustness/Sanitizers.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// The progress in the save before each run, and a script that finds it on the menus and then
// plays on, writing a key of its own.
const std::map<std::string, int> kProgress = {{"unlock", 37}, {"Coins", 1234}, {"level", 36}, {"OneTime", 1}};
const char* const kFindsTheProgress =
    "expect pref unlock 37\n"
    "expect pref Coins 1234\n"
    "expect text CoinsText \"1234\"\n"
    "tap play\n"
    "wait 0.5\n"
    "expect text LevelNumber \"37\"\n"
    "scene levelSelection\n"
    "set-pref int robust.during 1\n"
    "frames 40\n";
// For a save the game cannot read at all: it plays from a fresh start.
const char* const kPlaysFresh =
    "expect pref unlock 1\n"
    "expect text CoinsText \"60\"\n"
    "set-pref int robust.during 1\n"
    "frames 40\n";

void writeProgress(const std::string& dataDir) {
  Log log(false);
  SqliteStore store(dataDir, log);
  for (const auto& [key, value] : kProgress) store.setInt(key, value);
  store.commit();
}

// The save and the files beside it, by their bytes, or the target of a link.
std::map<std::string, std::string> saveAsFound(const std::string& dataDir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(SqliteStore::kFileName)) continue;
    if (entry.is_symlink())
      found[name] = "a link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      found[name] = std::to_string(std::hash<std::string>()(readFile(entry.path()))) + ", " +
                    std::to_string(entry.file_size()) + " bytes";
    else
      found[name] = "something else";
  }
  return found;
}

// What the store holds, read as the game reads it (by root, from wherever the file is).
std::map<std::string, int> storedProgress(const std::string& dataDir) {
  Log log(false);
  SqliteStore store(dataDir, log);
  std::map<std::string, int> progress;
  for (const auto& [key, value] : kProgress) progress[key] = store.getInt(key);
  return progress;
}

using Finished = ChildProcess::Finished;

std::vector<std::string> linesAboutTheSave(const Finished& run) {
  std::vector<std::string> lines;
  std::istringstream in(run.err);
  for (std::string line; std::getline(in, line);)
    if (line.find(SqliteStore::kFileName) != std::string::npos) lines.push_back(line);
  return lines;
}

class StoreEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scratch directory is the test's own (0700); an unprivileged game must reach into it, and
    // the build directory may sit where it cannot: it runs a copy.
    ::chmod(scratch_.path().c_str(), 0711);
    fs::copy_file(test::programPath(), binary_);
    fs::permissions(binary_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }

  std::string newDataDir(const std::string& name) {
    const std::string dir = scratch_.file(name);
    fs::create_directories(dir);
    return dir;
  }

  std::string script(const std::string& text) {
    const std::string path = scratch_.file("play" + std::to_string(++scripts_) + ".wws");
    writeFile(path, text);
    ::chmod(path.c_str(), 0644);
    return path;
  }

  // Runs a script on the data directory; `shell` wraps the game in sh -c (for ulimit).
  Finished play(const std::string& text, const std::string& dataDir, std::optional<uid_t> runAs = std::nullopt,
                const std::string& shell = "") {
    std::vector<std::string> argv = {binary_, "--headless", "--script", script(text), "--data-dir", dataDir};
    if (!shell.empty()) {
      std::string command = shell + " exec";
      for (const std::string& arg : argv) command += " '" + arg + "'";
      argv = {"/bin/sh", "-c", command};
    }
    ChildProcess::Options options;
    options.errPath = scratch_.file("stderr.txt");
    options.runAs = runAs;
    return ChildProcess::runToEnd(argv, options);
  }

  // The unprivileged player: nobody when the test runs as root, else the test's own user (whose
  // own mode bits bind it).
  std::optional<uid_t> player() const { return ::geteuid() == 0 ? std::optional<uid_t>(kNobody) : std::nullopt; }
  void giveToPlayer(const std::string& path) {
    if (::geteuid() == 0) {
      EXPECT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0) << path;
    }
  }

  static std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string elsewhere(const std::string& name) {
    fs::create_directories(scratch_.file("elsewhere"));
    return scratch_.file("elsewhere/" + name);
  }

  std::string saveWithProgress(const std::string& name) {
    const std::string dir = newDataDir(name);
    writeProgress(dir);
    return dir;
  }

  // The game plays on: the script's expectations hold, and as its progress could not be saved it
  // ends with status 3; the lines about the save (the first holds `says`), and the save exactly as
  // it was.
  Finished expectPlaysOn(const std::string& dataDir, const char* text, size_t lines, const std::string& says,
                         std::optional<uid_t> runAs = std::nullopt, const std::string& shell = "") {
    const std::map<std::string, std::string> before = saveAsFound(dataDir);
    const Finished run = play(text, dataDir, runAs, shell);
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    EXPECT_NE(run.out.find("passed, 0 failed"), std::string::npos) << run.out;
    const std::vector<std::string> about = linesAboutTheSave(run);
    EXPECT_EQ(about.size(), lines) << run.err;
    if (!about.empty()) {
      EXPECT_NE(about.front().find(says), std::string::npos) << about.front();
    }
    if (about.size() == 2) {
      EXPECT_NE(about[1].find("the last progress could not be saved"), std::string::npos) << about[1];
    }
    EXPECT_EQ(saveAsFound(dataDir), before) << "the save must be left as it was";
    return run;
  }

  ScratchDir scratch_;
  std::string binary_ = scratch_.file("wordwheel");
  int scripts_ = 0;
};

TEST_F(StoreEnvironment, ASaveThePlayerMayReadButNotWriteIsShownAndLeftAsItIs) {
  const std::string dir = saveWithProgress("data");
  const std::string file = dir + "/" + SqliteStore::kFileName;
  giveToPlayer(dir);
  ::chmod(file.c_str(), 0444);  // root's, or the player's own without write permission
  expectPlaysOn(dir, kFindsTheProgress, 2,
                "cannot save progress to " + file + ": permission denied (opening it for writing: Permission " +
                    "denied); new progress is kept in memory and saved as soon as the file can be written",
                player());
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(storedProgress(dir), kProgress);
}

TEST_F(StoreEnvironment, ADataDirectoryThePlayerMayNotWriteIsPlayedWithItsProgress) {
  const std::string dir = saveWithProgress("data");
  ::chmod((dir + "/" + SqliteStore::kFileName).c_str(), 0644);
  fs::remove(dir + "/" + DataDirLock::kFileName);
  ::chmod(dir.c_str(), 0555);
  expectPlaysOn(dir, kFindsTheProgress, 2, "cannot save progress to " + dir + "/prefs.sqlite: permission denied",
                player());
  EXPECT_FALSE(fs::exists(dir + "/" + DataDirLock::kFileName));
  ::chmod(dir.c_str(), 0700);
  EXPECT_EQ(storedProgress(dir), kProgress);
}

// Damage that cannot be moved aside is left where it is, as it is.
TEST_F(StoreEnvironment, ADamagedSaveInAFolderThePlayerMayNotWriteIsLeftAsItIs) {
  const std::string dir = newDataDir("data");
  writeFile(dir + "/" + SqliteStore::kFileName, "SQLite format 3" + std::string(4000, '!'));
  ::chmod((dir + "/" + SqliteStore::kFileName).c_str(), 0644);
  ::chmod(dir.c_str(), 0555);
  expectPlaysOn(dir, kPlaysFresh, 1,
                dir +
                    "/prefs.sqlite is damaged (PRAGMA integrity_check: file is not a database) and cannot be moved "
                    "aside (cannot move " +
                    dir + "/prefs.sqlite: Permission denied): it is left as it is",
                player());
  ::chmod(dir.c_str(), 0700);
}

TEST_F(StoreEnvironment, TooFewFileDescriptorsToWriteLeaveTheSaveAsItIs) {
  if (kSanitizedBuild) GTEST_SKIP() << "the sanitizers' runtime opens descriptors of its own to check memory";
  const std::string dir = saveWithProgress("data");
  expectPlaysOn(dir, kFindsTheProgress, 2, "cannot save progress to " + dir + "/prefs.sqlite: too many files are open",
                std::nullopt, "ulimit -n 6 &&");
  EXPECT_EQ(storedProgress(dir), kProgress);
}

TEST_F(StoreEnvironment, ADataDirectoryPathTooLongForSqliteSetsNothingAside) {
  std::string dir = scratch_.file("long");
  while (dir.size() < 560) dir += "/" + std::string(60, 'd');
  fs::create_directories(dir);
  writeFile(dir + "/" + SqliteStore::kFileName, readFile(saveWithProgress("short") + "/" + SqliteStore::kFileName));
  for (int start = 0; start < 2; ++start)
    expectPlaysOn(dir, kPlaysFresh, 1, "the data directory's path is too long for SQLite");
  fs::rename(dir, scratch_.file("back"));
  EXPECT_EQ(storedProgress(scratch_.file("back")), kProgress);
}

TEST_F(StoreEnvironment, ALinkInPlaceOfAStoreFileIsNeitherFollowedNorTouched) {
  const struct {
    const char* name;
    const char* link;  // which store file is the link
    bool targetExists;
  } cases[] = {
      {"prefs.sqlite-wal made a link by a synced folder", "prefs.sqlite-wal", true},
      {"prefs.sqlite a link to an empty file elsewhere", "prefs.sqlite", true},
      {"prefs.sqlite a dangling link", "prefs.sqlite", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = saveWithProgress(std::string("data-") + c.link + (c.targetExists ? "" : "-dangling"));
    const std::string target = elsewhere(std::string(c.link) + (c.targetExists ? "" : "-dangling"));
    if (c.targetExists) writeFile(target, "");
    fs::remove(dir + "/" + c.link);
    fs::create_symlink(target, dir + "/" + c.link);
    const std::vector<std::string> elsewhereBefore = listing(scratch_.file("elsewhere"));
    expectPlaysOn(dir, kPlaysFresh, 1,
                  dir + "/" + c.link + " is a symbolic link, and Wordwheel follows no links in its data directory: " +
                      "it is left as it is, and this game plays from a fresh start without saving");
    EXPECT_EQ(c.targetExists, fs::exists(target));
    if (c.targetExists) {
      EXPECT_EQ(readFile(target), "");
    }
    EXPECT_EQ(listing(scratch_.file("elsewhere")), elsewhereBefore) << "nothing is made outside the data directory";
    if (std::string(c.link) == "prefs.sqlite-wal") {
      fs::remove(dir + "/" + c.link);
      EXPECT_EQ(storedProgress(dir), kProgress);
    }
  }
}

// A small file system of its own, to fill up (root only).
class SmallFileSystem {
 public:
  // Mounts it at `dir` with a save with progress at `dataDir` inside; "" when done, else why not.
  std::string mountWithSave(const std::string& dir, const std::string& dataDir) {
    const std::string instead = "; SqliteStoreOnAFailingDisk covers a full disk through the store's write seam";
    if (::geteuid() != 0) return "mounting a tmpfs to fill needs root" + instead;
    fs::create_directories(dir);
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=4m,mode=0700") != 0)
      return std::string("cannot mount a tmpfs to fill (") + std::strerror(errno) + ")" + instead;
    dir_ = dir;
    fs::create_directories(dataDir);
    writeProgress(dataDir);
    return "";
  }
  ~SmallFileSystem() {
    if (!dir_.empty()) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  // Writes a filler file until the disk is full.
  void fill() {
    const std::string filler = dir_ + "/filler";
    FILE* out = std::fopen(filler.c_str(), "ab");
    if (!out) return;
    static const std::string chunk(4096, 'f');
    while (std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() && std::fflush(out) == 0) {
    }
    for (int byte = 0; byte < 4096 && std::fputc('f', out) != EOF && std::fflush(out) == 0; ++byte) {
    }
    std::fclose(out);
  }
  void freeSpace() { fs::remove(dir_ + "/filler"); }

 private:
  std::string dir_;
};

TEST_F(StoreEnvironment, AFullDiskAtTheStartShowsTheProgressAndKeepsIt) {
  SmallFileSystem disk;
  const std::string dir = scratch_.file("disk/data");
  if (const std::string why = disk.mountWithSave(scratch_.file("disk"), dir); !why.empty()) GTEST_SKIP() << why;
  disk.fill();
  expectPlaysOn(dir, kFindsTheProgress, 2, "cannot save progress to " + dir + "/prefs.sqlite: the disk is full (");
  // Once space is freed the progress is all there and the game saves again.
  disk.freeSpace();
  const Finished again = play(
      "expect pref unlock 37\nexpect pref robust.during absent\nset-pref int robust.after 1\n"
      "frames 2\n",
      dir);
  EXPECT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_TRUE(linesAboutTheSave(again).empty()) << again.err;
  EXPECT_EQ(storedProgress(dir), kProgress);
  Log log(false);
  EXPECT_EQ(SqliteStore(dir, log).getInt("robust.after"), 1);
}

// The game is held still at two moments of its script: its standard output is a pipe the test
// stops reading, and the script prints more than a pipe holds right after a marker line.
const std::string kPad(400000, 'p');
std::string heldAt(int mark) { return "set-pref string robust.mark " + std::to_string(mark) + "\ndump prefs\n"; }

TEST_F(StoreEnvironment, AFullDiskMidPlayLosesNothingAndSaysWhenSavingWorksAgain) {
  SmallFileSystem disk;
  const std::string dir = scratch_.file("disk/data");
  if (const std::string why = disk.mountWithSave(scratch_.file("disk"), dir); !why.empty()) GTEST_SKIP() << why;
  const std::string text = "set-pref int robust.before 1\nset-pref string robust.pad \"" + kPad + "\"\nframes 2\n" +
                           heldAt(1) +  // the disk fills up here
                           "set-pref int robust.during 2\ntap play\nwait 1\nscene levelSelection\nframes 60\n" +
                           heldAt(2) +  // space is freed here
                           "frames 60\nexpect pref robust.during 2\n";
  ChildProcess::Options options;
  options.errPath = scratch_.file("stderr.txt");
  ChildProcess child({binary_, "--headless", "--script", script(text), "--data-dir", dir}, options);
  std::string out;
  const auto collect = [&out](const std::string& line) {
    if (!line.starts_with("robust.pad")) out += line + "\n";
  };
  const auto marked = [&out](int mark) {
    return
        [&out, mark] { return out.find("robust.mark\tstring\t" + std::to_string(mark) + "\n") != std::string::npos; };
  };
  ASSERT_TRUE(child.readUntil(marked(1), std::chrono::seconds(60), collect)) << out;
  disk.fill();
  ASSERT_TRUE(child.readUntil(marked(2), std::chrono::seconds(60), collect)) << out;
  disk.freeSpace();
  child.readToEnd(collect);
  const int status = child.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << out;
  EXPECT_NE(out.find("1 passed, 0 failed"), std::string::npos) << out;
  // One line when the disk filled up, one when saving worked again.
  std::vector<std::string> lines;
  std::istringstream err(readFile(options.errPath));
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u) << readFile(options.errPath);
  EXPECT_TRUE(lines[0].starts_with("error: cannot save progress to " + dir + "/prefs.sqlite: the disk is full ("))
      << lines[0];
  EXPECT_TRUE(lines[0].ends_with("; new progress is kept in memory and saved as soon as space is freed")) << lines[0];
  EXPECT_EQ(lines[1], "info: saving works again: progress is saved to " + dir + "/prefs.sqlite");
  Log log(false);
  SqliteStore store(dir, log);
  EXPECT_EQ(store.getInt("robust.before"), 1);
  EXPECT_EQ(store.getInt("robust.during"), 2);
  EXPECT_EQ(store.getString("robust.mark"), "2");
  EXPECT_EQ(store.getInt("unlock"), 37);
}

TEST_F(StoreEnvironment, DeletingTheLockFileWhileAGameRunsLetsNoSecondOneIn) {
  const std::string dir = saveWithProgress("data");
  const std::string text = "set-pref string robust.pad \"" + kPad + "\"\n" + heldAt(1) + "frames 2\n";
  ChildProcess::Options options;
  options.errPath = scratch_.file("first-stderr.txt");
  ChildProcess first({binary_, "--headless", "--script", script(text), "--data-dir", dir}, options);
  std::string out;
  ASSERT_TRUE(first.readUntil([&out] { return out.find("robust.mark\tstring\t1") != std::string::npos; },
                              std::chrono::seconds(60),
                              [&out](const std::string& line) { out += line.substr(0, 40) + "\n"; }));
  ASSERT_TRUE(fs::remove(dir + "/" + DataDirLock::kFileName));
  const Finished second = play(kFindsTheProgress, dir);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "wordwheel: another Wordwheel is already running on data directory " + dir + "\n");
  EXPECT_EQ(second.out, "");
  first.readToEnd([](const std::string&) {});
  const int status = first.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(storedProgress(dir), kProgress);
}

}  // namespace
}  // namespace ww::test
