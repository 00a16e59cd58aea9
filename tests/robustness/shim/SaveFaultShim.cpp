// A library preloaded into the real game (LD_PRELOAD) that counts the system calls made on the
// save's files and makes one of them fail or kills the game at it, as a failing disk, a full
// disk or a crash would. Only the files of the save are touched: prefs.sqlite and the files
// SQLite keeps beside it in WORDWHEEL_FAULT_DIR, and that directory when SQLite syncs it.
//
//   WORDWHEEL_FAULT_DIR=/abs/data          the data directory (as the game is given it)
//   WORDWHEEL_FAULT=write:3:eio            the 3rd write fails with EIO; every other call is left as it is
//   WORDWHEEL_FAULT_COUNTS=/abs/counts     at exit, "kind count" for every kind, one a line
//
// Kinds: open write read fsync lock ftruncate mmap rename unlink. Effects: eio (ENOMEM for mmap),
// enospc, short (a write or read of half the bytes asked), kill (SIGKILL just before the call).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The values index both kKindNames and Plan::counts, so the names below must stay in this order
// and kKinds must stay last, where it equals the number of kinds.
enum Kind { Open, Write, Read, Fsync, Lock, Ftruncate, Mmap, Rename, Unlink, kKinds };
const char* const kKindNames[kKinds] = {"open",      "write", "read",   "fsync", "lock",
                                        "ftruncate", "mmap",  "rename", "unlink"};

// Short acts only in the read and write hooks; the others count such a call and let it through
// whole. Kill is carried out inside count(), which is why no hook tests for it.
enum class Effect { None, Eio, Enospc, Short, Kill };

// What to break and what has been counted so far, one per process. The defaults describe a run
// without a fault: kind -1 equals no Kind, so calls are counted and passed on.
struct Plan {
  bool ready = false;
  char dir[4096] = {};
  size_t dirLength = 0;
  int kind = -1;
  long call = 0;
  Effect effect = Effect::None;
  // Points into the environment and is not a copy; it is used again at exit by writeCounts().
  const char* countsPath = nullptr;
  long counts[kKinds] = {};
};

// Initialized with constants, as is tracked, so a hook called before this library's constructors
// have run already finds valid state.
Plan plan;
// Descriptors from 65536 up are never marked, and calls on them go through uncounted.
constexpr int kMaxFd = 65536;
bool tracked[kMaxFd];

// Finds the next definition of the function after this library in the search order, normally the C
// library's. Calling the function by its plain name from a hook would enter the hook again.
template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Reads the environment once, on first need, because a hook can be called before main. A fault
// that does not parse leaves kind at -1, which keeps the counting but breaks nothing.
void readPlan() {
  if (plan.ready) return;
  plan.ready = true;
  if (const char* dir = std::getenv("WORDWHEEL_FAULT_DIR")) {
    std::snprintf(plan.dir, sizeof plan.dir, "%s", dir);
    plan.dirLength = std::strlen(plan.dir);
  }
  plan.countsPath = std::getenv("WORDWHEEL_FAULT_COUNTS");
  const char* fault = std::getenv("WORDWHEEL_FAULT");
  if (!fault) return;
  char kind[32] = {}, effect[32] = {};
  long call = 0;
  // "write:3:eio" gives kind "write", call 3 and effect "eio". The width 31 leaves room for the
  // terminating zero in the 32-byte arrays.
  if (std::sscanf(fault, "%31[a-z]:%ld:%31[a-z]", kind, &call, effect) != 3) return;
  for (int k = 0; k < kKinds; ++k)
    if (std::strcmp(kind, kKindNames[k]) == 0) plan.kind = k;
  // Calls are numbered from 1, so 0 or a negative number matches no call.
  plan.call = call;
  plan.effect = std::strcmp(effect, "eio") == 0      ? Effect::Eio
                : std::strcmp(effect, "enospc") == 0 ? Effect::Enospc
                : std::strcmp(effect, "short") == 0  ? Effect::Short
                : std::strcmp(effect, "kill") == 0   ? Effect::Kill
                                                     : Effect::None;
}

