// Reading Windows bitmap files: 24 and 32 bits, both row orders, and everything else refused, the
// size alone too; a picture's identity; a picture control's picture for twice the density, decoded
// alone, twice the size or refused; a picture control sized by a picture not decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace {

// A bitmap file of width × height pixels; pixel (x, y), y from the top, is red x, green y, blue 7.
std::string BitmapFile(int width, int height, int bitCount, bool bottomUp = true) {
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and are stored
  // in 16, while at 32 bits they take 20 and need no padding.
  const int rowBytes = (width * bitCount / 8 + 3) / 4 * 4;
  // The headers take 54 bytes and the pixels follow. The zero fill also stands for the fields not
  // set below, among them the compression field at 30, where 0 means uncompressed.
  std::string file(54 + rowBytes * height, '\0');
  auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    // Lowest byte first, as the format stores its numbers.
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  // A negative height marks rows stored from the top; the cast keeps its two's complement bits.
  put(22, static_cast<std::uint32_t>(bottomUp ? height : -height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bitCount), 2);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up file of height 3, the top line y = 0 is stored as row 2.
    const int row = bottomUp ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(row * rowBytes + x * bitCount / 8);
      file[at] = 7;
      file[at + 1] = static_cast<char>(y);
      file[at + 2] = static_cast<char>(x);
      // The fourth byte is filled so that the reading test shows it is left out of the pixel's
      // value.
      if (bitCount == 32) file[at + 3] = static_cast<char>(255);
    }
  }
  return file;
}

TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

struct GoodCase {
  int bitCount;
  bool bottomUp;
};

class ReadsBitmap : public testing::TestWithParam<GoodCase> {};

TEST_P(ReadsBitmap, PixelByPixelFromTheTop) {
  // Unequal sides show up swapped axes, and a width of 5 gives the 24-bit rows a byte of padding
  // that the reader has to skip.
  TMemoryStream stream = StreamOf(BitmapFile(5, 3, GetParam().bitCount, GetParam().bottomUp));
  TBitmap bitmap;
  bitmap.LoadFromStream(stream);
  ASSERT_EQ(bitmap.Width(), 5);
  ASSERT_EQ(bitmap.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Red is in the high byte: pixel (4, 2) is 0x040207.
      EXPECT_EQ(bitmap.Pixel(x, y), static_cast<std::uint32_t>(x << 16 | y << 8 | 7))
          << x << "," << y;
    }
  }
}

const GoodCase GoodCases[] = {{24, true}, {24, false}, {32, true}, {32, false}};
INSTANTIATE_TEST_SUITE_P(Bitmap, ReadsBitmap, testing::ValuesIn(GoodCases));

struct BadCase {
  std::string name;
  std::string file;
  std::string message;
};

// Works on its own copy, so the shared good file stays as it was. The bytes written must lie
// within the file.
std::string Patched(std::string file, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  return file;
}

class RefusesBitmap : public testing::TestWithParam<BadCase> {};

// A good 2 × 2 picture is loaded first, so that a refused load which had already changed the
// bitmap would show in its width.
TEST_P(RefusesBitmap, WithAClearMessageAndKeepsThePicture) {
  TMemoryStream good = StreamOf(BitmapFile(2, 2, 24));
  TBitmap bitmap;
  bitmap.LoadFromStream(good);
  TMemoryStream stream = StreamOf(GetParam().file);
  try {
    bitmap.LoadFromStream(stream);
    FAIL() << GetParam().name;
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.what(), "Bitmap image is not valid: " + GetParam().message) << GetParam().name;
  }
  EXPECT_EQ(bitmap.Width(), 2);
}

// Has to stand before BadCases, whose entries are built from it: within one source file such
// constants are initialised in order of definition. It is 54 + 4 × 12 = 102 bytes long.
const std::string Good = BitmapFile(4, 4, 24);
// Most entries spoil one header field of the good file, so that a single check is met: 10 is where
// the pixels start, 14 the header's size, 18 the width, 22 the height, 28 the bits per pixel, 30
// the compression. "huge" also lacks the pixels for its height, yet expects the message about
// size, so the size must be checked before the pixels' extent.
const BadCase BadCases[] = {
    {"empty", "", "too short for its headers"},
    {"not a bitmap", "PNG" + Good.substr(3), "no \"BM\" signature"},
    {"8 bits", Patched(Good, 28, 8, 2), "8 bits per pixel"},
    {"compressed", Patched(Good, 30, 1, 4), "compressed pixels"},
    {"old header", Patched(Good, 14, 12, 4), "an information header of 12 bytes"},
    {"no width", Patched(Good, 18, 0, 4), "a size of 0 x 4"},
    {"huge", Patched(Good, 22, 100000, 4), "a size of 4 x 100000"},
    {"cut short", Good.substr(0, Good.size() - 1), "pixels beyond the end of the file"},
    {"pixels elsewhere", Patched(Good, 10, 1000, 4), "pixels beyond the end of the file"},
};
INSTANTIATE_TEST_SUITE_P(Bitmap, RefusesBitmap, testing::ValuesIn(BadCases));

