// Where the window's parts lie on the 430 x 561 skin, in pixels from its top left corner.
#pragma once

#include <array>

inline constexpr int kWindowWidth = 430;
inline constexpr int kWindowHeight = 561;

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What a key shows, and so which colour it has; the digits first, each at its own value.
enum class KeySymbol {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Comma,
  Plus,
  Minus,
  Times,
  Divide,
  Backspace,
  Clear,
  Equals,
  Sign,
};

struct KeyPlace {
  KeySymbol symbol;
  PixelRect rect;
};

inline constexpr std::array<KeyPlace, 19> kKeyPlaces{{
    {KeySymbol::Digit7, {88, 276, 47, 47}},     {KeySymbol::Digit8, {139, 276, 47, 47}},
    {KeySymbol::Digit9, {190, 276, 47, 47}},    {KeySymbol::Digit4, {88, 327, 47, 47}},
    {KeySymbol::Digit5, {139, 327, 47, 47}},    {KeySymbol::Digit6, {190, 327, 47, 47}},
    {KeySymbol::Digit1, {88, 378, 47, 47}},     {KeySymbol::Digit2, {139, 378, 47, 47}},
    {KeySymbol::Digit3, {190, 378, 47, 47}},    {KeySymbol::Digit0, {139, 430, 47, 47}},
    {KeySymbol::Comma, {190, 430, 47, 47}},     {KeySymbol::Sign, {88, 430, 47, 47}},
    {KeySymbol::Divide, {258, 276, 47, 47}},    {KeySymbol::Times, {258, 327, 47, 47}},
    {KeySymbol::Minus, {258, 378, 47, 47}},     {KeySymbol::Plus, {258, 430, 47, 47}},
    {KeySymbol::Backspace, {309, 276, 47, 47}}, {KeySymbol::Clear, {309, 327, 47, 47}},
    {KeySymbol::Equals, {309, 378, 47, 99}},
}};

inline constexpr PixelRect kMinimiseButton{269, 63, 44, 51};
inline constexpr PixelRect kCloseButton{342, 100, 49, 51};
inline constexpr PixelRect kTitleLabel{112, 136, 191, 24};
inline constexpr PixelRect kTitleShadowLabel{113, 137, 191, 24};
inline constexpr PixelRect kDisplayLabel{88, 192, 241, 57};
inline constexpr PixelRect kLogoImage{374, 280, 18, 188};

inline constexpr int kIconSize = 48;
