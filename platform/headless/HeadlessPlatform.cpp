// The shell's loop: tokens become clicks, the display is printed after each, and the picture is
// painted at the end.
#include "platform/headless/HeadlessPlatform.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/EmbeddedResources.h"
#include "calc/Keys.h"
#include "platform/headless/TextRecorder.h"
#include "platform/raster/Png.h"
#include "platform/raster/RasterCanvas.h"

THeadlessPlatform::THeadlessPlatform(std::istream& input, std::ostream& output,
                                     std::ostream& errors, TTextFace& face,
                                     std::optional<std::string> pictureFile, double scale,
                                     std::optional<std::string> partsFile,
                                     std::optional<std::string> textsFile)
    : input_(input),
      output_(output),
      errors_(errors),
      face_(face),
      pictureFile_(std::move(pictureFile)),
      partsFile_(std::move(partsFile)),
      textsFile_(std::move(textsFile)),
      scale_(scale) {}

std::unique_ptr<TNativeWindow> THeadlessPlatform::CreateNativeWindow(const std::string&,
                                                                     const std::string&,
                                                                     TWindowEvents& events) {
  auto window = std::make_unique<THeadlessWindow>(events, scale_);
  window_ = window.get();
  return window;
}

void THeadlessPlatform::ShowErrorBox(const std::string&, const std::string& text) {
  output_ << "! " << text << '\n';
}

void THeadlessPlatform::OpenAddress(const std::string& address) {
  errors_ << "liczmanek-headless: would open " << address << '\n';
}

std::string_view THeadlessPlatform::Resource(const std::string& name) {
  return EmbeddedResource(name);
}

void THeadlessPlatform::Quit(int exitCode) { exitCode_ = exitCode; }

TRasterImage THeadlessPlatform::Picture() const {
  const TRect bounds = window_->Bounds();
  TRasterImage image(bounds.Width(), bounds.Height());
  TRasterCanvas canvas(image, face_);
  window_->Events().Paint(canvas);
  return image;
}

TRgb THeadlessPlatform::PixelAt(int x, int y) const {
  const TRect bounds = window_->Bounds();
  TRasterImage image(bounds.Width(), bounds.Height());
  TRasterCanvas canvas(image, face_, TRect{x, y, x + 1, y + 1});
  window_->Events().Paint(canvas);
  return image.At(x, y);
}

void THeadlessPlatform::Click(Key key) {
  // The key as a screen reader finds it: the button of the key's name, where the window has it.
  for (const TAccessiblePart& part : window_->Events().AccessibleParts()) {
    if (part.Role != TAccessibleRole::PushButton || part.Name != NameOfKey(key)) continue;
    const int x = (part.Bounds.Left + part.Bounds.Right) / 2;
    const int y = (part.Bounds.Top + part.Bounds.Bottom) / 2;
    // The cut-out takes no input: a press on a pixel of the key colour reaches nothing.
    if (window_->ColourKeyed() && PixelAt(x, y) == window_->ColourKey()) return;
    TWindowEvents& events = window_->Events();
    events.MouseDown(TMouseButton::mbLeft, x, y, false);
    events.MouseUp(TMouseButton::mbLeft, x, y);
    return;
  }
  throw std::runtime_error("the window has no key named " + std::string(NameOfKey(key)));
}

void THeadlessPlatform::WritePicture(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << PngOfImage(Picture(), window_->ColourKeyed() ? window_->ColourKey() : 0xFF000000u);
  if (!out.flush()) throw std::runtime_error("cannot write the picture " + file);
}

void THeadlessPlatform::WriteParts(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  for (const TAccessiblePart& part : window_->Events().AccessibleParts()) {
    const char* role = part.Role == TAccessibleRole::PushButton ? "button"
                       : part.Role == TAccessibleRole::Link     ? "link"
                                                                : "text";
    out << role << '\t' << part.Bounds.Left << '\t' << part.Bounds.Top << '\t' << part.Bounds.Right
        << '\t' << part.Bounds.Bottom << '\t' << part.Name << '\n';
  }
  if (!out.flush()) throw std::runtime_error("cannot write the parts " + file);
}

int THeadlessPlatform::Run() {
  if (window_ == nullptr) return 1;
  std::ofstream texts;
  if (textsFile_) texts.open(*textsFile_, std::ios::binary);
  std::string token;
  while (!exitCode_ && input_ >> token) {
    const auto keys = KeysOfToken(token);
    if (!keys) {
      output_.flush();
      errors_ << "liczmanek-headless: unknown key token '" << token
              << "' (keys: 0-9 , + - * / = +- BS C)\n";
      return 2;
    }
    for (const Key key : *keys) Click(key);
    if (!window_->Destroyed()) output_ << window_->LiveText() << '\n';
    if (textsFile_) {
      TTextRecorder recorder(face_, texts);
      if (!window_->Destroyed()) window_->Events().Paint(recorder);
      texts << '\n';
    }
  }
  if (textsFile_ && !texts.flush())
    throw std::runtime_error("cannot write the texts " + *textsFile_);
  // The pointer leaves, so that the picture shows no key lit under it.
  window_->Events().MouseLeave();
  if (pictureFile_) WritePicture(*pictureFile_);
  if (partsFile_) WriteParts(*partsFile_);
  return exitCode_.value_or(0);
}