// The size alone is read with the same checks, and the stream is left where it was.
TEST_P(RefusesBitmap, AlsoForItsSizeAlone) {
  TMemoryStream stream = StreamOf(GetParam().file);
  try {
    TBitmap::SizeInStream(stream);
    FAIL() << GetParam().name;
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.what(), "Bitmap image is not valid: " + GetParam().message) << GetParam().name;
  }
}

TEST(BitmapSize, IsReadFromTheHeadersLeavingThePosition) {
  TMemoryStream stream = StreamOf("xyz" + BitmapFile(5, 3, 32, false));
  stream.SetPosition(3);
  EXPECT_EQ(TBitmap::SizeInStream(stream), (TBitmapSize{5, 3}));
  EXPECT_EQ(stream.Position(), 3u);
}

// A picture's identity follows its size and pixels: kept by a copy, the same for the same file
// read again, another after other pixels are read in, below 2^53.
TEST(BitmapIdentity, FollowsTheSizeAndThePixels) {
  TBitmap bitmap;
  TMemoryStream first = StreamOf(BitmapFile(5, 3, 24));
  bitmap.LoadFromStream(first);
  const std::uint64_t identity = bitmap.Identity();
  EXPECT_LT(identity, std::uint64_t{1} << 53);
  EXPECT_EQ(TBitmap(bitmap).Identity(), identity);
  TBitmap again;
  first.SetPosition(0);
  again.LoadFromStream(first);
  EXPECT_EQ(again.Identity(), identity);
  EXPECT_EQ(TBitmap(5, 3, bitmap.Pixels()).Identity(), identity);
  TMemoryStream other = StreamOf(BitmapFile(3, 5, 24));
  bitmap.LoadFromStream(other);
  EXPECT_NE(bitmap.Identity(), identity);
  std::vector<std::uint32_t> pixels = again.Pixels();
  pixels[7] ^= 1;
  EXPECT_NE(TBitmap(5, 3, pixels).Identity(), identity);
  EXPECT_NE(TBitmap(3, 5, again.Pixels()).Identity(), identity);
}

// Coverage is part of what tells pictures apart: the same pixels with other coverage, or another
// fringe, are another picture; a plane that does not fill the picture is refused.
TEST(BitmapIdentity, FollowsTheCoverage) {
  const std::vector<std::uint32_t> pixels{0xDD3086, 0xFFFFFF};
  const std::uint64_t plain = TBitmap(2, 1, pixels).Identity();
  TBitmap covered(2, 1, pixels);
  covered.SetCoverage({40, 255}, {0xFFFFFF});
  const std::uint64_t identity = covered.Identity();
  EXPECT_NE(identity, plain);
  covered.SetCoverage({41, 255}, {0xFFFFFF});
  EXPECT_NE(covered.Identity(), identity);
  covered.SetCoverage({40, 255}, {0xFFFFFE});
  EXPECT_NE(covered.Identity(), identity);
  covered.SetCoverage({}, {});
  EXPECT_EQ(covered.Identity(), plain);
  EXPECT_THROW(covered.SetCoverage({255}, {}), std::invalid_argument);
}

// A memory stream that counts the bytes read from it.
class CountingStream : public TMemoryStream {
 public:
  explicit CountingStream(const std::string& bytes) {
    Write(bytes.data(), bytes.size());
    SetPosition(0);
  }
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t read = TMemoryStream::Read(buffer, count);
    bytesRead += read;
    return read;
  }
  std::size_t bytesRead = 0;
};

