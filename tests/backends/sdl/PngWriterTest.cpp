/*
 * Encodes pixels with the writer and reads them back with the decoder of these tests, which must
 * return the same bytes. The decoder takes its CRC from the writer itself, so a wrong CRC routine
 * would agree with itself in the round trips; the first test therefore holds it to a known value.
 * The others cover compressed size, damage, row strides and failed writes.
 */
#ifdef WORDWHEEL_HAVE_SDL
#include "backends/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "backends/ScratchDir.h"
#include "backends/sdl/PngDecoder.h"

namespace ww::test {
namespace {

TEST(PngWriterTest, ChecksumsMatchTheirPublishedCheckValues) {
  const char* text = "123456789";
  EXPECT_EQ(PngWriter::crc32(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

// A screen of the game is flat colour and gentle gradients: it must come out far smaller than its
// pixels, and read back exactly.
TEST(PngWriterTest, AScreenOfFlatColoursAndGradientsIsCompressedAndReadsBackExactly) {
  // At most the gradients reach 40 + 959 / 8 = 159 and 90 + 959 / 12 = 169, so neither wraps round
  // in a byte.
  constexpr int kWidth = 540, kHeight = 960;
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = pixels.data() + (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
      const bool button = x > 100 && x < 440 && y > 400 && y < 520;
      p[0] = button ? 255 : static_cast<uint8_t>(40 + y / 8);
      p[1] = button ? 255 : static_cast<uint8_t>(90 + y / 12);
      p[2] = button ? 255 : 160;
      p[3] = 255;
    }
  const std::vector<uint8_t> file = PngWriter::encode(kWidth, kHeight, pixels.data(), kWidth * 4);
  // The pixels take 540 * 960 * 4 = 2,073,600 bytes, so the file must stay under 41,472.
  EXPECT_LT(file.size(), pixels.size() / 50) << file.size() << " bytes";
  const DecodedPng png = decodePng(file);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_TRUE(png.rgba == pixels);
}

TEST(PngWriterTest, ADamagedFileIsNotReadAsAnImage) {
  const uint8_t pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<uint8_t> file = PngWriter::encode(2, 2, pixels, 8);
  ASSERT_TRUE(decodePng(file).ok);
  // The file ends with the 12 bytes of IEND, and before them come the 4 bytes of the IDAT chunk's
  // CRC, so 20 from the end is still within the data. The CRC is checked before inflating, which
  // is why the error names it and not zlib.
  file[file.size() - 20] ^= 0x40;  // inside the image data
  const DecodedPng png = decodePng(file);
  EXPECT_FALSE(png.ok);
  EXPECT_NE(png.error.find("bad CRC in IDAT"), std::string::npos) << png.error;
}

TEST(PngWriterTest, PixelsReadBackExactlyWhateverTheSize) {
  struct Case {
    int w, h;
  };
  // 1 x 1; a row stride wider than the image; a larger image.
  for (const Case c : {Case{1, 1}, Case{3, 2}, Case{200, 150}}) {
    // Eight bytes of padding follow each row. They get the same running pattern as the pixels, so
    // an encoder that ignored the stride would give wrong rows from the second one on.
    const size_t stride = static_cast<size_t>(c.w) * 4 + 8;
    std::vector<uint8_t> pixels(stride * static_cast<size_t>(c.h));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + 3);
    const DecodedPng png = decodePng(PngWriter::encode(c.w, c.h, pixels.data(), stride));
    ASSERT_TRUE(png.ok) << c.w << "x" << c.h << ": " << png.error;
    EXPECT_EQ(png.width, c.w);
    EXPECT_EQ(png.height, c.h);
    // Compared row by row because the decoded image has no padding between its rows.
    for (int y = 0; y < c.h; ++y)
      EXPECT_EQ(std::memcmp(png.rgba.data() + static_cast<size_t>(y * c.w) * 4, pixels.data() + stride * y,
                            static_cast<size_t>(c.w) * 4),
                0)
          << c.w << "x" << c.h << " row " << y;
  }
}

TEST(PngWriterTest, AFileThatCannotBeWrittenIsReportedNotThrown) {
  const uint8_t pixel[4] = {1, 2, 3, 4};
  std::string error;
  EXPECT_FALSE(PngWriter::write("/nonexistent-dir/x.png", 1, 1, pixel, 4, error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
  // An image of no size is refused as well, with a path that could otherwise be written.
  EXPECT_FALSE(PngWriter::write("unused.png", 0, 0, pixel, 4, error));
}

TEST(PngWriterTest, WritesAFile) {
  ScratchDir dir;
  // Two different colours with different alpha, so swapped channels or swapped pixels would show.
  const uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
  std::string error;
  const std::string path = dir.path() + "/two.png";
  ASSERT_TRUE(PngWriter::write(path, 2, 1, pixels, 8, error)) << error;
  const DecodedPng png = readPng(path);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(png.pixel(1, 0), 0x0000FF80u);
}

}  // namespace
}  // namespace ww::test
#endif
