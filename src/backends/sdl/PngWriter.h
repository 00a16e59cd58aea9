#pragma once
// Writes 8-bit RGBA images as PNG files with no compression library: the image data goes in
// stored (uncompressed) deflate blocks inside a zlib stream, with the CRC-32 and Adler-32 checks
// the format asks for. Screenshots are a few megabytes; that is the price of no dependency.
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
  // rows are `stride` bytes apart, each pixel R, G, B, A.
  static std::vector<uint8_t> encode(int width, int height, const uint8_t* rgba, size_t stride);
  // False with a one-line reason when the file could not be written.
  static bool write(const std::string& path, int width, int height, const uint8_t* rgba, size_t stride,
                    std::string& error);

  static uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
  static uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);
};

}  // namespace ww
