/*
 * Wraps SQLite's default VFS and returns chosen error codes in place of real reads, writes or
 * syncs. open places the default VFS's file behind our own struct and hooks in kMethods; after
 * that SQLite's file calls arrive at the wrappers here, which either fail or pass on to the inner
 * file. The public functions only set the variables the wrappers read, so a switch acts on all
 * files open through this VFS, whichever store owns them. install has to run before a connection
 * asks for the VFS by name.
 */
#include "backends/FailingVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace ww::test {

namespace {

// Checked by write, truncate and sync; SQLITE_OK means switched off.
int failure = SQLITE_OK;
int syncFailure = SQLITE_OK;
int readFailure = SQLITE_OK;
int readsToFail = 0;
// Counts each failure handed out, of reads and syncs as well as writes, since one of the three
// switches was last used.
int failed = 0;
// Also tells install that the VFS is already registered.
sqlite3_vfs* real = nullptr;

// Our file, with the default VFS's file right after it.
struct File {
  // Must stay the first member: SQLite holds a pointer to it, which the wrappers cast back to
  // File.
  sqlite3_file base;
  bool database;
  // this + 1 is the first byte after File, where the extra room asked for in szOsFile begins.
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner(); }

// Returns the code to fail with and counts it, or SQLITE_OK, which is 0 and so makes the callers'
// if fall through to the real call.
int failing() {
  if (failure == SQLITE_OK) return SQLITE_OK;
  ++failed;
  return failure;
}

int close(sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); }
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  // After failNextReads(code, 2) the first two reads end here without touching the disk and the
  // third goes through.
  if (readsToFail > 0) {
    --readsToFail;
    ++failed;
    return readFailure;
  }
  return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  if (const int rc = failing()) return rc;
  return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (const int rc = failing()) return rc;
  return inner(f)->pMethods->xTruncate(inner(f), size);
}
int sync(sqlite3_file* f, int flags) {
  if (const int rc = failing()) return rc;
  // The log is opened without the main-database flag, so its syncs still pass and commits stay
  // durable while folding fails.
  if (syncFailure != SQLITE_OK && reinterpret_cast<File*>(f)->database) {
    ++failed;
    return syncFailure;
  }
  return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int lock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int unlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int sectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int deviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
  return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag); }

// Version 2: shared memory for write-ahead logging; no memory-mapped reads.
const sqlite3_io_methods kMethods = {
    2,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    nullptr,
    nullptr,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = reinterpret_cast<File*>(file);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the inner
  // file is really open.
  ours->base.pMethods = nullptr;
  // Noted now because sync gets only the file, not the flags it was opened with.
  ours->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  const int rc = real->xOpen(real, name, ours->inner(), flags, outFlags);
  if (rc == SQLITE_OK) ours->base.pMethods = &kMethods;
  return rc;
}
int remove(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int currentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int lastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }

}  // namespace

void FailingVfs::install() {
  // Static because SQLite keeps the pointer it is given on registration rather than a copy.
  static sqlite3_vfs vfs;
  if (real) return;
  real = sqlite3_vfs_find(nullptr);
  std::memset(&vfs, 0, sizeof vfs);
  // Version 1 ends before xCurrentTimeInt64, so SQLite asks for the time through xCurrentTime.
  vfs.iVersion = 1;
  // SQLite allocates this many bytes for each file: our struct, then the default VFS's own.
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs.mxPathname = real->mxPathname;
  vfs.zName = kName;
  vfs.xOpen = open;
  vfs.xDelete = remove;
  vfs.xAccess = access;
  vfs.xFullPathname = fullPathname;
  vfs.xDlOpen = nullptr;
  vfs.xRandomness = randomness;
  vfs.xSleep = sleep;
  vfs.xCurrentTime = currentTime;
  vfs.xGetLastError = lastError;
  sqlite3_vfs_register(&vfs, 0);
}

void FailingVfs::failWith(int code) {
  // As the other two switches are cleared too, failWith(SQLITE_OK) turns every kind of failure
  // off.
  failure = code;
  syncFailure = SQLITE_OK;
  readsToFail = 0;
  failed = 0;
}

void FailingVfs::failDatabaseSyncsWith(int code) {
  // Leaves the general failure alone; sync looks at that one first.
  syncFailure = code;
  failed = 0;
}

void FailingVfs::failNextReads(int code, int times) {
  readFailure = code;
  readsToFail = times;
  failed = 0;
}

int FailingVfs::failedWrites() { return failed; }

}  // namespace ww::test
