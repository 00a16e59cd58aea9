// A damaged preferences file never stops the game: the real binary starts on a data directory
// whose prefs.sqlite is garbage, cut short, a directory or unreadable, says what happened in one
// line, keeps the bad file aside when it can, plays, and saves again from then on.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>

#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "robustness/ChildProcess.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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

// Opening a database in write-ahead mode marks so its header (the mode bytes 18-19, the change
// counter 24-27 and the version it is valid for 92-95); its content stays.
bool sameContent(std::string kept, std::string original) {
  for (std::string* bytes : {&kept, &original}) {
    if (bytes->size() < 100 || !bytes->starts_with(std::string("SQLite format 3\0", 16))) continue;
    for (const auto& [from, to] : {std::pair{18, 20}, {24, 28}, {92, 96}})
      std::fill(bytes->begin() + from, bytes->begin() + to, '\0');
  }
  return kept == original;
}

struct Damage {
  const char* name;
  std::function<void(const std::string& dataDir, const std::string& file)> apply;
  // What the first start must say about the file: 1 line, or 0 when SQLite itself copes.
  int linesAboutIt;
  bool movedAside;
  bool needsUnprivilegedUser = false;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const std::vector<Damage>& damages() {
  static const std::vector<Damage> kDamages = {
      {"garbage", [](auto&, auto& file) { writeFile(file, randomBytes(65536, 1)); }, 1, true},
      {"garbage after the SQLite header",
       [](auto&, auto& file) { writeFile(file, std::string("SQLite format 3\0", 16) + randomBytes(8192, 2)); }, 1,
       true},
      {"a sound file cut to half its size",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         fs::resize_file(file, fs::file_size(file) / 2);
       },
       1, true},
      {"a sound file cut inside its header",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         fs::resize_file(file, 60);
       },
       1, true},
      {"a sound file with a page of zeros",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         std::string bytes = readFile(file);
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
         writeFile(file, bytes);
       },
       1, true},
      {"a directory",
       [](auto&, auto& file) {
         fs::create_directory(file);
         writeFile(file + "/inside", "kept");
       },
       1, true},
      {"a file no one may read",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         ::chmod(file.c_str(), 0);
       },
       1, true, true},
      {"a symbolic link to itself", [](auto&, auto& file) { fs::create_symlink(file, file); }, 1, true},
      {"a garbage write-ahead log beside a sound file",
       [](auto& dir, auto& file) {
         writeSoundStore(dir);
         writeFile(file + "-wal", randomBytes(40000, 3));
       },
       0, false},
      {"another program's database",
       [](auto&, auto& file) {
         runSql(file, "CREATE TABLE prefs(name TEXT, setting INTEGER); INSERT INTO prefs VALUES('a', 1);");
       },
       1, true},
      {"values of the wrong types",
       [](auto&, auto& file) {
         runSql(file,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES('Coins', 0, 'lots'), ('unlock', 0, 1099511627776), ('level', 0, -1e300),"
                "('textbgsdf', 1, x'00ff'), ('LastRewardTime', 2, 42), ('thePrefs', 9, 3), ('giftcnt', 'int', 4);");
       },
       0, false},
      {"an empty file", [](auto&, auto& file) { writeFile(file, ""); }, 0, false},
  };
  return kDamages;
}

struct Finished {
  int status = -1;
  std::string out, err;
};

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
      fs::copy_file(WORDWHEEL_BINARY, binary_);
      fs::permissions(binary_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    file_ = dataDir_ + "/" + SqliteStore::kFileName;
  }

  Finished play(const std::string& script) {
    const std::string path = scratch_.file("play.wws"), err = scratch_.file("stderr.txt");
    writeFile(path, script);
    ::chmod(path.c_str(), 0644);
    Finished run;
    ChildProcess child({binary_, "--headless", "--script", path, "--data-dir", dataDir_}, err, runAs_);
    child.readToEnd([&run](const std::string& line) { run.out += line + "\n"; });
    const int status = child.wait();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = readFile(err);
    return run;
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
  std::string binary_ = WORDWHEEL_BINARY;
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

TEST_P(DamagedStoreFile, TheGameSaysSoInOneLineKeepsTheFileAsideAndPlays) {
  const Damage& damage = GetParam();
  damage.apply(dataDir_, file_);
  if (runAs_) {
    for (const auto& entry : fs::directory_iterator(dataDir_)) ::lchown(entry.path().c_str(), *runAs_, *runAs_);
  }
  std::error_code ec;
  const bool isRegular = fs::is_regular_file(fs::symlink_status(file_, ec));
  const std::string before = isRegular ? readFile(file_) : std::string();

  const Finished first = play(kPlayAndSave);
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  const std::vector<std::string> lines = linesAboutTheFile(first.err);
  ASSERT_EQ(lines.size(), static_cast<size_t>(damage.linesAboutIt)) << first.err;
  const std::vector<fs::path> aside = setAside();
  if (damage.movedAside) {
    ASSERT_EQ(aside.size(), 1u) << first.err;
    EXPECT_NE(lines.front().find("moved it to " + aside.front().string()), std::string::npos) << lines.front();
    if (isRegular) {
      EXPECT_TRUE(sameContent(readFile(aside.front()), before)) << "the bad file must be kept as it was";
    }
  } else {
    EXPECT_TRUE(aside.empty());
  }

  // From now on the game saves again, and says nothing more about the file.
  const Finished second = play("expect pref robust.after 1\n");
  EXPECT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_TRUE(linesAboutTheFile(second.err).empty()) << second.err;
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
