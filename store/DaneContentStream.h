// The decoded content of a store item read straight from the bytes the item holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Stream.h"

class TDecompressionStream;

// A compressed content is inflated as it is read and never held whole, so that a reader that
// decodes it (a picture) does not hold it twice; a plain one is read as it is held.
class TDaneContentStream : public TStream {
 public:
  // `held`: the item's bytes, which must stay as they are while the stream lasts; compressed, they
  // are one zlib stream of the content's size word and the content. A negative size word raises
  // EReadError "Stream read error", a damaged zlib stream EZlibError.
  TDaneContentStream(const std::vector<std::uint8_t>& held, bool compressed);
  ~TDaneContentStream() override;

  // Gives fewer bytes than asked at the content's end, or where the held bytes end before it.
  std::size_t Read(void* buffer, std::size_t count) override;
  // Raises EStreamError: the content is the item's.
  void Write(const void* buffer, std::size_t count) override;
  // The size the size word gives.
  std::uint64_t Size() const override { return size_; }
  std::uint64_t Position() const override { return position_; }
  // Forward, the bytes between are inflated and dropped; backward, inflated again from the start.
  void SetPosition(std::uint64_t position) override;

 private:
  class THeldBytes;
  // Starts reading the held bytes again, after the size word where they are compressed.
  void Restart();

  std::unique_ptr<THeldBytes> held_;
  std::unique_ptr<TDecompressionStream> inflated_;
  bool compressed_;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
};
