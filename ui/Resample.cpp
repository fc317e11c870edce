// The keyed filters: the source pixels each output pixel takes, column by column and row by row,
// and their mask-weighted average.
#include "ui/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The source pixels that one output pixel takes along one axis, and the weight of each.
struct Span {
  int first = 0;
  std::vector<double> weights;  // of pixels first, first + 1, ...
};

// The area filter's spans of `outputs` pixels over `inputs`: output i covers
// [i, i + 1) × inputs / outputs.
std::vector<Span> AreaSpans(int inputs, int outputs) {
  std::vector<Span> spans(static_cast<std::size_t>(outputs));
  const double step = static_cast<double>(inputs) / outputs;
  for (int i = 0; i < outputs; ++i) {
    const double from = i * step;
    const double to = (i + 1) * step;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(std::floor(from));
    const int last = std::min(inputs - 1, static_cast<int>(std::ceil(to)) - 1);
    for (int pixel = span.first; pixel <= last; ++pixel) {
      span.weights.push_back(std::min<double>(to, pixel + 1) - std::max<double>(from, pixel));
    }
  }
  return spans;
}

// The Catmull-Rom kernel at a distance of t source pixels: 1 at 0, 0 at every other whole pixel,
// slightly negative between 1 and 2, which keeps edges sharp.
double CatmullRom(double t) {
  t = std::abs(t);
  if (t < 1) return (1.5 * t - 2.5) * t * t + 1;
  if (t < 2) return ((-0.5 * t + 2.5) * t - 4) * t + 2;
  return 0;
}

// The Catmull-Rom spans of `outputs` pixels over fewer `inputs`: output i's centre lies at
// (i + 0.5) × inputs / outputs; beyond the picture's ends its edge pixels stand in.
std::vector<Span> CatmullRomSpans(int inputs, int outputs) {
  std::vector<Span> spans(static_cast<std::size_t>(outputs));
  const double step = static_cast<double>(inputs) / outputs;
  for (int i = 0; i < outputs; ++i) {
    const double centre = (i + 0.5) * step - 0.5;
    const int nearest = static_cast<int>(std::floor(centre));
    Span& span = spans[static_cast<std::size_t>(i)];
    span.first = std::clamp(nearest - 1, 0, inputs - 1);
    const int last = std::clamp(nearest + 2, 0, inputs - 1);
    span.weights.assign(static_cast<std::size_t>(last - span.first + 1), 0.0);
    for (int pixel = nearest - 1; pixel <= nearest + 2; ++pixel) {
      const int taken = std::clamp(pixel, 0, inputs - 1);
      span.weights[static_cast<std::size_t>(taken - span.first)] += CatmullRom(centre - pixel);
    }
  }
  return spans;
}

std::uint32_t Channel(TRgb colour, int shift) { return colour >> shift & 0xFF; }

// What the spans take of the source at one output pixel: the weights of the key colour and of the
// rest, and the rest's colours weighted.
struct Taken {
  double ground = 0;
  double covered = 0;
  double red = 0, green = 0, blue = 0;
};

// Adds one source pixel, weighted, to what is taken.
void Add(Taken& taken, TRgb pixel, double weight, TRgb key) {
  if (pixel == key) {
    taken.ground += weight;
    return;
  }
  taken.covered += weight;
  taken.red += weight * Channel(pixel, 16);
  taken.green += weight * Channel(pixel, 8);
  taken.blue += weight * Channel(pixel, 0);
}

Taken Take(const TBitmap& source, const Span& column, const Span& row, TRgb key) {
  Taken taken;
  for (std::size_t y = 0; y < row.weights.size(); ++y) {
    for (std::size_t x = 0; x < column.weights.size(); ++x) {
      const TRgb pixel =
          source.Pixel(column.first + static_cast<int>(x), row.first + static_cast<int>(y));
      Add(taken, pixel, row.weights[y] * column.weights[x], key);
    }
  }
  return taken;
}

