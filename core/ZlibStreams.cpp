// The zlib streams, driven through zlib's own stream interface in chunks of 64 KiB.
#include "core/ZlibStreams.h"

#include <zlib.h>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Inputs and outputs of one call of zlib are at most a chunk, so they fit its 32-bit counts.
uInt ChunkOf(std::size_t count) { return static_cast<uInt>(count < ChunkSize ? count : ChunkSize); }

}  // namespace

struct TCompressionStream::State {
  z_stream zlib{};
  unsigned char output[ChunkSize];
  bool finished = false;
};

TCompressionStream::TCompressionStream(TStream& target, int level)
    : state_(std::make_unique<State>()), target_(target) {
  if (deflateInit(&state_->zlib, level) != Z_OK) throw EZlibError();
}

TCompressionStream::~TCompressionStream() {
  try {
    if (!state_->finished) Deflate(Z_FINISH);
  } catch (...) {
    // A destructor cannot pass on the target's failure; the stream stays unfinished.
  }
  deflateEnd(&state_->zlib);
}

void TCompressionStream::Deflate(int flush) {
  z_stream& zlib = state_->zlib;
  int result = Z_OK;
  do {
    zlib.next_out = state_->output;
    zlib.avail_out = sizeof state_->output;
    result = deflate(&zlib, flush);
    if (result < 0 && result != Z_BUF_ERROR) throw EZlibError();
    target_.Write(state_->output, sizeof state_->output - zlib.avail_out);
  } while (zlib.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  if (flush == Z_FINISH) state_->finished = true;
}

void TCompressionStream::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  while (count > 0) {
    const uInt chunk = ChunkOf(count);
    state_->zlib.next_in = const_cast<unsigned char*>(bytes);
    state_->zlib.avail_in = chunk;
    while (state_->zlib.avail_in > 0) Deflate(Z_NO_FLUSH);
    bytes += chunk;
    count -= chunk;
  }
}

std::size_t TCompressionStream::Read(void*, std::size_t) { throw EStreamError(); }
std::uint64_t TCompressionStream::Size() const { return state_->zlib.total_in; }
void TCompressionStream::SetPosition(std::uint64_t) { throw EStreamError(); }

struct TDecompressionStream::State {
  z_stream zlib{};
  unsigned char input[ChunkSize];
  bool ended = false;
};

TDecompressionStream::TDecompressionStream(TStream& source)
    : state_(std::make_unique<State>()), source_(source) {
  if (inflateInit(&state_->zlib) != Z_OK) throw EZlibError();
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&state_->zlib); }

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  z_stream& zlib = state_->zlib;
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t taken = 0;
  while (taken < count && !state_->ended) {
    if (zlib.avail_in == 0) {
      zlib.next_in = state_->input;
      zlib.avail_in = static_cast<uInt>(source_.Read(state_->input, sizeof state_->input));
      if (zlib.avail_in == 0) break;  // the source ran out before the zlib stream ended
    }
    const uInt chunk = ChunkOf(count - taken);
    zlib.next_out = bytes + taken;
    zlib.avail_out = chunk;
    const int result = inflate(&zlib, Z_NO_FLUSH);
    if (result < 0 && result != Z_BUF_ERROR) throw EZlibError();
    if (result == Z_NEED_DICT) throw EZlibError();
    taken += chunk - zlib.avail_out;
    if (result == Z_STREAM_END) state_->ended = true;
  }
  return taken;
}

void TDecompressionStream::Write(const void*, std::size_t) { throw EStreamError(); }
std::uint64_t TDecompressionStream::Size() const { return state_->zlib.total_out; }
void TDecompressionStream::SetPosition(std::uint64_t) { throw EStreamError(); }
