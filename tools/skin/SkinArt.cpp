// The skin's artwork, drawn with Cairo: Zyrafkowo's giraffe around the display and the keypad,
// cut out of the key colour along a hard outline, with its two round buttons and the icon.
#include "tools/skin/SkinArt.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/skin/Fonts.h"
#include "tools/skin/Layout.h"

namespace {

// Draws the skin in layout units on Cairo surfaces and hands the pixels back as pictures. The
// body's parts are traced as paths and filled into two masks: grown by the outline's width with
// hard edges for the window's shape, and ungrown with soft edges for the coat. The artwork is
// painted over the outline colour, the coat through its mask, and copied out; pixels where the
// shape mask is zero then take the key colour. Masks and artwork must share one scale, since the
// cut pairs their pixels by position. The window pictures for the skin are also checked before
// they are cropped; a picture at a free scale is returned straight after the cut.
constexpr double kPi = std::numbers::pi;

using SurfaceHandle = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextHandle = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A surface of width × height units of the drawing, `scale` pixels to a unit: the same drawing
// calls make the picture at any density (its size rounded as the program rounds its window's).
SurfaceHandle MakeSurface(cairo_format_t format, int width, int height, double scale = 1) {
  // lround takes halves away from zero: a width of 101 units at scale 1.5 is 151.5 and gives 152
  // pixels. Truncating instead would give 151.
  SurfaceHandle surface(
      cairo_image_surface_create(format, static_cast<int>(std::lround(width * scale)),
                                 static_cast<int>(std::lround(height * scale))),
      cairo_surface_destroy);
  // Cairo reports a failed creation through the surface's status rather than by a null pointer, so
  // a test of the pointer would miss it.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a drawing surface");
  }
  // From here on coordinates are in units, while the surface's own width, height and stride stay
  // in pixels. The scale also applies when the surface serves as a mask, which is why a coat mask
  // made at the artwork's scale lines up with it at 0, 0.
  cairo_surface_set_device_scale(surface.get(), scale, scale);
  return surface;
}

// The context holds its own reference to the surface, so the two handles may be released in either
// order.
ContextHandle MakeContext(cairo_surface_t* surface) {
  return ContextHandle(cairo_create(surface), cairo_destroy);
}

// Expects an RGB24 surface, whose pixels are 32-bit words in the machine's byte order with red in
// bits 16 to 23: 0x00FFD868 gives 255, 216, 104. The result is a copy and outlives the surface.
Picture PictureOf(cairo_surface_t* surface) {
  // Drawing may still be pending inside Cairo; the pixel data may be read directly only after a
  // flush.
  cairo_surface_flush(surface);
  Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    // The stride counts bytes and may exceed width × 4, so the row is found on the byte pointer
    // before the cast to words.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < picture.width; ++x) {
      picture.At(x, y) =
          Rgb{static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
              static_cast<std::uint8_t>(row[x])};
    }
  }
  return picture;
}

// Channels run from 0 to 255 and are divided by 255 on the way to Cairo, which wants 0 to 1.
struct Colour {
  int red;
  int green;
  int blue;
};

void SetColour(cairo_t* context, Colour colour, double alpha = 1.0) {
  cairo_set_source_rgba(context, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                        alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Colour colour) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, colour.red / 255.0, colour.green / 255.0,
                                   colour.blue / 255.0);
}

// Fills with a pattern and lets go of it.
void FillWith(cairo_t* context, cairo_pattern_t* pattern) {
  // The context takes its own reference to the pattern, so destroying it below gives up only the
  // caller's. The pattern stays the current source after the fill: set another colour before
  // drawing the next thing.
  cairo_set_source(context, pattern);
  cairo_fill(context);
  cairo_pattern_destroy(pattern);
}

// The body's colours: outline and ground, the giraffe's yellow coat and its spots.
constexpr Colour kOutline{88, 50, 22};
constexpr Colour kCoatTop{255, 216, 104};
constexpr Colour kCoatBottom{250, 188, 70};
constexpr Colour kSpot{208, 122, 48};
constexpr Colour kSpotEdge{186, 104, 38};
constexpr Colour kHoof{104, 62, 30};
constexpr Colour kMuzzle{255, 238, 194};
constexpr Colour kInnerEar{250, 182, 140};
constexpr Colour kCheek{255, 146, 112};
constexpr Colour kFeature{56, 32, 16};
constexpr Colour kWhite{255, 255, 255};

// The title plate, the display and the keypad tray.
constexpr Colour kTitlePlate{124, 72, 36};
constexpr Colour kTitlePlateRim{92, 52, 24};
constexpr Colour kDisplayFrame{110, 64, 30};
constexpr Colour kDisplayPatch{252, 250, 236};
constexpr Colour kTray{214, 146, 72};
constexpr Colour kTrayRim{176, 110, 48};
// The address is small type: as dark as it needs to be for 4.5 : 1 on the tray, in the same hue.
constexpr Colour kLogoInk{85, 46, 18};

// The outline's width, drawn inside the shape's hard edge.
constexpr double kOutlineWidth = 3.5;

// ---------------------------------------------------------------------------------------------
// Paths

