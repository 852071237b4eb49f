// The Windows icon group file: six images in the stated order and formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Puts four bytes together, the lowest first; at + 3 must be an index inside b, since nothing here
// checks it.
std::uint32_t U32(const std::vector<unsigned char> &b, std::size_t at)
{
    // The top byte is widened to unsigned first: as an int, 0x80 or more shifted by 24 would not
    // fit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<unsigned char> &b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(IconGroup, SixImagesLargestAsPngTheRestAs32BitBitmaps)
{
    std::ifstream in(RESONAUT_ICO, std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(U16(ico, 0), 0);
    EXPECT_EQ(U16(ico, 2), 1);  // an icon, not a cursor
    ASSERT_EQ(U16(ico, 4), 6);

    const int sizes[] = {256, 128, 64, 48, 32, 16};
    for (int i = 0; i < 6; ++i) {
        // Entries of 16 bytes follow the 6-byte header, so the third image's starts at 38.
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const int size = sizes[i];
        SCOPED_TRACE(size);
        // One byte cannot hold 256, so that size is stored as 0; 128 stays 128.
        EXPECT_EQ(ico[entry], size % 256);
        EXPECT_EQ(ico[entry + 1], size % 256);
        EXPECT_EQ(U16(ico, entry + 4), 1);   // planes
        EXPECT_EQ(U16(ico, entry + 6), 32);  // bits per pixel
        const std::uint32_t length = U32(ico, entry + 8), offset = U32(ico, entry + 12);
        // Adding as size_t keeps a 64-bit build's sum from wrapping; stopping here keeps later
        // reads off a bad offset.
        ASSERT_LE(std::size_t{offset} + length, ico.size());
        if (size == 256) {
            EXPECT_EQ(std::memcmp(&ico[offset], "\x89PNG\r\n\x1a\n", 8), 0);
            // Bytes 00 00 01 00 mean 256 in PNG order, but U32 reads them as 0x00010000.
            EXPECT_EQ(U32(ico, offset + 16), 0x00010000u);  // IHDR width 256, big-endian
            continue;
        }
        EXPECT_EQ(U32(ico, offset), 40u);                             // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<int>(U32(ico, offset + 4)), size);      // width
        EXPECT_EQ(static_cast<int>(U32(ico, offset + 8)), 2 * size);  // colour and mask
        EXPECT_EQ(U16(ico, offset + 14), 32);
        EXPECT_EQ(U32(ico, offset + 16), 0u);  // uncompressed
        // Mask rows take one bit per pixel, padded to four bytes: 48 pixels need 8 bytes, 16 need
        // 4.
        const std::uint32_t maskStride = (static_cast<std::uint32_t>(size) + 31) / 32 * 4;
        EXPECT_EQ(length,
                  40 + static_cast<std::uint32_t>(size * size * 4) + maskStride * static_cast<std::uint32_t>(size));
    }
}

}  // namespace
