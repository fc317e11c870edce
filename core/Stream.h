// Streams of bytes: the abstract stream and the memory stream that holds its bytes itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TStream {
 public:
  virtual ~TStream() = default;

  // Reads up to `count` bytes at the position and moves past them; gives how many it read.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes `count` bytes at the position, growing the stream as needed, and moves past them.
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual std::uint64_t Size() const = 0;
  virtual std::uint64_t Position() const = 0;
  virtual void SetPosition(std::uint64_t position) = 0;

  // Reads exactly `count` bytes, or raises EReadError "Stream read error" (having read what there
  // was).
  void ReadBuffer(void* buffer, std::size_t count);
  std::int32_t ReadInt32LE();
  void WriteInt32LE(std::int32_t value);
  // Copies `count` bytes from the source's position into this stream; with `count` 0, the whole
  // source from its first byte. Raises "Stream read error" when the source has fewer.
  virtual void CopyFrom(TStream& source, std::uint64_t count);
};

class TMemoryStream : public TStream {
 public:
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Size() const override { return bytes_.size(); }
  std::uint64_t Position() const override { return position_; }
  void SetPosition(std::uint64_t position) override { position_ = position; }

  // Reads straight into the stream's own memory, which grows geometrically: no bytes are copied
  // twice, and nothing is allocated that the source does not fill.
  void CopyFrom(TStream& source, std::uint64_t count) override;
  // Makes room for `size` bytes in all: writes up to there move no bytes already held. The size
  // and the position stay as they were.
  void Reserve(std::uint64_t size) { bytes_.reserve(static_cast<std::size_t>(size)); }
  // Grows with zero bytes or cuts to `size`; the position stays where it was.
  void SetSize(std::uint64_t size);
  void Clear();
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t position_ = 0;  // may stand beyond the end; a write there fills the gap with zeros
};
