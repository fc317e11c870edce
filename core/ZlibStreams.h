// zlib's compression and decompression as streams: one writes a zlib stream into a target
// stream, the other reads the inflated bytes of a zlib stream from a source stream.
#pragma once

#include <cstdint>
#include <memory>
#include "base/Exception.h"
#include "core/Stream.h"

// zlib rejected the bytes (any negative zlib result): the message is "Error".
class EZlibError : public Exception {
 public:
  EZlibError() : Exception("Error") {}
};

// A stream used against its direction (reading a compressor, writing a decompressor, seeking).
class EStreamError : public Exception {
 public:
  EStreamError() : Exception("Invalid stream operation") {}
};

class TCompressionStream : public TStream {
 public:
  // `level` is zlib's: 1 to 9, or -1 for its default; the window and memory are zlib's defaults.
  TCompressionStream(TStream& target, int level);
  // Finishes the zlib stream (on failure too, as far as the target takes it) and releases zlib.
  ~TCompressionStream() override;

  void Write(const void* buffer, std::size_t count) override;
  std::size_t Read(void* buffer, std::size_t count) override;
  std::uint64_t Size() const override;
  std::uint64_t Position() const override { return Size(); }
  void SetPosition(std::uint64_t position) override;

 private:
  struct State;
  void Deflate(int flush);
  std::unique_ptr<State> state_;
  TStream& target_;
};

class TDecompressionStream : public TStream {
 public:
  // Inflates the zlib stream that starts at the source's position.
  explicit TDecompressionStream(TStream& source);
  ~TDecompressionStream() override;

  // Gives fewer bytes than asked once the zlib stream, or the source, has ended.
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Size() const override;
  std::uint64_t Position() const override { return Size(); }
  void SetPosition(std::uint64_t position) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
  TStream& source_;
};