// prefs.sqlite and its companions in the directory; the directory itself when `directoryToo`.
bool isSaveFile(const char* path, bool directoryToo) {
  // Compares text and resolves nothing, so the directory must be spelled as in the paths the game
  // opens, with no slash at the end. With /abs/data, "/abs/data/prefs.sqlite-wal" leaves
  // "/prefs.sqlite-wal", whose first 13 characters match; "/abs/database" leaves "base" and is
  // refused. An unset directory matches nothing.
  readPlan();
  if (!path || plan.dirLength == 0 || std::strncmp(path, plan.dir, plan.dirLength) != 0) return false;
  const char* rest = path + plan.dirLength;
  if (*rest == '\0') return directoryToo;
  return std::strncmp(rest, "/prefs.sqlite", 13) == 0;
}

// Calls that take a descriptor carry no path, so they rely on the mark that openedFd() set when
// the file was opened.
bool isSaveFd(int fd) { return fd >= 0 && fd < kMaxFd && tracked[fd]; }

void track(int fd, bool save) {
  if (fd >= 0 && fd < kMaxFd) tracked[fd] = save;
}

// Counts a call of the kind and says what to do with it; a kill happens here.
Effect count(Kind kind) {
  readPlan();
  // Numbers the attempt before the real call is made, so failed calls count too. The number runs
  // over all save files and all functions of one kind: under write:3:eio, two writes to the
  // database and one to its log make the log's write fail, and the fourth write goes through
  // again.
  const long n = ++plan.counts[kind];
  if (kind != plan.kind || n != plan.call) return Effect::None;
  // The real call has not been made yet, so nothing of it reaches the file. SIGKILL also skips the
  // exit code, and a killed run therefore writes no counts.
  if (plan.effect == Effect::Kill) ::raise(SIGKILL);
  return plan.effect;
}

// Fails the way a C library call does, with errno set and -1 returned. ioError replaces EIO only;
// Enospc gives ENOSPC whatever the caller passed.
int failWith(Effect effect, int ioError = EIO) {
  errno = effect == Effect::Enospc ? ENOSPC : ioError;
  return -1;
}

// SQLite opens the directory, with no other flag, to sync it after making a file in it.
bool isSyncedDirectory(const char* path, int flags) {
  // Matching with the directory allowed but not without it leaves just the directory's own path.
  // An open with O_DIRECTORY, as used for listing, is not counted, or it would shift the numbers
  // of the opens that belong to the save.
  return isSaveFile(path, true) && !isSaveFile(path, false) && (flags & O_DIRECTORY) == 0;
}

int openedFd(const char* path, int flags, int fd) {
  // Stores false as well as true: descriptor numbers are reused, and a mark left from an earlier
  // file would make an unrelated one count as the save. A failed open gives -1, which track()
  // ignores.
  track(fd, fd >= 0 && (isSaveFile(path, false) || isSyncedDirectory(path, flags)));
  return fd;
}

// True when the open must fail without being tried. For a path outside the save, effect is left
// unset, so callers may read it only after true. Short has no meaning for an open and lets it go
// ahead, though it has been counted.
bool faultsOpen(const char* path, int flags, Effect& effect) {
  if (!isSaveFile(path, false) && !isSyncedDirectory(path, flags)) return false;
  effect = count(Open);
  return effect != Effect::None && effect != Effect::Short;
}

mode_t modeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// Runs when the process exits normally. The path comes from readPlan(), so a process in which no
// hook needed the plan writes nothing.
__attribute__((destructor)) void writeCounts() {
  if (!plan.countsPath) return;
  using OpenFn = int (*)(const char*, int, ...);
  // Goes past the hooks, so writing the counts neither changes them nor meets the planned fault.
  // O_TRUNC replaces the counts of an earlier run.
  const int fd = real<OpenFn>("open")(plan.countsPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  for (int k = 0; k < kKinds; ++k) {
    char line[64];
    // The longest line fits easily: 9 characters for "ftruncate", a space, up to 20 for the
    // number, a newline and the terminating zero make 32 of the 64 bytes.
    const int length = std::snprintf(line, sizeof line, "%s %ld\n", kKindNames[k], plan.counts[k]);
    if (real<ssize_t (*)(int, const void*, size_t)>("write")(fd, line, static_cast<size_t>(length)) != length) break;
  }
  ::close(fd);
}

}  // namespace

