#pragma once
// A SQLite VFS for tests that passes everything to the default one, except that while a failure
// is switched on, every write, truncation and sync fails with that result (SQLITE_FULL: the disk
// is full). The store opens with it through SqliteStore::Options::vfs.
//
//   FailingVfs::install();
//   SqliteStore store(dir, log, {.vfs = FailingVfs::kName});
//   FailingVfs::failWith(SQLITE_FULL);   // ... FailingVfs::failWith(SQLITE_OK) to stop
namespace ww::test {

class FailingVfs {
 public:
  static constexpr const char* kName = "wordwheel-failing";
  // Registers the VFS once (not as the default).
  static void install();
  static void failWith(int code);
  // Writes that failed since the last failWith().
  static int failedWrites();
};

}  // namespace ww::test
