#pragma once
// Reads back the PNG files the game writes (8-bit RGBA, stored deflate blocks, no filters), checking
// every checksum on the way; for tests of the writer and of screenshots.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/sdl/PngWriter.h"

namespace ww::test {

struct DecodedPng {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint32_t pixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return uint32_t{rgba[i]} << 24 | uint32_t{rgba[i + 1]} << 16 | uint32_t{rgba[i + 2]} << 8 | rgba[i + 3];
  }
};

inline uint32_t big32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

inline DecodedPng decodeStoredPng(const std::vector<uint8_t>& file) {
  DecodedPng png;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
    png.error = "no PNG signature";
    return png;
  }
  std::vector<uint8_t> z;
  size_t at = 8;
  bool ended = false;
  while (at + 12 <= file.size() && !ended) {
    const uint32_t length = big32(file, at);
    const std::string type(file.begin() + static_cast<long>(at + 4), file.begin() + static_cast<long>(at + 8));
    if (at + 12 + length > file.size()) {
      png.error = "chunk " + type + " runs past the end";
      return png;
    }
    if (PngWriter::crc32(file.data() + at + 4, length + 4) != big32(file, at + 8 + length)) {
      png.error = "bad CRC in " + type;
      return png;
    }
    const size_t data = at + 8;
    if (type == "IHDR") {
      png.width = static_cast<int>(big32(file, data));
      png.height = static_cast<int>(big32(file, data + 4));
      if (file[data + 8] != 8 || file[data + 9] != 6) {
        png.error = "not 8-bit RGBA";
        return png;
      }
    } else if (type == "IDAT") {
      z.insert(z.end(), file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + length));
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended || z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0) {
    png.error = "no IEND or a bad zlib header";
    return png;
  }
  std::vector<uint8_t> raw;
  size_t p = 2;
  for (bool last = false; !last;) {
    if (p + 5 > z.size() || (z[p] & 0x06) != 0) {
      png.error = "not a stored deflate block";
      return png;
    }
    last = z[p] & 1;
    const unsigned len = z[p + 1] | z[p + 2] << 8, nlen = z[p + 3] | z[p + 4] << 8;
    if ((len ^ 0xFFFF) != nlen || p + 5 + len > z.size()) {
      png.error = "bad stored block length";
      return png;
    }
    raw.insert(raw.end(), z.begin() + static_cast<long>(p + 5), z.begin() + static_cast<long>(p + 5 + len));
    p += 5 + len;
  }
  if (p + 4 > z.size() || PngWriter::adler32(raw.data(), raw.size()) != big32(z, p)) {
    png.error = "bad Adler-32";
    return png;
  }
  const size_t row = static_cast<size_t>(png.width) * 4 + 1;
  if (raw.size() != row * static_cast<size_t>(png.height)) {
    png.error = "wrong amount of image data";
    return png;
  }
  for (int y = 0; y < png.height; ++y) {
    const size_t start = static_cast<size_t>(y) * row;
    if (raw[start] != 0) {
      png.error = "a filtered row";
      return png;
    }
    png.rgba.insert(png.rgba.end(), raw.begin() + static_cast<long>(start + 1),
                    raw.begin() + static_cast<long>(start + row));
  }
  png.ok = true;
  return png;
}

inline DecodedPng readStoredPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return decodeStoredPng(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace ww::test