// What a column's span takes of source row y.
Taken TakeAcross(const TBitmap& source, const Span& column, int y, TRgb key) {
  Taken taken;
  for (std::size_t x = 0; x < column.weights.size(); ++x) {
    Add(taken, source.Pixel(column.first + static_cast<int>(x), y), column.weights[x], key);
  }
  return taken;
}

// The average of what is not the key colour, each channel within 0 to 255 (Catmull-Rom's negative
// weights may overshoot), never the key colour itself.
TRgb PaintedAverage(const Taken& taken, TRgb key) {
  const auto mean = [&](double sum) {
    return static_cast<std::uint32_t>(std::clamp<long>(std::lround(sum / taken.covered), 0, 255));
  };
  const TRgb colour = mean(taken.red) << 16 | mean(taken.green) << 8 | mean(taken.blue);
  if (colour != key) return colour;
  return Channel(key, 0) < 0xFF ? colour + 1 : colour - 1;
}

// How much of 255 the pixels that are not the key colour take: most pixels take none of the key
// colour, or nothing else, and cost no division.
long Share(const Taken& taken) {
  if (taken.ground == 0) return 255;
  if (taken.covered == 0) return 0;
  return std::clamp<long>(std::lround(255 * taken.covered / (taken.ground + taken.covered)), 0,
                          255);
}

// Across first: each source row that the output rows take, filtered along it once and kept while
// the output rows still take it (the spans of successive rows start in order), so that an output
// pixel costs the taps of its column and its row, not their product.
class TRowsAcross {
 public:
  TRowsAcross(const TBitmap& source, const std::vector<Span>& columns, TRgb key)
      : source_(source), columns_(columns), key_(key) {}

  // What `span` takes down the filtered rows at output column `column`.
  Taken Down(const Span& span, std::size_t column) {
    Keep(span);
    Taken taken;
    for (std::size_t y = 0; y < span.weights.size(); ++y) {
      const Taken& across = rows_[static_cast<std::size_t>(span.first - first_) + y][column];
      const double weight = span.weights[y];
      taken.ground += weight * across.ground;
      taken.covered += weight * across.covered;
      taken.red += weight * across.red;
      taken.green += weight * across.green;
      taken.blue += weight * across.blue;
    }
    return taken;
  }

 private:
  void Keep(const Span& span) {
    const int last = span.first + static_cast<int>(span.weights.size()) - 1;
    while (!rows_.empty() && first_ < span.first) {
      rows_.erase(rows_.begin());
      ++first_;
    }
    if (rows_.empty()) first_ = span.first;
    while (first_ + static_cast<int>(rows_.size()) <= last) {
      const int y = first_ + static_cast<int>(rows_.size());
      std::vector<Taken> row;
      row.reserve(columns_.size());
      for (const Span& column : columns_) row.push_back(TakeAcross(source_, column, y, key_));
      rows_.push_back(std::move(row));
    }
  }

  const TBitmap& source_;
  const std::vector<Span>& columns_;
  TRgb key_;
  int first_ = 0;                         // the source row of rows_[0]
  std::vector<std::vector<Taken>> rows_;  // filtered across, one Taken per output column
};

// The output's pixels as they are made, in order: each pixel's colour and coverage, and the
// painted colour of the key pixels partly covered.
class TPixelsMade {
 public:
  explicit TPixelsMade(std::size_t count) {
    pixels_.reserve(count);
    coverage_.reserve(count);
  }

  void Add(const Taken& taken, TRgb key) {
    const long share = Share(taken);
    // The key colour's test is the area filter's own, compared as it always was; the coverage
    // agrees with it at the half.
    const bool ground = taken.ground > taken.covered;
    const auto covered =
        static_cast<std::uint8_t>(ground ? std::min(share, 127L) : std::max(share, 128L));
    partly_ = partly_ || (covered != 0 && covered != 255);
    coverage_.push_back(covered);
    if (ground && covered != 0) fringe_.push_back(PaintedAverage(taken, key));
    pixels_.push_back(ground ? key : PaintedAverage(taken, key));
  }

