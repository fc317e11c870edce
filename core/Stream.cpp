// Streams: exact reads, little-endian integers, copying, and the memory stream.
#include "core/Stream.h"

#include <algorithm>
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (Read(buffer, count) != count) throw EReadError(StreamReadError);
}

std::int32_t TStream::ReadInt32LE() {
  std::uint8_t bytes[4];
  ReadBuffer(bytes, sizeof bytes);
  return static_cast<std::int32_t>(ReadUInt32LE(bytes));
}

void TStream::WriteInt32LE(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  Write(bytes, sizeof bytes);
}

void TStream::CopyFrom(TStream& source, std::uint64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  std::uint8_t buffer[64 * 1024];
  while (count > 0) {
    const std::size_t chunk =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof buffer));
    source.ReadBuffer(buffer, chunk);
    Write(buffer, chunk);
    count -= chunk;
  }
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  if (position_ >= bytes_.size()) return 0;
  const std::size_t available = static_cast<std::size_t>(bytes_.size() - position_);
  const std::size_t taken = std::min(count, available);
  if (taken > 0) std::memcpy(buffer, bytes_.data() + position_, taken);
  position_ += taken;
  return taken;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  if (position_ == bytes_.size()) {
    // Appending grows the buffer geometrically without first filling it with zeros.
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    bytes_.insert(bytes_.end(), bytes, bytes + count);
    position_ += count;
    return;
  }
  const std::uint64_t end = position_ + count;
  if (end > bytes_.size()) bytes_.resize(static_cast<std::size_t>(end));
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ = end;
}

void TMemoryStream::CopyFrom(TStream& source, std::uint64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr std::uint64_t ChunkSize = 256 * 1024;
  while (count > 0) {
    const auto chunk = static_cast<std::size_t>(std::min(count, ChunkSize));
    const std::size_t oldSize = bytes_.size();
    const auto end = static_cast<std::size_t>(position_ + chunk);
    if (end > oldSize) {
      if (end > bytes_.capacity()) bytes_.reserve(std::max(end, 2 * bytes_.capacity()));
      bytes_.resize(end);
    }
    const std::size_t got = source.Read(bytes_.data() + position_, chunk);
    position_ += got;
    if (got < chunk) {
      bytes_.resize(std::max<std::size_t>(oldSize, static_cast<std::size_t>(position_)));
      throw EReadError(StreamReadError);
    }
    count -= got;
  }
}

void TMemoryStream::SetSize(std::uint64_t size) { bytes_.resize(static_cast<std::size_t>(size)); }

void TMemoryStream::Clear() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  position_ = 0;
}
