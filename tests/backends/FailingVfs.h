#pragma once
// A SQLite VFS for tests that passes everything to the default one, except that while a failure
// is switched on, every write, truncation and sync fails with that result (SQLITE_FULL: the disk
// is full), or only the syncs of the database file itself (the ones that fold the log into it),
// or the next few reads. The store opens with it through
// SqliteStore::Options::vfs.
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
  // Only the database file's syncs fail (writes, and the log's syncs, work), until
  // failWith(SQLITE_OK).
  static void failDatabaseSyncsWith(int code);
  // The next `times` reads fail, then reads work again.
  static void failNextReads(int code, int times);
  // Writes that failed since the last failWith().
  static int failedWrites();
};

}  // namespace ww::test
