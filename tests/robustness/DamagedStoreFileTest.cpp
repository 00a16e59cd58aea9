// A damaged preferences file never stops the game: the real binary starts on a data directory
// whose prefs.sqlite is garbage, cut short, a directory, unreadable or planted, says what
// happened in one line and plays. A damaged file is kept aside exactly as it was (with its -wal and -shm) and the
// game saves again from then on; what is not damage (a directory, a link, a file it may not read,
// another program's database) is left exactly as it is, and the game plays without saving.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string randomBytes(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// A sound store with enough in it to span many pages.
void writeSoundStore(const std::string& dataDir) {
  Log log(false);
  SqliteStore store(dataDir, log);
  store.setInt("Coins", 1234);
  store.setInt("unlock", 17);
  for (int i = 0; i < 300; ++i) store.setString("robust.filler" + std::to_string(i), std::string(200, 'a' + i % 26));
  store.commit();
}

void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  SqliteHandle handle(db);
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << sql << ": " << message;
  sqlite3_free(message);
}

// A sound store whose latest commit is still in its write-ahead log, with the -shm beside it.
void leaveALogBeside(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  SqliteHandle handle(db);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* message = nullptr;
  if (sqlite3_exec(db, "UPDATE prefs SET value = 4321 WHERE key = 'Coins'", nullptr, nullptr, &message) != SQLITE_OK)
    ADD_FAILURE() << message;
  sqlite3_free(message);
}

void overwritePage(const std::string& file, size_t page, uint32_t seed) {
  std::string bytes = readFile(file);
  const std::string garbage = randomBytes(4096, seed);
  std::copy(garbage.begin(), garbage.end(), bytes.begin() + static_cast<long>(page * 4096));
  writeFile(file, bytes);
}

// What a start does with the file.
enum class Outcome {
  MovedAside,  // damaged: kept aside as it was, a fresh save from then on
  LeftAlone,   // not damage: left exactly as it is, the game plays without saving, every start says so
  Copes,       // SQLite reads it as it is: not a word about it
};

struct Damage {
  const char* name;
  std::function<void(const std::string& dataDir, const std::string& file)> apply;
  Outcome outcome;
  bool needsUnprivilegedUser = false;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const std::vector<Damage>& damages() {
  static const std::vector<Damage> kDamages = {
      {"garbage", [](auto&, auto& file) { writeFile(file, randomBytes(65536, 1)); }, Outcome::MovedAside},
      {"garbage after the SQLite header",
       [](auto&, auto& file) { writeFile(file, std::string("SQLite format 3\0", 16) + randomBytes(8192, 2)); },
       Outcome::MovedAside},
      {"a sound file cut to half its size",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         fs::resize_file(file, fs::file_size(file) / 2);
       },
       Outcome::MovedAside},
      {"a sound file cut inside its header",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         fs::resize_file(file, 60);
       },
       Outcome::MovedAside},
      {"a sound file with a page of zeros",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         std::string bytes = readFile(file);
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
         writeFile(file, bytes);
       },
       Outcome::MovedAside},
      {"a damaged file with a sound write-ahead log beside it",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         leaveALogBeside(file);
         overwritePage(file, 12, 4);
       },
       Outcome::MovedAside},
      {"a directory",
       [](auto&, auto& file) {
         fs::create_directory(file);
         writeFile(file + "/inside", "kept");
       },
       Outcome::LeftAlone},
      {"a file no one may read",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         ::chmod(file.c_str(), 0);
       },
       Outcome::LeftAlone, true},
      {"a symbolic link to itself", [](auto&, auto& file) { fs::create_symlink(file, file); }, Outcome::LeftAlone},
      {"a garbage write-ahead log beside a sound file",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         writeFile(file + "-wal", randomBytes(40000, 3));
       },
       Outcome::Copes},
      {"another program's prefs table",
       [](auto&, auto& file) {
         runSql(file, "CREATE TABLE prefs(name TEXT, setting INTEGER); INSERT INTO prefs VALUES('a', 1);");
       },
       Outcome::LeftAlone},
      {"another program's tables",
       [](auto&, auto& file) {
         runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
       },
       Outcome::LeftAlone},
      // Planted: each would swallow or change what the game writes, with nothing said.
      {"a trigger that swallows every write",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES('Coins', 0, 500);"
                "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END;");
       },
       Outcome::LeftAlone},
      {"a value column of type TEXT",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT);"
                "INSERT INTO prefs VALUES('Coins', 0, 500);");
       },
       Outcome::LeftAlone},
      {"a key made of the key and the type",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY(key, type));"
                "INSERT INTO prefs VALUES('Coins', 0, 500);");
       },
       Outcome::LeftAlone},
      {"a unique index on the values",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES('Coins', 0, 500); CREATE UNIQUE INDEX one ON prefs(type);");
       },
       Outcome::LeftAlone},
      {"a view beside the table",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES('Coins', 0, 500); CREATE VIEW coins AS SELECT value FROM prefs;");
       },
       Outcome::LeftAlone},
      {"values of the wrong types",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES('Coins', 0, 'lots'), ('unlock', 0, 1099511627776), ('level', 0, -1e300),"
                "('textbgsdf', 1, x'00ff'), ('LastRewardTime', 2, 42), ('thePrefs', 9, 3), ('giftcnt', 'int', 4);");
       },
       Outcome::Copes},
      {"an empty file", [](auto&, auto& file) { writeFile(file, ""); }, Outcome::Copes},
  };
  return kDamages;
}

