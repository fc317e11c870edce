// Reading an item's content from its held bytes, inflating as it goes.
#include "store/DaneContentStream.h"

#include <algorithm>
#include <cstring>

#include "core/Errors.h"
#include "core/ZlibStreams.h"

// The held bytes as a stream of their own: the item's own stream keeps its position.
class TDaneContentStream::THeldBytes : public TStream {
 public:
  explicit THeldBytes(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    // A position past the end gives 0 bytes; without the test the unsigned subtraction would wrap
    // to a huge count.
    const std::size_t taken =
        position_ < bytes_.size() ? std::min(count, bytes_.size() - position_) : 0;
    if (taken > 0) std::memcpy(buffer, bytes_.data() + position_, taken);
    position_ += taken;
    return taken;
  }
  void Write(const void*, std::size_t) override { throw EStreamError(); }
  std::uint64_t Size() const override { return bytes_.size(); }
  std::uint64_t Position() const override { return position_; }
  void SetPosition(std::uint64_t position) override {
    position_ = static_cast<std::size_t>(position);
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t position_ = 0;
};

TDaneContentStream::TDaneContentStream(const std::vector<std::uint8_t>& held, bool compressed)
    : held_(std::make_unique<THeldBytes>(held)), compressed_(compressed) {
  Restart();
}

TDaneContentStream::~TDaneContentStream() = default;

void TDaneContentStream::Restart() {
  // Rewound before the inflater is made, since that reads the held bytes from where they stand.
  held_->SetPosition(0);
  position_ = 0;
  if (!compressed_) {
    size_ = held_->Size();
    return;
  }
  inflated_.reset();
  inflated_ = std::make_unique<TDecompressionStream>(*held_);
  // Taking the size word here leaves the inflater at the content's first byte, which is position 0
  // to callers.
  const std::int32_t size = inflated_->ReadInt32LE();
  if (size < 0) throw EReadError(StreamReadError);
  size_ = static_cast<std::uint64_t>(size);
}

std::size_t TDaneContentStream::Read(void* buffer, std::size_t count) {
  if (position_ >= size_) return 0;
  // Capped at what is left by the size word: with size 10 and position 8, a request for 4 asks for
  // 2.
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - position_));
  const std::size_t taken =
      compressed_ ? inflated_->Read(buffer, wanted) : held_->Read(buffer, wanted);
  position_ += taken;
  return taken;
}

void TDaneContentStream::Write(const void*, std::size_t) { throw EStreamError(); }

void TDaneContentStream::SetPosition(std::uint64_t position) {
  if (!compressed_) {
    held_->SetPosition(position);
    position_ = position;
    return;
  }
  // After a restart position_ is 0, so the loop below serves both directions: from 5000 back to
  // 100, it drops 100 bytes.
  if (position < position_) Restart();
  std::uint8_t dropped[4096];
  while (position_ < position) {
    const auto chunk =
        static_cast<std::size_t>(std::min<std::uint64_t>(position - position_, sizeof dropped));
    // Nothing more comes at the content's end; without the break a target past it would loop
    // forever.
    if (Read(dropped, chunk) == 0) break;
  }
  // A target past the end is kept, as for plain content, and Read gives 0 there.
  position_ = position;
}