// With the picture for twice the density, the picture for 1 is only sized: its headers alone are
// read, and the control takes its size.
TEST(PictureAtTwiceTheDensity, AloneIsDecoded) {
  TImage image(nullptr);
  image.SetAutoSize(true);
  CountingStream picture(BitmapFile(3, 2, 24));
  CountingStream twice(BitmapFile(6, 4, 32));
  image.LoadPictureWithTwice(picture, twice);
  EXPECT_EQ(picture.bytesRead, 54u);
  EXPECT_EQ(twice.bytesRead, twice.Size());
  EXPECT_TRUE(image.Picture().Empty());
  EXPECT_EQ(image.PictureAtTwice().Width(), 6);
  EXPECT_EQ(image.PictureAtTwice().Pixel(5, 3), static_cast<std::uint32_t>(5 << 16 | 3 << 8 | 7));
  EXPECT_EQ(image.BoundsRect(), (TRect{0, 0, 3, 2}));
  // At 1 again the picture for 1 is decoded, and the one for twice goes.
  picture.SetPosition(0);
  image.LoadPicture(picture);
  EXPECT_EQ(image.Picture().Width(), 3);
  EXPECT_TRUE(image.PictureAtTwice().Empty());
}

// A picture for twice that is not twice the size, or no picture, is refused: the picture for 1
// is then decoded and shown as without one.
TEST(PictureAtTwiceTheDensity, IsTwiceThePicturesSizeOrRefused) {
  const std::string bad[] = {BitmapFile(6, 3, 24), BitmapFile(3, 2, 24), BitmapFile(5, 4, 24),
                             "BM"};
  for (const std::string& file : bad) {
    TImage image(nullptr);
    TMemoryStream picture = StreamOf(BitmapFile(3, 2, 24));
    TMemoryStream twice = StreamOf(file);
    EXPECT_THROW(image.LoadPictureWithTwice(picture, twice), EInvalidGraphic) << file.size();
    EXPECT_EQ(image.Picture().Width(), 3) << file.size();
    EXPECT_TRUE(image.PictureAtTwice().Empty()) << file.size();
  }
  TImage image(nullptr);
  TMemoryStream picture = StreamOf(BitmapFile(3, 2, 24));
  TMemoryStream twice = StreamOf(BitmapFile(6, 4, 32));
  EXPECT_NO_THROW(image.LoadPictureWithTwice(picture, twice));
  EXPECT_EQ(image.PictureAtTwice().Height(), 4);
}

// A canvas that counts the bitmaps drawn on it, and draws nothing.
class BitmapCountingCanvas : public TCanvas {
 public:
  void SetClip(const TRect&) override {}
  void DrawBitmap(const TBitmap&, int, int) override { ++bitmaps; }
  void FillRect(const TRect&, TRgb) override {}
  void DrawText(const std::string&, int, int, const TFontSpec&, TRgb) override {}
  int TextWidth(const std::string&, const TFontSpec&) override { return 0; }
  int LineHeight(const TFontSpec&) override { return 0; }
  int bitmaps = 0;
};

// A canvas that keeps the last bitmap drawn on it.
class BitmapKeepingCanvas : public BitmapCountingCanvas {
 public:
  void DrawBitmap(const TBitmap& bitmap, int x, int y) override {
    BitmapCountingCanvas::DrawBitmap(bitmap, x, y);
    drawn = bitmap;
  }
  TBitmap drawn;
};

// A paint prepared in steps draws the very picture that an unprepared paint resamples; a place
// that the picture or its twice fits needs no step, and a picture loaded anew is prepared anew.
TEST(PicturePreparedForAPaint, InStepsIsThePictureResampledAtOnce) {
  struct Case {
    double scale;
    TRect rect;
    bool withTwice;
    int steps;  // PreparePaint's calls, one row of pixels each, until it is ready
  };
  const Case cases[] = {{1.0, {0, 0, 5, 4}, false, 1},
                        {2.0, {0, 0, 10, 8}, true, 1},
                        {1.5, {0, 0, 8, 6}, false, 6},
                        {3.0, {0, 0, 15, 12}, true, 12},
                        {1.5, {0, 0, 8, 6}, true, 6}};
  for (const Case& c : cases) {
    const auto load = [&](TImage& image) {
      TMemoryStream picture = StreamOf(BitmapFile(5, 4, 24));
      TMemoryStream twice = StreamOf(BitmapFile(10, 8, 32));
      if (c.withTwice) {
        image.LoadPictureWithTwice(picture, twice);
      } else {
        image.LoadPicture(picture);
      }
    };
    const TPaintPlace place{c.rect, c.scale, 0, 0x00FF00};
    TImage direct(nullptr);
    load(direct);
    BitmapKeepingCanvas directCanvas;
    direct.Paint(directCanvas, place);

    TImage prepared(nullptr);
    load(prepared);
    int steps = 1;
    while (!prepared.PreparePaint(place, 1)) ++steps;
    EXPECT_EQ(steps, c.steps) << c.scale;
    BitmapKeepingCanvas preparedCanvas;
    prepared.Paint(preparedCanvas, place);
    EXPECT_EQ(preparedCanvas.drawn.Width(), c.rect.Width()) << c.scale;
    EXPECT_EQ(preparedCanvas.drawn.Pixels(), directCanvas.drawn.Pixels()) << c.scale;
    EXPECT_EQ(preparedCanvas.drawn.Coverage(), directCanvas.drawn.Coverage()) << c.scale;

    // Half prepared, then loaded again: the paint is of the new picture.
    TImage reloaded(nullptr);
    load(reloaded);
    EXPECT_EQ(reloaded.PreparePaint(place, 1), c.steps == 1) << c.scale;
    TMemoryStream other = StreamOf(BitmapFile(6, 4, 24));
    reloaded.LoadPicture(other);
    BitmapKeepingCanvas reloadedCanvas;
    reloaded.Paint(reloadedCanvas, place);
    TImage fresh(nullptr);
    TMemoryStream same = StreamOf(BitmapFile(6, 4, 24));
    fresh.LoadPicture(same);
    BitmapKeepingCanvas freshCanvas;
    fresh.Paint(freshCanvas, place);
    EXPECT_EQ(reloadedCanvas.drawn.Pixels(), freshCanvas.drawn.Pixels()) << c.scale;
  }
}

