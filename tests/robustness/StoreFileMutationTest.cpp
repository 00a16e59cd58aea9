// Randomly damaged copies of a sound preferences file: each opens, either as it is or moved aside
// with one log line, and the store then saves and reads back as a fresh one would.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "robustness/RunSize.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

// A store with every kind of value, big enough for overflow pages and an index of several levels.
std::string soundStoreBytes(const std::string& dataDir) {
  fs::create_directory(dataDir);
  {
    Log log(false);
    SqliteStore store(dataDir, log);
    for (int i = 0; i < 400; ++i) {
      store.setInt("int" + std::to_string(i), i * 7919);
      store.setFloat("float" + std::to_string(i), static_cast<float>(i) / 3.0f);
      store.setString("string" + std::to_string(i), std::string(static_cast<size_t>(i % 50) * 20, 'x'));
    }
    store.setString("big", std::string(100000, 'b'));
    store.commit();
  }
  return readFile(dataDir + "/" + SqliteStore::kFileName);
}

// One to three of: bytes flipped, a run of random bytes, a page zeroed, a page copied over
// another, the file cut short, garbage appended.
std::string damaged(std::string bytes, std::mt19937_64& random) {
  constexpr size_t kPage = 4096;
  const auto below = [&random](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
  const int count = 1 + static_cast<int>(below(3));
  for (int i = 0; i < count && !bytes.empty(); ++i) {
    switch (below(6)) {
      case 0:
        for (int flips = 1 + static_cast<int>(below(8)); flips > 0; --flips)
          bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8));
        break;
      case 1: {
        const size_t at = below(bytes.size()), length = std::min(bytes.size() - at, 1 + below(64));
        for (size_t k = 0; k < length; ++k) bytes[at + k] = static_cast<char>(random());
        break;
      }
      case 2: {
        const size_t page = below(bytes.size() / kPage) * kPage;
        std::fill(bytes.begin() + static_cast<long>(page),
                  bytes.begin() + static_cast<long>(std::min(bytes.size(), page + kPage)), '\0');
        break;
      }
      case 3: {
        const size_t pages = bytes.size() / kPage;
        if (pages < 2) break;
        const size_t from = below(pages) * kPage, to = below(pages) * kPage;
        std::copy_n(bytes.begin() + static_cast<long>(from), kPage, bytes.begin() + static_cast<long>(to));
        break;
      }
      case 4:
        bytes.resize(below(bytes.size()));
        break;
      default:
        for (size_t k = 1 + below(5000); k > 0; --k) bytes += static_cast<char>(random());
    }
  }
  return bytes;
}

TEST(DamagedStoreFiles, EachOpensAsItIsOrMovedAsideAndThenSavesAgain) {
  const long files = runSize("WORDWHEEL_DAMAGED_FILES", 300);
  const uint64_t seed = runSeed("WORDWHEEL_DAMAGED_FILES_SEED", 7);
  std::mt19937_64 random(seed);
  ScratchDir scratch;
  const std::string sound = soundStoreBytes(scratch.file("template"));
  ASSERT_GT(sound.size(), 100000u);
  long keptAsItIs = 0, movedAside = 0;
  for (long n = 0; n < files; ++n) {
    SCOPED_TRACE("file " + std::to_string(n) + " of WORDWHEEL_DAMAGED_FILES_SEED=" + std::to_string(seed));
    const std::string dataDir = scratch.file("case" + std::to_string(n));
    fs::create_directory(dataDir);
    writeFile(dataDir + "/" + SqliteStore::kFileName, damaged(sound, random));
    {
      Log log(false);
      SqliteStore store(dataDir, log);
      ASSERT_TRUE(store.isPersistent()) << (log.lines().empty() ? "" : log.lines().front().text);
      ASSERT_LE(log.lines().size(), 1u);
      if (store.movedAsideTo().empty()) {
        ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;
        ++keptAsItIs;
      } else {
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().text.find('\n'), std::string::npos) << log.lines().front().text;
        ++movedAside;
      }
      // Whatever survived, the store takes new values and keeps them.
      store.setInt("robust.after", static_cast<int>(n));
      store.commit();
      ASSERT_TRUE(log.lines().size() <= 1) << "saving failed: " << log.lines().back().text;
    }
    Log log(false);
    SqliteStore reopened(dataDir, log);
    EXPECT_TRUE(reopened.movedAsideTo().empty()) << log.lines().front().text;
    EXPECT_EQ(reopened.getInt("robust.after"), n);
    fs::remove_all(dataDir);
  }
  std::cout << "[ figures  ] damaged store files: " << files << " tried, " << keptAsItIs << " opened as they were, "
            << movedAside << " moved aside\n";
}

}  // namespace
}  // namespace ww::test
