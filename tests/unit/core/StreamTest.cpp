// Streams: exact reads fail with "Stream read error", little-endian integers, copying.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "core/Stream.h"

namespace {

TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

TEST(Stream, ReadsLittleEndianIntegers) {
  TMemoryStream stream = StreamOf(std::string("\xDF\x50\x02\x00\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(stream.ReadInt32LE(), 151775);
  EXPECT_EQ(stream.ReadInt32LE(), -1);
  TMemoryStream written;
  written.WriteInt32LE(151771);
  EXPECT_EQ(written.Bytes(), (std::vector<std::uint8_t>{0xDB, 0x50, 0x02, 0x00}));
}

TEST(Stream, AShortReadFailsAfterTakingWhatThereWas) {
  TMemoryStream stream = StreamOf("abc");
  char buffer[4];
  try {
    stream.ReadBuffer(buffer, 4);
    FAIL() << "read 4 bytes from 3";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "Stream read error");
  }
  EXPECT_EQ(stream.Position(), 3u);
  EXPECT_THROW(stream.ReadInt32LE(), EReadError);
}

TEST(Stream, WritesBeyondTheEndFillWithZeros) {
  TMemoryStream stream;
  stream.SetPosition(2);
  stream.Write("x", 1);
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{0, 0, 'x'}));
  stream.SetSize(1);
  EXPECT_EQ(stream.Size(), 1u);
  EXPECT_EQ(stream.Position(), 3u);
  char c;
  EXPECT_EQ(stream.Read(&c, 1), 0u);
}

TEST(Stream, CopiesACountFromThePositionOrTheWholeSource) {
  TMemoryStream source = StreamOf("0123456789");
  source.SetPosition(4);
  TMemoryStream target;
  target.CopyFrom(source, 3);
  EXPECT_EQ(std::string(target.Bytes().begin(), target.Bytes().end()), "456");
  target.CopyFrom(source, 0);
  EXPECT_EQ(std::string(target.Bytes().begin(), target.Bytes().end()), "4560123456789");
  source.SetPosition(8);
  EXPECT_THROW(target.CopyFrom(source, 3), EReadError);
}

}  // namespace