void RoundedRectPath(cairo_t* context, double x, double y, double width, double height,
                     double radius) {
  // Starting a new sub-path keeps Cairo from drawing a line from the last point to the first arc.
  // The straight sides need no calls, as each arc is joined to the end of the one before. The
  // radius must not exceed half the shorter side, or the arcs would overlap.
  cairo_new_sub_path(context);
  cairo_arc(context, x + width - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(context, x + width - radius, y + height - radius, radius, 0, kPi / 2);
  cairo_arc(context, x + radius, y + height - radius, radius, kPi / 2, kPi);
  cairo_arc(context, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(context);
}

void EllipsePath(cairo_t* context, double centreX, double centreY, double radiusX, double radiusY,
                 double angle = 0.0) {
  // The ellipse is a unit circle seen through a transform. The transform is undone before anyone
  // strokes the path, so the pen keeps an even width instead of being stretched with the circle.
  // Both radii must be non-zero: a scale of 0 puts the context into an error state.
  cairo_save(context);
  cairo_translate(context, centreX, centreY);
  cairo_rotate(context, angle);
  cairo_scale(context, radiusX, radiusY);
  cairo_new_sub_path(context);
  cairo_arc(context, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(context);
  cairo_restore(context);
}

// A stadium: all points within radius of the segment from (x1, y1) to (x2, y2).
void CapsulePath(cairo_t* context, double x1, double y1, double x2, double y2, double radius) {
  // Each end is a half circle, and Cairo adds the two straight sides between them. For an upright
  // capsule from y 100 down to y 126 the angle is 90°, so the first arc runs from 0° to 180°
  // through the bottom, as y grows downwards. Two equal points give angle 0 and a full circle.
  const double angle = std::atan2(y2 - y1, x2 - x1);
  cairo_new_sub_path(context);
  cairo_arc(context, x2, y2, radius, angle - kPi / 2, angle + kPi / 2);
  cairo_arc(context, x1, y1, radius, angle + kPi / 2, angle + 3 * kPi / 2);
  cairo_close_path(context);
}

// A number in [0, 1) that depends only on its two arguments.
double Scatter(unsigned seed, unsigned index) {
  // Unsigned arithmetic wraps on overflow, so the mixing is well defined and repeatable. That
  // repeatability gives a spot the same form in each of its layers and at each density. Adding 1
  // to the index keeps index 0 from dropping out of the mix.
  std::uint32_t value = seed * 2654435761u ^ (index + 1) * 40503u;
  value ^= value >> 15;
  value *= 2246822519u;
  value ^= value >> 13;
  // The low 16 bits are at most 65535, so the result stays below 1.
  return (value & 0xFFFF) / 65536.0;
}

// A giraffe spot: a six-cornered patch with rounded corners, irregular by its seed.
void SpotPath(cairo_t* context, double centreX, double centreY, double radius, unsigned seed) {
  constexpr int kCorners = 6;
  // Index 99 is for the turn, 0 to 5 are for the corners' angles and 10 to 15 for their reach. The
  // ranges must stay apart, or two of these values would move together.
  const double turn = Scatter(seed, 99) * 2 * kPi;
  cairo_new_sub_path(context);
  for (int corner = 0; corner < kCorners; ++corner) {
    // A corner strays by at most 0.175 of a 60° step, that is 10.5° either way. Neighbours
    // therefore stay at least 39° apart and keep their order, so the outline does not cross
    // itself.
    const double angle =
        turn + 2 * kPi * (corner + 0.35 * (Scatter(seed, corner) - 0.5)) / kCorners;
    // The reach is 0.5 to 0.7 of the radius, leaving room for the stroke that FillRoundedSpot
    // adds: for radius 12 the corners lie 6 to 8.4 out, and 3 more from the stroke makes 11.4 at
    // most.
    const double reach = radius * (0.5 + 0.2 * Scatter(seed, corner + 10));
    // With no current point yet, the first line_to acts as a move_to.
    cairo_line_to(context, centreX + reach * std::cos(angle), centreY + reach * std::sin(angle));
  }
  cairo_close_path(context);
}

void FillRoundedSpot(cairo_t* context, double centreX, double centreY, double radius,
                     unsigned seed) {
  cairo_new_path(context);
  SpotPath(context, centreX, centreY, radius, seed);
  // The corners are rounded by stroking the patch with a round join in its own colour. Half of the
  // line's width, a quarter of the radius, lies outside the patch. The line settings stay changed
  // for whatever is stroked next.
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(context, radius * 0.5);
  cairo_fill_preserve(context);
  cairo_stroke(context);
}

// ---------------------------------------------------------------------------------------------
// The giraffe's body: parts, each the inside of its outline; the outline lies around them.

// The ear's tip reaches this far left (the shape's leftmost column is 7).
constexpr double kEarTipX = 7.1;
constexpr double kEarLength = 15.0;
constexpr double kEarWidth = 6.5;
constexpr double kEarTilt = 20.0 * kPi / 180.0;
constexpr double kHeadCentreX = 63.0;

// Places the ear so that its outlined tip lands on kEarTipX. A tilted ellipse reaches hypot(a cos
// t, b sin t) to each side: here hypot(14.10, 2.22) = 14.27, so the centre lies at 7.1 + 3.5 +
// 14.27 = 24.87. Changing the ear's length, width or tilt moves the centre and leaves the tip
// where it is.
double LeftEarCentreX() {
  const double halfExtent =
      std::hypot(kEarLength * std::cos(kEarTilt), kEarWidth * std::sin(kEarTilt));
  return kEarTipX + kOutlineWidth + halfExtent;
}

// The ossicone knobs' tops reach this far up (the shape's top row is 5).
constexpr double kKnobTop = 5.1;
constexpr double kKnobRadius = 5.0;
// 5.1 + 3.5 + 5 = 13.6: the knob's top with its outline stays in row 5, as CheckWindowExtent
// demands.
constexpr double kKnobCentreY = kKnobTop + kOutlineWidth + kKnobRadius;

// The torso with the raised title hump; its right side is the shape's right edge (x 425).
void TraceTorso(cairo_t* context) {
  // These are inner edges and the outline adds 3.5 around them: the right side ends at 421.5 + 3.5
  // = 425, the far border of column 424.
  constexpr double left = 55, right = 421.5, top = 163.5, bottom = 506.5, corner = 36;
  constexpr double humpLeft = 99, humpRight = 321, humpTop = 118.5, humpCorner = 16, fillet = 10;
  cairo_new_sub_path(context);
  cairo_move_to(context, humpLeft + humpCorner, humpTop);
  cairo_arc(context, humpRight - humpCorner, humpTop + humpCorner, humpCorner, -kPi / 2, 0);
  // The fillets turn the other way, which makes the hump run into the torso in a hollow curve.
  // This one is centred at (331, 153.5) and goes from (321, 153.5) on the hump's side to (331,
  // 163.5) on the torso's top.
  cairo_arc_negative(context, humpRight + fillet, top - fillet, fillet, kPi, kPi / 2);
  cairo_arc(context, right - corner, top + corner, corner, -kPi / 2, 0);
  cairo_arc(context, right - corner, bottom - corner, corner, 0, kPi / 2);
  cairo_arc(context, left + corner, bottom - corner, corner, kPi / 2, kPi);
  cairo_arc(context, left + corner, top + corner, corner, kPi, 3 * kPi / 2);
  cairo_arc_negative(context, humpLeft - fillet, top - fillet, fillet, kPi / 2, 0);
  // Ends at (115, 118.5), the point the path began with, so closing it adds no visible edge.
  cairo_arc(context, humpLeft + humpCorner, humpTop + humpCorner, humpCorner, kPi, 3 * kPi / 2);
  cairo_close_path(context);
}

void TraceNeck(cairo_t* context) { CapsulePath(context, 66, 112, 82, 190, 18); }

// The two ellipses overlap and run in the same direction, so Cairo's default winding rule fills
// their union without a hole.
void TraceHead(cairo_t* context) {
  EllipsePath(context, kHeadCentreX, 64, 32, 29.5);
  EllipsePath(context, kHeadCentreX + 2, 101, 24, 19.5);
}

void TraceEars(cairo_t* context) {
  const double leftX = LeftEarCentreX();
  EllipsePath(context, leftX, 57, kEarLength, kEarWidth, kEarTilt);
  // The right ear is mirrored about the head's middle by its position and the sign of its tilt: 2
  // × 63 − 24.87 = 101.13. A negative scale would have reversed the path's direction as well.
  EllipsePath(context, 2 * kHeadCentreX - leftX, 57, kEarLength, kEarWidth, -kEarTilt);
}

void TraceOssicones(cairo_t* context) {
  // Each stem ends at its knob's centre, so the knob covers the stem's round end.
  CapsulePath(context, 52, 40, 45.5, kKnobCentreY, 3.5);
  CapsulePath(context, 72, 40, 78.5, kKnobCentreY, 3.5);
  EllipsePath(context, 45.5, kKnobCentreY, kKnobRadius, kKnobRadius);
  EllipsePath(context, 78.5, kKnobCentreY, kKnobRadius, kKnobRadius);
}

// The legs end flat on the ground: the shape's bottom row is 554.
constexpr double kGround = 555.0;
constexpr double kLegTop = 480.0;
constexpr double kLegWidth = 26.0;
constexpr std::array<double, 4> kLegLefts{80, 130, 322, 372};

void TraceLegs(cairo_t* context) {
  for (const double left : kLegLefts) {
    // The leg is 555 − 3.5 − 480 = 71.5 high, and the outline brings its foot to exactly 555. Its
    // top lies hidden in the torso, which reaches down to 506.5.
    RoundedRectPath(context, left, kLegTop, kLegWidth, kGround - kOutlineWidth - kLegTop, 6);
  }
}

// The tail hangs from the rump beside the back legs, ending in a tuft.
constexpr double kTuftX = 414, kTuftY = 533, kTuftRadiusX = 5.5, kTuftRadiusY = 9;

void TraceTail(cairo_t* context) {
  // With its outline the tuft reaches x 423 and y 545.5, within the torso's right edge and the
  // ground, so the tail does not decide the window's extent.
  CapsulePath(context, 404, 494, kTuftX, kTuftY - 4, 2.2);
  EllipsePath(context, kTuftX, kTuftY, kTuftRadiusX, kTuftRadiusY);
}

// The posts the two round buttons sit on, each rising from a little mound.
void TraceButtonPosts(cairo_t* context, const SkinLayout& layout) {
  // Only the posts' horizontal place follows the layout; their heights are fixed here. A button
  // moved up or down in the layout needs these numbers changed too. Dividing by 2.0 keeps the half
  // unit of an odd width.
  const double minimiseX = layout.minimiseButton.left + layout.minimiseButton.width / 2.0;
  const double closeX = layout.closeButton.left + layout.closeButton.width / 2.0;
  CapsulePath(context, minimiseX, 100, minimiseX, 126, 3);
  EllipsePath(context, minimiseX, 119.5, 8, 4);
  CapsulePath(context, closeX, 140, closeX, 170, 3);
  EllipsePath(context, closeX, 164.5, 8, 4);
}

using PartTracer = void (*)(cairo_t*);
// The parts are filled with one opaque colour into a mask, so their order does not matter. An
// entry gets no layout; the button posts need one and are therefore traced apart in FillParts.
constexpr std::array<PartTracer, 7> kBodyParts{TraceTail, TraceTorso,     TraceNeck, TraceHead,
                                               TraceEars, TraceOssicones, TraceLegs};

// Fills every body part grown by grow on all sides (by the outline's width for the shape, by 0
// for the inside of the outline); each part on its own, so that overlapping parts of opposite
// direction do not cancel.
void FillParts(cairo_t* context, double grow, const SkinLayout& layout) {
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  // A stroke lies half on each side of its path, so a width of 2 × grow reaches exactly grow
  // outwards: 7 for an outline of 3.5.
  cairo_set_line_width(context, 2 * grow);
  // Runs one step past the table on purpose: the last round is for the button posts.
  for (std::size_t part = 0; part <= kBodyParts.size(); ++part) {
    cairo_new_path(context);
    if (part < kBodyParts.size()) {
      kBodyParts[part](context);
    } else {
      TraceButtonPosts(context, layout);
    }
    if (grow > 0) {
      // The path has to survive the fill, as the stroke that grows the part follows the same path.
      cairo_fill_preserve(context);
      cairo_stroke(context);
    } else {
      cairo_fill(context);
    }
  }
}

// The shape mask and the painted button both take their ellipse from here, so the cut follows the
// button's rim. The inset must stay below half of either side, or a radius would fall to zero.
void ButtonEllipsePath(cairo_t* context, const PixelRect& rect, double inset = 0.0) {
  EllipsePath(context, rect.left + rect.width / 2.0, rect.top + rect.height / 2.0,
              rect.width / 2.0 - inset, rect.height / 2.0 - inset);
}

// The window's shape, without antialiasing (or, to measure a resampled edge against, with it):
// opaque inside, clear outside. Inside each round button's rectangle the shape is the button's
// ellipse alone.
SurfaceHandle DrawShapeMask(const SkinLayout& layout, double scale, bool antialiased = false) {
  SurfaceHandle mask = MakeSurface(CAIRO_FORMAT_A8, layout.width, layout.height, scale);
  ContextHandle context = MakeContext(mask.get());
  cairo_t* cr = context.get();
  // Without antialiasing a mask pixel is either 0 or 255, which gives CutOut a clear yes or no for
  // each pixel.
  if (!antialiased) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  FillParts(cr, kOutlineWidth, layout);
  for (const PixelRect& button : {layout.minimiseButton, layout.closeButton}) {
    // Clearing the rectangle removes the post's top and any body part that reaches into it. The
    // operator stays set in the context, so it has to return to OVER before the ellipse is filled,
    // or the ellipse would be erased as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, button.left, button.top, button.width, button.height);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
    ButtonEllipsePath(cr, button);
    cairo_fill(cr);
  }
  // CutOut and DrawShapeCoverage read the mask's bytes directly and rely on this flush.
  cairo_surface_flush(mask.get());
  return mask;
}

// The inside of the outline, antialiased: what the coat is painted through.
SurfaceHandle DrawCoatMask(const SkinLayout& layout, double scale) {
  SurfaceHandle mask = MakeSurface(CAIRO_FORMAT_A8, layout.width, layout.height, scale);
  ContextHandle context = MakeContext(mask.get());
  cairo_set_source_rgba(context.get(), 0, 0, 0, 1);
  // Growing by 0 leaves the outline's band out of the mask, so the outline colour painted beneath
  // stays visible there. The soft edge blends coat into outline. The buttons' rectangles need no
  // clearing here, because the shape mask cuts them later.
  FillParts(context.get(), 0, layout);
  cairo_surface_flush(mask.get());
  return mask;
}

// Also used for the icon's spots, where the numbers are in the icon's grid instead of the window's
// units.
struct SpotPlace {
  double x;
  double y;
  double radius;
};

// The coat's spots, on the free parts of the body; some reach under the tray or the display.
constexpr SpotPlace kCoatSpots[] = {
    // left of the keypad and the display, partly under them
    {64, 206, 12},
    {70, 252, 13},
    {63, 300, 12},
    {70, 348, 13},
    {63, 396, 12},
    {70, 444, 13},
    {66, 490, 11},
    // right of the display
    {362, 190, 13},
    {404, 196, 12},
    {383, 234, 14},
    {348, 262, 10},
    {414, 256, 10},
    // right of the keypad tray
    {414, 304, 11},
    {410, 352, 12},
    {415, 400, 11},
    {411, 448, 12},
    // below the keypad tray
    {122, 497, 9},
    {176, 500, 10},
    {232, 497, 9},
    {288, 500, 10},
    {362, 497, 9},
    // the neck, the head and the legs
    {70, 140, 8},
    {88, 174, 8},
    {54, 134, 6},
    {63, 42, 5},
    {93, 520, 7},
    {143, 526, 7},
    {335, 520, 7},
    {385, 526, 7},
};

void PaintCoat(cairo_t* cr, cairo_surface_t* coatMask, const SkinLayout& layout) {
  // The whole coat is painted into a group with no regard to the body's edge and then laid down
  // through the mask once. Masking each piece separately would blend at the soft edge several
  // times and let lower layers show through there.
  cairo_push_group(cr);
  cairo_pattern_t* coat = cairo_pattern_create_linear(0, 0, 0, layout.height);
  AddStop(coat, 0, kCoatTop);
  AddStop(coat, 1, kCoatBottom);
  cairo_rectangle(cr, 0, 0, layout.width, layout.height);
  FillWith(cr, coat);

  // The seed follows the table's order, so an entry inserted in the middle changes the form of all
  // the spots after it, while one added at the end leaves the others alone.
  unsigned seed = 1;
  for (const SpotPlace& spot : kCoatSpots) {
    SetColour(cr, kSpotEdge);
    // The darker copy is larger and lies 0.6 lower, so it shows as a rim that is thicker below. It
    // shares the seed with the lighter copy; with different seeds the two outlines would not
    // match.
    FillRoundedSpot(cr, spot.x, spot.y + 0.6, spot.radius, seed);
    SetColour(cr, kSpot);
    FillRoundedSpot(cr, spot.x, spot.y, spot.radius * 0.9, seed);
    ++seed;
  }

  // Dark hooves, tail tuft and ossicone tips, and rosy cheeks.
  SetColour(cr, kHoof);
  for (const double left : kLegLefts) {
    // The rectangle is 2 wider than the leg on each side, 78 to 108 for the leg at 80. The mask
    // trims the surplus, so no strip of coat colour is left along the edge; the tuft and the knobs
    // are oversized for the same reason.
    cairo_rectangle(cr, left - 2, kGround - 17, kLegWidth + 4, 17);
    cairo_fill(cr);
  }
  EllipsePath(cr, kTuftX, kTuftY + 1, kTuftRadiusX + 1, kTuftRadiusY + 1);
  cairo_fill(cr);
  for (const double knobX : {45.5, 78.5}) {
    EllipsePath(cr, knobX, kKnobCentreY, kKnobRadius + 1, kKnobRadius + 1);
    cairo_fill(cr);
  }
  SetColour(cr, kCheek, 0.55);
  EllipsePath(cr, kHeadCentreX - 21, 83, 6.5, 5);
  cairo_fill(cr);
  EllipsePath(cr, kHeadCentreX + 22, 83, 6.5, 5);
  cairo_fill(cr);
  // Popping the group also brings back the line settings from before the push, so what the spots
  // changed does not reach the later drawing.
  cairo_pop_group_to_source(cr);
  // Where the mask is 0 the outline colour from the background remains, which is what draws the
  // outline.
  cairo_mask_surface(cr, coatMask, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The giraffe's face.

void DrawEye(cairo_t* cr, double x, double y) {
  EllipsePath(cr, x, y, 7.5, 9);
  SetColour(cr, kWhite);
  cairo_fill_preserve(cr);
  SetColour(cr, kFeature);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // The pupil is shifted the same way in both eyes, so they look in one direction; it still uses
  // the feature colour set for the rim.
  EllipsePath(cr, x + 1, y + 2, 4.6, 5.4);
  cairo_fill(cr);
  EllipsePath(cr, x - 0.6, y - 0.2, 1.8, 1.8);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  // Three lashes on the upper lid.
  SetColour(cr, kFeature);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Angles are measured from straight up, about 43° to either side. A lash starts on the eye's
  // edge and ends on a larger ellipse: the middle one runs from y − 9 to y − 12.5.
  for (const double lash : {-0.75, 0.0, 0.75}) {
    const double angle = -kPi / 2 + lash;
    cairo_move_to(cr, x + 7.5 * std::cos(angle), y + 9 * std::sin(angle));
    cairo_line_to(cr, x + 11.5 * std::cos(angle), y + 12.5 * std::sin(angle));
  }
  cairo_stroke(cr);
}

// The face is painted after the coat and without its mask, so its parts must fit inside the body
// by their own numbers.
void DrawFace(cairo_t* cr) {
  const double leftEarX = LeftEarCentreX();
  SetColour(cr, kInnerEar);
  // The inner ear keeps the ear's tilt, is 6 shorter and 3 narrower in its radii, and sits 1.5
  // nearer to the head; the other one mirrors it.
  EllipsePath(cr, leftEarX + 1.5, 57.5, kEarLength - 6, kEarWidth - 3, kEarTilt);
  cairo_fill(cr);
  EllipsePath(cr, 2 * kHeadCentreX - leftEarX - 1.5, 57.5, kEarLength - 6, kEarWidth - 3,
              -kEarTilt);
  cairo_fill(cr);

  SetColour(cr, kMuzzle);
  EllipsePath(cr, kHeadCentreX + 2, 104, 20.5, 15);
  cairo_fill(cr);

  DrawEye(cr, kHeadCentreX - 13, 63);
  DrawEye(cr, kHeadCentreX + 14, 63);

  SetColour(cr, kFeature);
  EllipsePath(cr, kHeadCentreX - 5, 98, 2.8, 2.1, 0.3);
  cairo_fill(cr);
  EllipsePath(cr, kHeadCentreX + 9, 98, 2.8, 2.1, -0.3);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kHeadCentreX - 9, 107);
  // The curve does not reach its control points: with both ends at 107 and both controls at 115,
  // the mouth's lowest point is 107 + 0.75 × 8 = 113.
  cairo_curve_to(cr, kHeadCentreX - 3, 115, kHeadCentreX + 7, 115, kHeadCentreX + 13, 107);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------------
// The title plate, the display and the keypad.

// A rounded plate inside a rim `rim` pixels wide.
void DrawFramedPlate(cairo_t* cr, double x, double y, double width, double height, double radius,
                     double rim, Colour rimColour, double innerRadius, Colour plateColour) {
  // The rim is what the smaller plate leaves visible of the larger one. An inner radius equal to
  // the outer one less the rim, such as 12 − 2 = 10, keeps the rim even around the corners.
  RoundedRectPath(cr, x, y, width, height, radius);
  SetColour(cr, rimColour);
  cairo_fill(cr);
  RoundedRectPath(cr, x + rim, y + rim, width - 2 * rim, height - 2 * rim, innerRadius);
  SetColour(cr, plateColour);
  cairo_fill(cr);
}

void DrawTitlePlate(cairo_t* cr) {
  DrawFramedPlate(cr, 104, 129, 209, 41, 12, 2, kTitlePlateRim, 10, kTitlePlate);
}

void DrawDisplay(cairo_t* cr) {
  DrawFramedPlate(cr, 80, 184, 257, 73, 14, 4, kDisplayFrame, 9, kDisplayPatch);
}

// The tray's place is fixed here while the keys on it come from the layout, so the two have to be
// moved together.
void DrawTray(cairo_t* cr) { DrawFramedPlate(cr, 80, 268, 320, 217, 18, 2, kTrayRim, 16, kTray); }

struct KeyColours {
  Colour face;
  Colour light;
  Colour edge;
  Colour ink;  // the symbol's outline
};

constexpr KeyColours kDigitKey{{250, 144, 28}, {255, 186, 92}, {176, 88, 10}, {150, 70, 6}};
constexpr KeyColours kOperatorKey{{72, 184, 68}, {140, 222, 120}, {34, 120, 36}, {24, 100, 28}};
constexpr KeyColours kCommandKey{{48, 136, 228}, {120, 186, 255}, {22, 80, 160}, {16, 64, 140}};
constexpr KeyColours kNeutralKey{{164, 166, 174}, {208, 210, 216}, {104, 106, 114}, {84, 86, 94}};

// The references point to constants that last as long as the program, so callers may keep them;
// the icon stores such pointers too.
const KeyColours& ColoursOf(Key key) {
  switch (key) {
    case Key::Add:
    case Key::Subtract:
    case Key::Multiply:
    case Key::Divide:
      return kOperatorKey;
    case Key::Backspace:
    case Key::Clear:
    case Key::Equals:
      return kCommandKey;
    case Key::Sign:
    case Key::Comma:
      return kNeutralKey;
    default:
      return kDigitKey;
  }
}

// Fills the current path white over a dark outline of the given width.
void InkPath(cairo_t* cr, Colour ink, double outline) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, outline);
  SetColour(cr, ink);
  // The outline is stroked first and its inner half is then covered by the white fill, so half the
  // given width shows: 1.75 for 3.5. In the other order the outline would eat into the symbol.
  cairo_stroke_preserve(cr);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

// Strokes the current path white with round ends, over a dark outline.
void InkStrokes(cairo_t* cr, Colour ink, double width, double outline) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline shows by half its width on each side: 6.5 + 3.5 = 10 beneath a white stroke of 6.5
  // leaves 1.75.
  cairo_set_line_width(cr, width + outline);
  SetColour(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
}

// Text centred on its ink at (x, y).
void InkText(cairo_t* cr, const char* text, double x, double y, double size, Colour ink,
             double outline) {
  // The font has to be set before the text is measured, as the extents belong to the current font
  // and size.
  UseFont(cr, FontWeight::Bold, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  cairo_new_path(cr);
  // The bearings lead from the text's origin to the ink's top left corner. With a y bearing of −20
  // and a height of 20 the baseline goes to y + 10, and the ink spans y − 10 to y + 10.
  cairo_move_to(cr, x - extents.x_bearing - extents.width / 2,
                y - extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, text);
  InkPath(cr, ink, outline);
}

// The stroked symbols only build a path and leave the switch to be inked together at the end. Text
// and the sign key ink themselves and return, so they are not inked twice.
void DrawSymbol(cairo_t* cr, Key key, double x, double y, Colour ink) {
  constexpr double kStroke = 6.5;
  constexpr double kOutline = 3.5;
  constexpr double kArm = 10.5;
  cairo_new_path(cr);
  switch (key) {
    case Key::Comma:
      InkText(cr, ",", x, y + 2, 44, ink, kOutline);
      return;
    case Key::Clear:
      InkText(cr, "C", x, y, 30, ink, kOutline);
      return;
    case Key::Add:
      cairo_move_to(cr, x - kArm, y);
      cairo_line_to(cr, x + kArm, y);
      cairo_move_to(cr, x, y - kArm);
      cairo_line_to(cr, x, y + kArm);
      break;
    case Key::Subtract:
      cairo_move_to(cr, x - kArm, y);
      cairo_line_to(cr, x + kArm, y);
      break;
    case Key::Multiply: {
      // Diagonal arms reach 8.19 along both axes, 11.6 from the middle; the full 10.5 would make
      // the cross look much larger than the plus.
      const double reach = kArm * 0.78;
      cairo_move_to(cr, x - reach, y - reach);
      cairo_line_to(cr, x + reach, y + reach);
      cairo_move_to(cr, x + reach, y - reach);
      cairo_line_to(cr, x - reach, y + reach);
      break;
    }
    case Key::Divide:
      cairo_move_to(cr, x - kArm, y);
      cairo_line_to(cr, x + kArm, y);
      cairo_move_to(cr, x, y - 8.5);
      // A sub-path closed at its starting point has no length, and Cairo draws it as a dot when
      // the caps are round. InkStrokes sets such caps; with butt caps the dots would vanish.
      cairo_close_path(cr);
      cairo_move_to(cr, x, y + 8.5);
      cairo_close_path(cr);
      break;
    case Key::Equals:
      cairo_move_to(cr, x - kArm, y - 5);
      cairo_line_to(cr, x + kArm, y - 5);
      cairo_move_to(cr, x - kArm, y + 5);
      cairo_line_to(cr, x + kArm, y + 5);
      break;
    case Key::Backspace:
      cairo_move_to(cr, x + kArm + 1, y);
      cairo_line_to(cr, x - kArm, y);
      // The head is one bent line, so its tip gets a round join where it meets the shaft's end.
      cairo_move_to(cr, x - kArm + 8, y - 8);
      cairo_line_to(cr, x - kArm, y);
      cairo_line_to(cr, x - kArm + 8, y + 8);
      break;
    case Key::Sign:
      cairo_move_to(cr, x - 8, y - 4);
      cairo_line_to(cr, x + 8, y - 4);
      cairo_move_to(cr, x, y - 12);
      cairo_line_to(cr, x, y + 4);
      cairo_move_to(cr, x - 8, y + 11);
      cairo_line_to(cr, x + 8, y + 11);
      // A thinner stroke keeps the plus and the minus below it apart: the white of the plus ends
      // at y + 6.5 and that of the minus begins at y + 8.5. With 6.5 the gap would shrink from 2
      // to 0.5.
      InkStrokes(cr, ink, 5, kOutline);
      return;
    default: {
      // Needs the value of a digit's key to be the digit itself: 7 gives '0' + 7 = '7'. A new key
      // that is no digit needs its own case here, and in ColoursOf unless it is to look like a
      // digit.
      const char digit[] = {static_cast<char>('0' + static_cast<int>(key)), '\0'};
      InkText(cr, digit, x, y, 30, ink, kOutline);
      return;
    }
  }
  InkStrokes(cr, ink, kStroke, kOutline);
}

void DrawKey(cairo_t* cr, const KeyPlace& place) {
  const KeyColours& colours = ColoursOf(place.key);
  const double x = place.rect.left, y = place.rect.top, width = place.rect.width,
               height = place.rect.height;
  RoundedRectPath(cr, x, y, width, height, 12);
  SetColour(cr, colours.edge);
  cairo_fill(cr);
  // The face leaves 1.5 of the edge colour at the top and sides but 4.5 at the bottom, which makes
  // the key look raised.
  RoundedRectPath(cr, x + 1.5, y + 1.5, width - 3, height - 6, 10.5);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + height);
  AddStop(face, 0, colours.light);
  // The colour fades over the upper 45 % and is flat below, because the last stop repeats it: for
  // a key 40 high the fade ends 18 down.
  AddStop(face, 0.45, colours.face);
  AddStop(face, 1, colours.face);
  FillWith(cr, face);
  RoundedRectPath(cr, x + 6, y + 4, width - 12, 11, 5.5);
  SetColour(cr, kWhite, 0.3);
  cairo_fill(cr);
  // The symbol is centred 2 above the key's middle, to suit the raised face: at 18 instead of 20
  // for a height of 40.
  DrawSymbol(cr, place.key, x + width / 2, y + (height - 4) / 2, colours.ink);
}

// The maker's web address, reading upwards, centred in its rectangle.
void DrawLogo(cairo_t* cr, const SkinLayout& layout) {
  constexpr const char* kAddress = "www.zyrafkowo.pl";
  cairo_save(cr);
  cairo_translate(cr, layout.logo.left + layout.logo.width / 2.0,
                  layout.logo.top + layout.logo.height / 2.0);
  // A quarter turn anticlockwise, so x now runs up the picture and y to the right. The text can
  // then be centred around 0, 0 as if it were level.
  cairo_rotate(cr, -kPi / 2);
  UseFont(cr, FontWeight::Bold, 12);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, kAddress, &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_new_path(cr);
  // Centred by the advance and the font's own ascent and descent, not by the ink. With an ascent
  // of 11 and a descent of 3 the baseline lies 4 past the middle, and the line of text spans −7 to
  // 7.
  cairo_move_to(cr, -extents.x_advance / 2, (font.ascent - font.descent) / 2);
  cairo_text_path(cr, kAddress);
  SetColour(cr, kLogoInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The round buttons.

struct ButtonColours {
  // Also the colour of the shadow beneath the button's mark.
  Colour rim;
  Colour shade;
  Colour light;
};

// Each lit colour is at least as light as its resting one in every channel.
constexpr ButtonColours kMinimiseRestColours{{28, 104, 38}, {52, 166, 62}, {146, 226, 122}};
constexpr ButtonColours kMinimiseLitColours{{64, 150, 70}, {104, 212, 100}, {196, 250, 172}};
constexpr ButtonColours kCloseRestColours{{138, 28, 24}, {204, 42, 34}, {246, 112, 80}};
constexpr ButtonColours kCloseLitColours{{186, 62, 44}, {238, 84, 58}, {255, 162, 122}};

enum class ButtonMark { Dash, Cross };

// Resting and lit buttons differ in colours alone, so exchanging one picture for the other moves
// no edge.
void DrawButton(cairo_t* cr, const PixelRect& rect, const ButtonColours& colours, ButtonMark mark) {
  const double x = rect.left + rect.width / 2.0, y = rect.top + rect.height / 2.0;
  const double radiusX = rect.width / 2.0, radiusY = rect.height / 2.0;
  cairo_new_path(cr);
  ButtonEllipsePath(cr, rect);
  SetColour(cr, colours.rim);
  cairo_fill(cr);
  ButtonEllipsePath(cr, rect, 2.5);
  // The light spot lies up and to the left of the middle. The outer circle takes the longer
  // half-axis, so the gradient covers the whole ellipse even when the button is not round.
  cairo_pattern_t* ball = cairo_pattern_create_radial(x - radiusX * 0.3, y - radiusY * 0.35, 2, x,
                                                      y, std::max(radiusX, radiusY));
  AddStop(ball, 0, colours.light);
  AddStop(ball, 1, colours.shade);
  FillWith(cr, ball);
  EllipsePath(cr, x - radiusX * 0.12, y - radiusY * 0.55, radiusX * 0.5, radiusY * 0.2);
  SetColour(cr, kWhite, 0.4);
  cairo_fill(cr);

  constexpr double kMarkWidth = 5.5;
  const double arm = radiusX * 0.42;
  // The first pass draws the mark's shadow 1.5 lower in the rim's colour, and the second puts the
  // white mark over it; the order matters, as the two overlap.
  for (const double shift : {1.5, 0.0}) {
    cairo_new_path(cr);
    if (mark == ButtonMark::Dash) {
      cairo_move_to(cr, x - arm, y + 2 + shift);
      cairo_line_to(cr, x + arm, y + 2 + shift);
    } else {
      const double reach = arm * 0.8;
      cairo_move_to(cr, x - reach, y + 1 - reach + shift);
      cairo_line_to(cr, x + reach, y + 1 + reach + shift);
      cairo_move_to(cr, x + reach, y + 1 - reach + shift);
      cairo_line_to(cr, x - reach, y + 1 + reach + shift);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, kMarkWidth);
    if (shift > 0) {
      SetColour(cr, colours.rim, 0.7);
    } else {
      SetColour(cr, kWhite);
    }
    cairo_stroke(cr);
  }
}

// At most one button is lit in a picture, so each lit state needs a window of its own.
enum class LitButton { None, Minimise, Close };

// The whole window's artwork, without the cut-out, on the outline colour.
Picture DrawWindowArt(const SkinLayout& layout, LitButton lit, cairo_surface_t* coatMask,
                      double scale) {
  SurfaceHandle surface = MakeSurface(CAIRO_FORMAT_RGB24, layout.width, layout.height, scale);
  ContextHandle context = MakeContext(surface.get());
  cairo_t* cr = context.get();
  SetColour(cr, kOutline);
  // The ground covers the whole picture, including what is cut away later. Soft edges therefore
  // blend with the outline colour and not with the key colour, which would leave a fringe around
  // the giraffe.
  cairo_paint(cr);
  PaintCoat(cr, coatMask, layout);
  DrawFace(cr);
  DrawTitlePlate(cr);
  DrawDisplay(cr);
  DrawTray(cr);
  for (const KeyPlace& place : layout.keys) DrawKey(cr, place);
  DrawLogo(cr, layout);
  DrawButton(cr, layout.minimiseButton,
             lit == LitButton::Minimise ? kMinimiseLitColours : kMinimiseRestColours,
             ButtonMark::Dash);
  DrawButton(cr, layout.closeButton, lit == LitButton::Close ? kCloseLitColours : kCloseRestColours,
             ButtonMark::Cross);
  return PictureOf(surface.get());
}

// The mask must have been drawn at the picture's scale, so that both have the same size; this is
// not checked here. The mask has one byte to a pixel, and its rows are a stride apart, which may
// be more than the width.
void CutOut(Picture& picture, cairo_surface_t* shapeMask, Rgb keyColour) {
  const unsigned char* data = cairo_image_surface_get_data(shapeMask);
  const int stride = cairo_image_surface_get_stride(shapeMask);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (data[y * stride + x] == 0) picture.At(x, y) = keyColour;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Checks of the drawn pictures, so that no broken skin is ever written.

// Pixels other than the key colour keep at least this distance from it.
constexpr int kKeyColourMargin = 60;

void CheckAwayFromKeyColour(const Picture& picture, Rgb keyColour, const std::string& what) {
  for (const Rgb& pixel : picture.pixels) {
    // The key colour itself marks the cut-out and passes. Other pixels are compared by squared
    // distance, and a distance of exactly 60 is refused too: differences of 40, 40 and 20 give
    // 1600 + 1600 + 400 = 3600.
    if (pixel == keyColour) continue;
    const int red = pixel.red - keyColour.red, green = pixel.green - keyColour.green,
              blue = pixel.blue - keyColour.blue;
    if (red * red + green * green + blue * blue <= kKeyColourMargin * kKeyColourMargin) {
      throw std::runtime_error(what + " has a pixel near the key colour");
    }
  }
}

void CheckWindowExtent(const Picture& window, Rgb keyColour, int scale) {
  // The bounds start out reversed, so a picture with nothing painted keeps right and bottom at −1
  // and fails the comparison below.
  int left = window.width, right = -1, top = window.height, bottom = -1;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      if (window.At(x, y) == keyColour) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Units 7 to 424 across and 5 to 554 down, at any density.
  const int wantLeft = 7 * scale, wantRight = 425 * scale - 1, wantTop = 5 * scale,
            wantBottom = 555 * scale - 1;
  if (left != wantLeft || right != wantRight || top != wantTop || bottom != wantBottom) {
    throw std::runtime_error("the window's shape spans x " + std::to_string(left) + ".." +
                             std::to_string(right) + ", y " + std::to_string(top) + ".." +
                             std::to_string(bottom) + ", not x " + std::to_string(wantLeft) + ".." +
                             std::to_string(wantRight) + ", y " + std::to_string(wantTop) + ".." +
                             std::to_string(wantBottom));
  }
}

// ---------------------------------------------------------------------------------------------
// The icon: four keys on a spotted yellow plate, drawn on a grid of kIconSize and scaled to the
// size asked for.

}  // namespace

Picture DrawIcon(int size) {
  SurfaceHandle surface = MakeSurface(CAIRO_FORMAT_RGB24, size, size);
  ContextHandle context = MakeContext(surface.get());
  cairo_t* cr = context.get();
  // The surface is made at scale 1 and the drawing itself is scaled, so all the numbers below are
  // in the icon's grid whatever the size.
  cairo_scale(cr, static_cast<double>(size) / kIconSize, static_cast<double>(size) / kIconSize);
  // The icon is not cut out: the corners outside the rounded plate keep the outline colour.
  SetColour(cr, kOutline);
  cairo_paint(cr);
  RoundedRectPath(cr, 1.5, 1.5, kIconSize - 3, kIconSize - 3, 7);
  cairo_pattern_t* plate = cairo_pattern_create_linear(0, 0, 0, kIconSize);
  AddStop(plate, 0, kCoatTop);
  AddStop(plate, 1, kCoatBottom);
  FillWith(cr, plate);
  SetColour(cr, kSpot);
  const SpotPlace spots[] = {{24, 24, 4.5}, {24, 4, 3}, {4, 24, 3}, {44, 24, 3}, {24, 44, 3}};
  unsigned seed = 40;
  for (const SpotPlace& spot : spots) FillRoundedSpot(cr, spot.x, spot.y, spot.radius, seed++);

  struct IconKey {
    double x;
    double y;
    const KeyColours* colours;
    const char* text;
  };
  const IconKey keys[] = {{6, 6, &kDigitKey, "1"},
                          {25, 6, &kOperatorKey, "+"},
                          {6, 25, &kDigitKey, "2"},
                          {25, 25, &kCommandKey, "="}};
  for (const IconKey& key : keys) {
    RoundedRectPath(cr, key.x, key.y, 17, 17, 4.5);
    SetColour(cr, key.colours->edge);
    cairo_fill(cr);
    RoundedRectPath(cr, key.x + 1, key.y + 1, 15, 14, 3.5);
    SetColour(cr, key.colours->face);
    cairo_fill(cr);
    // The text is centred on the key's face, which starts 1 below the key's top and is 14 high: 1
    // + 7 = 8.
    InkText(cr, key.text, key.x + 8.5, key.y + 8, 14, key.colours->ink, 2.2);
  }
  return PictureOf(surface.get());
}

// Takes a window already cut out, as the key colour is what tells its background from the giraffe.
Picture DrawWizardPicture(const Picture& window, Rgb keyColour) {
  constexpr int kWidth = 164;
  constexpr int kHeight = 314;
  constexpr int kMeadowTop = 262;
  // The window's picture with its cut-out transparent.
  SurfaceHandle giraffe = MakeSurface(CAIRO_FORMAT_ARGB32, window.width, window.height);
  unsigned char* data = cairo_image_surface_get_data(giraffe.get());
  const int stride = cairo_image_surface_get_stride(giraffe.get());
  for (int y = 0; y < window.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < window.width; ++x) {
      const Rgb pixel = window.At(x, y);
      // ARGB32 wants colours multiplied by their alpha. Alpha is 0 or 255 here, so a clear pixel
      // is all zeros and an opaque one keeps its colour unchanged.
      row[x] = pixel == keyColour ? 0u
                                  : 0xFF000000u | std::uint32_t{pixel.red} << 16 |
                                        std::uint32_t{pixel.green} << 8 | pixel.blue;
    }
  }
  // Cairo has to be told that the pixels were written behind its back, or it may draw from an
  // older state of the surface.
  cairo_surface_mark_dirty(giraffe.get());

  SurfaceHandle surface = MakeSurface(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  ContextHandle context = MakeContext(surface.get());
  cairo_t* cr = context.get();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kMeadowTop);
  AddStop(sky, 0, Colour{150, 206, 240});
  AddStop(sky, 1, Colour{226, 244, 252});
  cairo_rectangle(cr, 0, 0, kWidth, kMeadowTop);
  FillWith(cr, sky);
  cairo_pattern_t* meadow = cairo_pattern_create_linear(0, kMeadowTop, 0, kHeight);
  AddStop(meadow, 0, Colour{138, 200, 88});
  AddStop(meadow, 1, Colour{96, 164, 62});
  cairo_rectangle(cr, 0, kMeadowTop, kWidth, kHeight - kMeadowTop);
  FillWith(cr, meadow);
  // 150 pixels wide, its hooves (the shape's last row, 554) a little into the meadow.
  const double scale = 150.0 / window.width;
  // The translation comes before the scale, so it counts in pixels of this picture: 7 from the
  // left, and row 554 at 262 + 12 = 274. For a window 500 wide the scale is 0.3 and the top lies
  // at 274 − 166.2 = 107.8.
  cairo_translate(cr, (kWidth - 150) / 2.0, kMeadowTop + 12 - 554 * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, giraffe.get(), 0, 0);
  // The filter belongs to the source pattern, so it can be set only after the surface has become
  // the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  return PictureOf(surface.get());
}

WindowPictures DrawWindowPictures(const SkinLayout& layout, int scale) {
  // The masks do not depend on which button is lit, so one pair serves all three windows.
  const SurfaceHandle shapeMask = DrawShapeMask(layout, scale);
  const SurfaceHandle coatMask = DrawCoatMask(layout, scale);
  Picture window = DrawWindowArt(layout, LitButton::None, coatMask.get(), scale);
  Picture minimiseLitWindow = DrawWindowArt(layout, LitButton::Minimise, coatMask.get(), scale);
  Picture closeLitWindow = DrawWindowArt(layout, LitButton::Close, coatMask.get(), scale);
  for (Picture* picture : {&window, &minimiseLitWindow, &closeLitWindow}) {
    CutOut(*picture, shapeMask.get(), layout.keyColour);
    CheckAwayFromKeyColour(*picture, layout.keyColour, "the window");
  }
  // The resting window stands for all three here, since the same mask cuts them.
  CheckWindowExtent(window, layout.keyColour, scale);

  // The rectangles are in units and the scale is whole, so the crops fall on exact pixels. They
  // are taken after the cut and thus carry the key colour around the button's ellipse.
  auto crop = [scale](const Picture& picture, const PixelRect& rect) {
    return Crop(picture, rect.left * scale, rect.top * scale, rect.width * scale,
                rect.height * scale);
  };
  return WindowPictures{
      window,
      crop(window, layout.minimiseButton),
      crop(minimiseLitWindow, layout.minimiseButton),
      crop(window, layout.closeButton),
      crop(closeLitWindow, layout.closeButton),
  };
}

SkinPictures DrawSkin(const SkinLayout& layout) {
  const WindowPictures once = DrawWindowPictures(layout, 1);
  // The values are matched to the fields by position, so their order must follow the struct: the
  // pictures at single density first, the set for twice the density last.
  SkinPictures pictures{
      once.window,
      once.minimiseRest,
      once.minimiseLit,
      once.closeRest,
      once.closeLit,
      DrawIcon(kIconSize),
      DrawWizardPicture(once.window, layout.keyColour),
      layout.keyColour,
      DrawWindowPictures(layout, 2),
  };
  CheckAwayFromKeyColour(pictures.icon, layout.keyColour, "the icon");
  return pictures;
}

// Accepts fractional scales, at which the shape's bounds need not fall on whole pixels; the extent
// check works with whole scales and is not applied. Throws if a surface cannot be made.
Picture DrawWindowAt(const SkinLayout& layout, double scale) {
  const SurfaceHandle shapeMask = DrawShapeMask(layout, scale);
  const SurfaceHandle coatMask = DrawCoatMask(layout, scale);
  Picture window = DrawWindowArt(layout, LitButton::None, coatMask.get(), scale);
  CutOut(window, shapeMask.get(), layout.keyColour);
  return window;
}

// The same shape as the window's cut, but with soft edges: 255 inside, 0 outside and values
// between along the border. The size is rounded as for DrawWindowAt, so at an equal scale the two
// match pixel for pixel.
std::vector<std::uint8_t> DrawShapeCoverage(const SkinLayout& layout, double scale) {
  const SurfaceHandle mask = DrawShapeMask(layout, scale, true);
  const int width = cairo_image_surface_get_width(mask.get());
  const int height = cairo_image_surface_get_height(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  const unsigned char* data = cairo_image_surface_get_data(mask.get());
  std::vector<std::uint8_t> coverage;
  coverage.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Copies the width and leaves out the padding at each row's end, so pixel (x, y) is found at y ×
  // width + x.
  for (int y = 0; y < height; ++y)
    coverage.insert(coverage.end(), data + y * stride, data + y * stride + width);
  return coverage;
}