extern "C" {

// The fault is decided before the real open, so a failed one neither creates nor truncates the
// file. #name makes each hook forward to the function it stands in for. The mode is always passed
// on; without a flag that creates a file it is ignored.
#define WW_OPEN(name)                                                                             \
  int name(const char* path, int flags, ...) {                                                    \
    va_list args;                                                                                 \
    va_start(args, flags);                                                                        \
    const mode_t mode = modeOf(flags, args);                                                      \
    va_end(args);                                                                                 \
    Effect effect;                                                                                \
    if (faultsOpen(path, flags, effect)) return failWith(effect);                                 \
    return openedFd(path, flags, real<int (*)(const char*, int, ...)>(#name)(path, flags, mode)); \
  }
// A preloaded hook catches only calls made under its own name, so the plain and the 64 variant
// each need one. Both add to the same count, as do the pairs below.
WW_OPEN(open)
WW_OPEN(open64)

#define WW_OPENAT(name)                                                                                       \
  int name(int dirFd, const char* path, int flags, ...) {                                                     \
    va_list args;                                                                                             \
    va_start(args, flags);                                                                                    \
    const mode_t mode = modeOf(flags, args);                                                                  \
    va_end(args);                                                                                             \
    Effect effect;                                                                                            \
    if (faultsOpen(path, flags, effect)) return failWith(effect);                                             \
    return openedFd(path, flags, real<int (*)(int, const char*, int, ...)>(#name)(dirFd, path, flags, mode)); \
  }
WW_OPENAT(openat)
WW_OPENAT(openat64)

int close(int fd) {
  // The mark goes before the descriptor does. Once closed, the number can be handed to another
  // thread's open at once, and clearing it afterwards could wipe the mark of a save file just
  // opened.
  track(fd, false);
  return real<int (*)(int)>("close")(fd);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
  // Other files and the standard streams leave before count(), so their traffic does not move the
  // number of the planned call.
  if (!isSaveFd(fd)) return next(fd, buffer, size);
  const Effect effect = count(Write);
  // Really writes the first half and returns that length: of 4096 bytes, 2048 land in the file. If
  // the caller then writes the rest, that is the next call by number. One byte cannot be halved
  // without becoming an empty write, so it goes through whole.
  if (effect == Effect::Short && size > 1) return next(fd, buffer, size / 2);
  if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  return next(fd, buffer, size);
}

// Shares the Write count with write(), so the planned number holds whichever function the caller
// uses. A short call keeps its offset: 4096 bytes at 8192 become 2048 bytes at 8192, and the range
// from 10240 on stays as it was.
#define WW_PWRITE(name)                                                                 \
  ssize_t name(int fd, const void* buffer, size_t size, off_t offset) {                 \
    const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>(#name);        \
    if (!isSaveFd(fd)) return next(fd, buffer, size, offset);                           \
    const Effect effect = count(Write);                                                 \
    if (effect == Effect::Short && size > 1) return next(fd, buffer, size / 2, offset); \
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);     \
    return next(fd, buffer, size, offset);                                              \
  }
WW_PWRITE(pwrite)
WW_PWRITE(pwrite64)

ssize_t read(int fd, void* buffer, size_t size) {
  const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
  if (!isSaveFd(fd)) return next(fd, buffer, size);
  // Reads have a count of their own, apart from writes. A failing read returns before the real
  // call and leaves both the buffer and the file position untouched.
  const Effect effect = count(Read);
  // The second half of the buffer is not filled; the returned length is the caller's only sign of
  // it.
  if (effect == Effect::Short && size > 1) return next(fd, buffer, size / 2);
  if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  return next(fd, buffer, size);
}

// Adds to the same count as read(). The offset is passed on unchanged, so a short call delivers
// the start of the range asked for, not its end.
#define WW_PREAD(name)                                                                  \
  ssize_t name(int fd, void* buffer, size_t size, off_t offset) {                       \
    const auto next = real<ssize_t (*)(int, void*, size_t, off_t)>(#name);              \
    if (!isSaveFd(fd)) return next(fd, buffer, size, offset);                           \
    const Effect effect = count(Read);                                                  \
    if (effect == Effect::Short && size > 1) return next(fd, buffer, size / 2, offset); \
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);     \
    return next(fd, buffer, size, offset);                                              \
  }
WW_PREAD(pread)
WW_PREAD(pread64)

#define WW_SYNC(name)                                                               \
  int name(int fd) {                                                                \
    const auto next = real<int (*)(int)>(#name);                                    \
    if (!isSaveFd(fd)) return next(fd);                                             \
    const Effect effect = count(Fsync);                                             \
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect); \
    return next(fd);                                                                \
  }
WW_SYNC(fsync)
WW_SYNC(fdatasync)

#define WW_FTRUNCATE(name)                                                          \
  int name(int fd, off_t length) {                                                  \
    const auto next = real<int (*)(int, off_t)>(#name);                             \
    if (!isSaveFd(fd)) return next(fd, length);                                     \
    const Effect effect = count(Ftruncate);                                         \
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect); \
    return next(fd, length);                                                        \
  }
WW_FTRUNCATE(ftruncate)
WW_FTRUNCATE(ftruncate64)

// Only the record locks (the ones SQLite takes) count as lock calls.
#define WW_FCNTL(name)                                                                                                \
  int name(int fd, int command, ...) {                                                                                \
    va_list args;                                                                                                     \
    va_start(args, command);                                                                                          \
    void* argument = va_arg(args, void*);                                                                             \
    va_end(args);                                                                                                     \
    const auto next = real<int (*)(int, int, ...)>(#name);                                                            \
    const bool lock = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW; \
    if (lock && isSaveFd(fd)) {                                                                                       \
      const Effect effect = count(Lock);                                                                              \
      if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);                                 \
    }                                                                                                                 \
    return next(fd, command, argument);                                                                               \
  }
WW_FCNTL(fcntl)
WW_FCNTL(fcntl64)

#define WW_MMAP(name)                                                                         \
  void* name(void* address, size_t length, int protection, int flags, int fd, off_t offset) { \
    const auto next = real<void* (*)(void*, size_t, int, int, int, off_t)>(#name);            \
    if (isSaveFd(fd)) {                                                                       \
      const Effect effect = count(Mmap);                                                      \
      if (effect == Effect::Eio || effect == Effect::Enospc) {                                \
        failWith(effect, ENOMEM);                                                             \
        return MAP_FAILED;                                                                    \
      }                                                                                       \
    }                                                                                         \
    return next(address, length, protection, flags, fd, offset);                              \
  }
WW_MMAP(mmap)
WW_MMAP(mmap64)

int rename(const char* from, const char* to) {
  // Either end is enough: moving the save aside has its name in from, putting a file in its place
  // has it in to. A rename with both still counts once. Marks belong to descriptors, so a save
  // file that is open stays marked under its new name.
  if (isSaveFile(from, false) || isSaveFile(to, false)) {
    const Effect effect = count(Rename);
    // Returns before the real call, so both names still stand for what they did before.
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  }
  return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  // The directory descriptors play no part in the match: an absolute path names the same file
  // whatever they are, and a relative one is not resolved against them. The count is shared with
  // rename().
  if (isSaveFile(from, false) || isSaveFile(to, false)) {
    const Effect effect = count(Rename);
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  }
  return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int unlink(const char* path) {
  // Matches by path, since no descriptor is given. The prefix takes in companions such as
  // prefs.sqlite-wal and prefs.sqlite-journal, so removing one of those counts as well. After a
  // planned failure the file is still there.
  if (isSaveFile(path, false)) {
    const Effect effect = count(Unlink);
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  }
  return real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int dirFd, const char* path, int flags) {
  // Continues the numbering of unlink(): under unlink:2:eio, an unlink() followed by an unlinkat()
  // makes the second fail. Removing the data directory itself is not counted, because the
  // directory's own path is excluded here.
  if (isSaveFile(path, false)) {
    const Effect effect = count(Unlink);
    if (effect == Effect::Eio || effect == Effect::Enospc) return failWith(effect);
  }
  return real<int (*)(int, const char*, int)>("unlinkat")(dirFd, path, flags);
}

}  // extern "C"
