/*
 * Builds a whole PNG in memory, then puts it on disk through POSIX calls. The encoder lays out the
 * rows, deflates them and wraps the result in chunks; an empty result tells the writer that
 * compression failed. The file is opened only after encoding succeeds, so a failed encode leaves
 * an existing file untouched.
 */
#include "backends/sdl/PngWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace ww {

namespace {
// Most significant byte first, as PNG stores its integers: 540 becomes 00 00 02 1C.
void putBig32(std::vector<uint8_t>& out, uint32_t v) {
  out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                         static_cast<uint8_t>(v)});
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// start mark taken after the length.
void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  putBig32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBig32(out, PngWriter::crc32(out.data() + start, out.size() - start));
}

// The zlib stream of the scanlines. Unfiltered rows deflate best here: the game's screens are flat
// colours and gentle gradients, which the other filters turn into noise.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw) {
  // The bound is the worst case, so the buffer is large enough; compress2 then overwrites size
  // with the length used, and the resize trims to it.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(size);
  if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) return {};
  z.resize(size);
  return z;
}
}  // namespace

uint32_t PngWriter::crc32(const uint8_t* data, size_t size, uint32_t crc) {
  return static_cast<uint32_t>(::crc32(crc, data, static_cast<uInt>(size)));
}

std::vector<uint8_t> PngWriter::encode(int width, int height, const uint8_t* rgba, size_t stride) {
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0, h = height > 0 ? static_cast<size_t>(height) : 0;
  std::vector<uint8_t> raw;
  // Each row takes one filter byte plus four per pixel: 540 x 960 needs 960 * 2161 = 2,074,560
  // bytes.
  raw.reserve(h * (w * 4 + 1));
  for (size_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    // Only w * 4 bytes are copied, so any padding up to the stride stays out of the image.
    const uint8_t* row = rgba + y * stride;
    raw.insert(raw.end(), row, row + w * 4);
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  putBig32(header, static_cast<uint32_t>(w));
  putBig32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  putChunk(out, "IHDR", header);
  const std::vector<uint8_t> z = deflated(raw);
  if (z.empty()) return {};
  putChunk(out, "IDAT", z);
  putChunk(out, "IEND", {});
  return out;
}

bool PngWriter::write(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride,
                      std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the image is empty";
    return false;
  }
  const std::vector<uint8_t> png = encode(width, height, rgba, stride);
  if (png.empty()) {
    error = "cannot compress the image";
    return false;
  }
  // Never through a link: a name that is one is refused, and so is anything but a regular file
  // (a FIFO would block; O_NONBLOCK makes opening one for writing fail instead).
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    // With O_NOFOLLOW, a link as the last part of the path fails with ELOOP.
    error = errno == ELOOP ? path + " is a symbolic link; a screenshot is not written through one"
                           : "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  // Checking the open descriptor, not the path, means the file examined is the one written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path + " is not a regular file; a screenshot is not written over it";
    return false;
  }
  // Emptied only now, not by O_TRUNC at opening, so the type check comes first.
  bool written = ::ftruncate(fd, 0) == 0;
  for (size_t at = 0; written && at < png.size();) {
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, png.data() + at, png.size() - at);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) at += static_cast<size_t>(n);
  }
  // Saved because close may change errno.
  const int cause = errno;
  // Some write errors show up only at close, so its failure counts too.
  if (::close(fd) != 0 && written) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!written) {
    error = "cannot write " + path + ": " + std::strerror(cause);
    return false;
  }
  return true;
}

}  // namespace ww
