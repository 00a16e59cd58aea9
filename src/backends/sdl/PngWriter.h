#pragma once
// Writes 8-bit RGBA images as PNG files, the image data deflated by zlib's compress2 (a 540 x 960
// screenshot of a menu is about 45 KB).
//
//   std::string error;
//   PngWriter::write("shot.png", width, height, rgba.data(), width * 4, error);
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ww {

class PngWriter {
 public:
  // rows are `stride` bytes apart, each pixel R, G, B, A. Empty when zlib fails (out of memory).
  static std::vector<uint8_t> encode(int width, int height, const uint8_t* rgba, size_t stride);
  // False with a one-line reason when the file could not be written.
  static bool write(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride,
                    std::string& error);

  // The CRC-32 that closes each chunk.
  static uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};

}  // namespace ww