// A form prepares its visible pictures for its paint in order, each step going on to the next
// picture once one is whole; a hidden one waits for a paint that shows it.
TEST(PicturePreparedForAPaint, OnAFormOneVisibleControlAfterAnother) {
  TForm form(nullptr);
  form.SetClientWidth(20);
  form.SetClientHeight(10);
  const auto image = [&](int left, int width, int height, bool visible) {
    auto* made = new TImage(&form);
    made->SetParent(&form);
    TMemoryStream picture = StreamOf(BitmapFile(width, height, 24));
    made->SetAutoSize(true);
    made->LoadPicture(picture);
    made->SetLeft(left);
    made->SetVisible(visible);
  };
  image(0, 4, 4, true);
  image(5, 5, 2, false);
  image(12, 2, 6, true);
  TWindowEvents& events = form;
  events.ScaleChanged(1.5);
  // The first picture's 6 rows at 1.5, one a step, then the last one's 9, its first row made in
  // the step that finished the first picture.
  int steps = 1;
  while (!events.PreparePaint(1)) ++steps;
  EXPECT_EQ(steps, 6 + 9 - 1);
  EXPECT_TRUE(events.PreparePaint(1));
  // At 1 each picture is drawn as it is: nothing to prepare.
  events.ScaleChanged(1.0);
  EXPECT_TRUE(events.PreparePaint(1));
}

// Sized before its density is known, a picture control reads the headers alone and holds nothing;
// a file that decoding would refuse is refused as decoding refuses it, the control left as it was.
TEST(PictureSizedAlone, ReadsOnlyTheHeadersAndRefusesWhatDecodingWould) {
  TImage image(nullptr);
  image.SetAutoSize(true);
  CountingStream picture(BitmapFile(3, 2, 24));
  image.LoadPictureSize(picture);
  EXPECT_EQ(picture.bytesRead, 54u);
  EXPECT_EQ(picture.Position(), 0u);
  EXPECT_TRUE(image.Picture().Empty());
  EXPECT_TRUE(image.PictureAtTwice().Empty());
  EXPECT_EQ(image.BoundsRect(), (TRect{0, 0, 3, 2}));
  BitmapCountingCanvas canvas;
  for (const double scale : {1.0, 2.0}) {
    const TRect rect{0, 0, static_cast<int>(3 * scale), static_cast<int>(2 * scale)};
    image.Paint(canvas, TPaintPlace{rect, scale});
  }
  EXPECT_EQ(canvas.bitmaps, 0);

  const std::string whole = BitmapFile(5, 4, 24);
  const std::string bad[] = {whole.substr(0, whole.size() - 1), "BM", "XX" + whole.substr(2),
                             BitmapFile(5, 4, 16)};
  for (const std::string& file : bad) {
    TMemoryStream decoded = StreamOf(file);
    std::string refusal;
    try {
      TBitmap().LoadFromStream(decoded);
    } catch (const EInvalidGraphic& error) {
      refusal = error.what();
    }
    ASSERT_FALSE(refusal.empty()) << file.size();
    TMemoryStream sized = StreamOf(file);
    try {
      image.LoadPictureSize(sized);
      ADD_FAILURE() << "no error for " << file.size() << " bytes";
    } catch (const EInvalidGraphic& error) {
      EXPECT_EQ(error.what(), refusal) << file.size();
    }
    EXPECT_EQ(image.BoundsRect(), (TRect{0, 0, 3, 2})) << file.size();
  }
}

}  // namespace
