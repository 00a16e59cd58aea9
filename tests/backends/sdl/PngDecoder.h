/*
 * Decoding runs in one pass over the chunks and one over the rows. The image data of all IDAT
 * chunks is joined and inflated in one go, then the rows are unfiltered from the top down, because
 * a row's filter may refer to the finished row above. The first problem found ends the decoding
 * with a message, and `ok` is set only after the last row.
 */
#pragma once
// Reads back 8-bit RGBA PNG files (any of the five row filters, no interlace), checking every chunk's
// CRC and, through zlib, the Adler-32 of the image data; for tests of the writer and of screenshots.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/sdl/PngWriter.h"

namespace ww::test {

// `error` stays empty on success. After a failure the width and height may already be filled in,
// so `ok` has to be checked before anything else is used.
struct DecodedPng {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Packs the pixel as 0xRRGGBBAA, so opaque red is 0xFF0000FF. The coordinates are not checked
  // and must lie within the image.
  uint32_t pixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return uint32_t{rgba[i]} << 24 | uint32_t{rgba[i + 1]} << 16 | uint32_t{rgba[i + 2]} << 8 | rgba[i + 3];
  }
};

// PNG stores its numbers with the highest byte first. The caller makes sure that four bytes are
// there.
inline uint32_t big32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Undoes a row's filter in place; `above` is the previous row, already undone (zeros for the first).
inline bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
  constexpr size_t kPixel = 4;
  // Goes from left to right because the byte one pixel to the left must already be restored when
  // it is used.
  for (size_t i = 0; i < bytes; ++i) {
    // Left, above and above left. In the first pixel of a row nothing lies to the left, so two of
    // them count as 0.
    const int a = i >= kPixel ? row[i - kPixel] : 0, b = above[i], c = i >= kPixel ? above[i - kPixel] : 0;
    int predicted = 0;
    switch (filter) {
      case 0: predicted = 0; break;
      case 1: predicted = a; break;
      case 2: predicted = b; break;
      case 3: predicted = (a + b) / 2; break;
      case 4: {
        // The Paeth predictor: whichever of the three is nearest to a + b - c, with ties going to
        // a, then b. For a = 10, b = 20, c = 15, p is 15 and the distances are 5, 5 and 0, so c is
        // taken.
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        break;
      }
      default: return false;
    }
    // The sum wraps at 256, as the format requires: 200 + 100 gives 44.
    row[i] = static_cast<uint8_t>(row[i] + predicted);
  }
  return true;
}

inline DecodedPng decodePng(const std::vector<uint8_t>& file) {
  DecodedPng png;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) {
    png.error = "no PNG signature";
    return png;
  }
  std::vector<uint8_t> z;
  size_t at = 8;
  bool ended = false;
  // A chunk takes 12 bytes besides its data: length, type and CRC, four each. A shorter remainder
  // ends the loop and is reported as a missing IEND.
  while (at + 12 <= file.size() && !ended) {
    const uint32_t length = big32(file, at);
    const std::string type(file.begin() + static_cast<long>(at + 4), file.begin() + static_cast<long>(at + 8));
    if (at + 12 + length > file.size()) {
      png.error = "chunk " + type + " runs past the end";
      return png;
    }
    // The CRC covers the type and the data but not the length, so it starts at the type and runs
    // over length + 4 bytes.
    if (PngWriter::crc32(file.data() + at + 4, length + 4) != big32(file, at + 8 + length)) {
      png.error = "bad CRC in " + type;
      return png;
    }
    const size_t data = at + 8;
    if (type == "IHDR") {
      png.width = static_cast<int>(big32(file, data));
      png.height = static_cast<int>(big32(file, data + 4));
      // Bytes 8, 9 and 12 of the header are bit depth, colour type and interlace method; colour
      // type 6 is RGBA.
      if (file[data + 8] != 8 || file[data + 9] != 6 || file[data + 12] != 0) {
        png.error = "not 8-bit RGBA without interlace";
        return png;
      }
    } else if (type == "IDAT") {
      z.insert(z.end(), file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + length));
    } else if (type == "IEND") {
      ended = true;
    }
    // Chunks of other types are skipped here, after their CRC has been checked.
    at += 12 + length;
  }
  if (!ended) {
    png.error = "no IEND";
    return png;
  }
  // Each row is stored with its filter number in front, hence the extra byte.
  const size_t row = static_cast<size_t>(png.width) * 4 + 1;
  std::vector<uint8_t> raw(row * static_cast<size_t>(png.height) + 1);  // one byte more: a longer stream shows
  uLongf size = static_cast<uLongf>(raw.size());
  const int inflated = uncompress(raw.data(), &size, z.data(), static_cast<uLong>(z.size()));
  if (inflated != Z_OK) {
    png.error = std::string("the image data does not inflate: ") + zError(inflated);
    return png;
  }
  // A 2 x 2 image has rows of 9 bytes and a buffer of 19, so exactly 18 must come out. A stream
  // one byte too long fills the buffer and fails here; a longer one has already failed in
  // uncompress.
  if (size != raw.size() - 1) {
    png.error = "wrong amount of image data";
    return png;
  }
  const size_t bytes = row - 1;
  png.rgba.resize(bytes * static_cast<size_t>(png.height));
  const std::vector<uint8_t> zeros(bytes, 0);
  for (int y = 0; y < png.height; ++y) {
    uint8_t* out = png.rgba.data() + static_cast<size_t>(y) * bytes;
    const uint8_t* in = raw.data() + static_cast<size_t>(y) * row;
    std::copy(in + 1, in + row, out);
    if (!unfilterRow(in[0], out, y == 0 ? zeros.data() : out - bytes, bytes)) {
      png.error = "unknown row filter " + std::to_string(in[0]);
      return png;
    }
  }
  png.ok = true;
  return png;
}

// A file that cannot be opened reads as empty and is reported as having no PNG signature.
inline DecodedPng readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return decodePng(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace ww::test