  TBitmap Picture(int width, int height) {
    TBitmap result(width, height, std::move(pixels_));
    if (partly_) result.SetCoverage(std::move(coverage_), std::move(fringe_));
    return result;
  }

 private:
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint8_t> coverage_;
  std::vector<std::uint32_t> fringe_;
  bool partly_ = false;
};

std::size_t CountOf(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The picture whose pixel (i, j) is what takeAt(i, j) takes, asked row by row.
template <typename TakeAt>
TBitmap Resample(int width, int height, TRgb key, TakeAt takeAt) {
  TPixelsMade made(CountOf(width, height));
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      made.Add(takeAt(static_cast<std::size_t>(i), static_cast<std::size_t>(j)), key);
    }
  }
  return made.Picture(width, height);
}

// Every output pixel's taps taken from the source at once: the area filter's pixels, bit for bit
// as it has always made them.
TBitmap ResampleWhole(const TBitmap& source, int width, int height, TRgb key,
                      const std::vector<Span>& columns, const std::vector<Span>& rows) {
  return Resample(width, height, key, [&](std::size_t i, std::size_t j) {
    return Take(source, columns[i], rows[j], key);
  });
}

}  // namespace

// Enlarging along an axis filters across first (TRowsAcross); shrinking along both, every
// output pixel takes its taps at once, bit for bit as the area filter has always made them.
struct TKeyedResampling::TState {
  TState(const TBitmap& source, int width, int height, TRgb key)
      : source(source), width(width), height(height), key(key), made(CountOf(width, height)) {}

  const TBitmap& source;
  int width, height;
  TRgb key;
  std::vector<Span> columns, rows;
  std::unique_ptr<TRowsAcross> across;
  TPixelsMade made;
  int row = 0;  // the next output row to make
  TBitmap result;
  bool whole = false;
};

TKeyedResampling::TKeyedResampling(const TBitmap& source, int width, int height, TRgb key)
    : state_(std::make_unique<TState>(source, width, height, key)) {
  TState& state = *state_;
  if (width == source.Width() && height == source.Height()) {
    state.result = source;
    state.whole = true;
    return;
  }
  if (width <= 0 || height <= 0) {
    state.result = state.made.Picture(width, height);
    state.whole = true;
    return;
  }
  const auto spans = [](int inputs, int outputs) {
    return outputs > inputs ? CatmullRomSpans(inputs, outputs) : AreaSpans(inputs, outputs);
  };
  state.columns = spans(source.Width(), width);
  state.rows = spans(source.Height(), height);
  if (width > source.Width() || height > source.Height())
    state.across = std::make_unique<TRowsAcross>(source, state.columns, key);
}

TKeyedResampling::~TKeyedResampling() = default;

int TKeyedResampling::Width() const { return state_->width; }
int TKeyedResampling::Height() const { return state_->height; }

bool TKeyedResampling::Continue(std::size_t pixels) {
  TState& state = *state_;
  std::size_t made = 0;
  while (!state.whole && made < pixels) {
    const Span& row = state.rows[static_cast<std::size_t>(state.row)];
    for (std::size_t i = 0; i < state.columns.size(); ++i) {
      state.made.Add(state.across ? state.across->Down(row, i)
                                  : Take(state.source, state.columns[i], row, state.key),
                     state.key);
    }
    made += state.columns.size();
    if (++state.row == state.height) {
      state.result = state.made.Picture(state.width, state.height);
      state.across.reset();
      state.whole = true;
    }
  }
  return state.whole;
}

TBitmap TKeyedResampling::Result() { return std::move(state_->result); }

TBitmap ResampleKeyed(const TBitmap& source, int width, int height, TRgb key) {
  TKeyedResampling resampling(source, width, height, key);
  resampling.Continue(CountOf(width, height));
  return resampling.Result();
}

TBitmap ResampleKeyedByArea(const TBitmap& source, int width, int height, TRgb key) {
  if (width == source.Width() && height == source.Height()) return source;
  return ResampleWhole(source, width, height, key, AreaSpans(source.Width(), width),
                       AreaSpans(source.Height(), height));
}
