// Benchmarks of decoding a skin-sized item: zlib's own inflate of the same bytes as the yardstick,
// the first DataStream (which decodes), and the later ones (which only rewind).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "store/Dane.h"
#include "tests/bench/Fastest.h"

namespace {

// A 430 × 561 24-bit bitmap file of soft spots on a warm ground, as big as the skin's.
std::string SkinSizedBitmap() {
  constexpr int Width = 430;
  constexpr int Height = 561;
  constexpr int RowBytes = (Width * 3 + 3) / 4 * 4;
  std::string file(54 + RowBytes * Height, '\0');
  auto put32 = [&file](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, Width);
  put32(22, Height);
  file[26] = 1;
  file[28] = 24;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const bool spot = ((x / 37 + y / 41) % 3 == 0) &&
                        ((x % 37 - 18) * (x % 37 - 18) + (y % 41 - 20) * (y % 41 - 20) < 200);
      const std::size_t at = 54 + static_cast<std::size_t>(y) * RowBytes + x * 3;
      file[at] = static_cast<char>(spot ? 40 : 90 + y / 8);
      file[at + 1] = static_cast<char>(spot ? 90 : 180 + x / 16);
      file[at + 2] = static_cast<char>(spot ? 140 : 240);
    }
  }
  return file;
}

// An item holding the bitmap encoded at clMax, as the window description carries "menu".
struct HeldItem {
  TDane store{nullptr};
  TDaneItem& item = store.StoredItems()->Add();
  TMemoryStream payload;

  explicit HeldItem(const std::string& content) {
    item.SetCompression(clMax);
    TMemoryStream source;
    source.Write(content.data(), content.size());
    item.LoadFromStream(&source);
    item.WriteData(payload);
  }
  // The encoded bytes, as zlib sees them: the payload after its length word.
  std::string Compressed() const {
    return std::string(payload.Bytes().begin() + 4, payload.Bytes().end());
  }
  // Puts the encoded bytes back as the description reader does: the store loading, the level
  // only recorded.
  void Reload() {
    payload.SetPosition(0);
    store.SetLoading();
    item.SetCompression(clMax);
    item.ReadData(payload);
    store.Loaded();
  }
};

// zlib's uncompress into memory of its own, as the decoded content needs: a fresh buffer of the
// right size each time, which the system must first hand out.
void ZlibInflate(benchmark::State& state) {
  const HeldItem held(SkinSizedBitmap());
  const std::string compressed = held.Compressed();
  const std::size_t inflatedSize = SkinSizedBitmap().size() + 4;
  for (auto _ : state) {
    std::vector<unsigned char> out(inflatedSize);
    uLongf length = out.size();
    uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(compressed.data()),
               compressed.size());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(ZlibInflate)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

// Each round puts the encoded bytes back first: that costs a copy of the 150 KB payload, far
// less than pausing the clock would (under Wine a pause asks the system for thread times).
void FirstDataStream(benchmark::State& state) {
  HeldItem held(SkinSizedBitmap());
  for (auto _ : state) {
    held.Reload();
    benchmark::DoNotOptimize(held.item.DataStream());
  }
}
BENCHMARK(FirstDataStream)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

void LaterDataStream(benchmark::State& state) {
  HeldItem held(SkinSizedBitmap());
  held.item.DataStream();
  for (auto _ : state) benchmark::DoNotOptimize(held.item.DataStream());
}
BENCHMARK(LaterDataStream)->UseRealTime()->ComputeStatistics("min", Fastest);

}  // namespace