using Finished = ChildProcess::Finished;

class DamagedStoreFile : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    if (GetParam().needsUnprivilegedUser && ::geteuid() == 0) runAs_ = kNobody;
    dataDir_ = scratch_.file("data");
    fs::create_directories(dataDir_);
    if (runAs_) {
      // The scratch directory is the test's own (0700); the unprivileged game must reach into it.
      ::chmod(scratch_.path().c_str(), 0711);
      ASSERT_EQ(::chown(dataDir_.c_str(), *runAs_, *runAs_), 0);
      // The build directory may sit where that user cannot reach (a home directory); a copy of
      // the game in the scratch directory can always be run.
      binary_ = scratch_.file("wordwheel");
      fs::copy_file(test::programPath(), binary_);
      fs::permissions(binary_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    file_ = dataDir_ + "/" + SqliteStore::kFileName;
  }

  Finished play(const std::string& script) {
    const std::string path = scratch_.file("play.wws"), err = scratch_.file("stderr.txt");
    writeFile(path, script);
    ::chmod(path.c_str(), 0644);
    return ChildProcess::runToEnd({binary_, "--headless", "--script", path, "--data-dir", dataDir_},
                                  {"/dev/null", "", err, runAs_, {}});
  }

  std::vector<std::string> linesAboutTheFile(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
      if (line.find(SqliteStore::kFileName) != std::string::npos) lines.push_back(line);
    return lines;
  }

  std::vector<fs::path> setAside() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dataDir_))
      if (entry.path().filename().string().starts_with(std::string(SqliteStore::kFileName) + ".corrupt-") &&
          !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
        found.push_back(entry.path());
    return found;
  }

  ScratchDir scratch_;
  std::string dataDir_, file_;
  std::optional<uid_t> runAs_;
  std::string binary_ = test::programPath();
};

const char* const kPlayAndSave =
    "expect scene levelSelection\n"
    "tap play\n"
    "wait 0.5\n"
    "expect scene GamePlay\n"
    "scene levelSelection\n"
    "tap levelselection\n"
    "expect active PackPanel yes\n"
    "set-pref int robust.after 1\n"
    "frames 1\n";

// A file's bytes in short: its size and a hash, so a failure prints a line, not the file.
std::string fingerprint(const std::string& bytes) {
  return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
}

// Each of the files SQLite keeps (the save, its -wal and -shm) by its bytes, or the target of a
// link, or what a directory holds: what "as it was" is compared by.
std::map<std::string, std::string> storeFilesAsFound(const std::string& file) {
  std::map<std::string, std::string> found;
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    const fs::path path = file + suffix;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_symlink(status))
      found[suffix] = "link to " + fs::read_symlink(path).string();
    else if (fs::is_regular_file(status))
      found[suffix] = fingerprint(readFile(path));
    else if (fs::is_directory(status))
      found[suffix] = "directory holding " + readFile(path.string() + "/inside");
  }
  return found;
}

TEST_P(DamagedStoreFile, TheGameSaysSoInOneLineKeepsTheFileAsItWasAndPlays) {
  const Damage& damage = GetParam();
  damage.apply(dataDir_, file_);
  if (runAs_) {
    for (const auto& entry : fs::directory_iterator(dataDir_)) ::lchown(entry.path().c_str(), *runAs_, *runAs_);
  }
  const std::map<std::string, std::string> before = storeFilesAsFound(file_);

  // A game that could not save what it played ends with status 3; one that saves, with 0.
  const bool saves = damage.outcome != Outcome::LeftAlone;
  const int status = saves ? 0 : 3;
  const Finished first = play(kPlayAndSave);
  EXPECT_EQ(first.status, status) << first.out << first.err;
  const std::vector<std::string> lines = linesAboutTheFile(first.err);
  ASSERT_EQ(lines.size(), damage.outcome == Outcome::Copes ? 0u : 1u) << first.err;
  const std::vector<fs::path> aside = setAside();
  if (damage.outcome == Outcome::MovedAside) {
    ASSERT_EQ(aside.size(), 1u) << first.err;
    EXPECT_NE(lines.front().find("moved it to " + aside.front().string() + " as it was"), std::string::npos)
        << lines.front();
    EXPECT_EQ(storeFilesAsFound(aside.front().string()), before) << "the bad file must be kept as it was";
  } else {
    EXPECT_TRUE(aside.empty());
  }
  if (damage.outcome == Outcome::LeftAlone) {
    EXPECT_NE(lines.front().find("it is left as it is"), std::string::npos) << lines.front();
    EXPECT_EQ(storeFilesAsFound(file_), before) << "what is not damage must be left as it is";
  }

  // From now on the game saves again, and says nothing more about the file; or, when it was left
  // alone, it is still there as it was and the game says so again.
  const Finished second = play(saves ? "expect pref robust.after 1\n" : "expect pref robust.after absent\n");
  EXPECT_EQ(second.status, status) << second.out << second.err;
  EXPECT_EQ(linesAboutTheFile(second.err).size(), saves ? 0u : 1u) << second.err;
  if (!saves) {
    EXPECT_EQ(storeFilesAsFound(file_), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedStoreFile, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace ww::test
