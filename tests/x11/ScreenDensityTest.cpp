// The desktop's density from its resources' text: the Xft.dpi line wherever it stands, over 96;
// 1 without one, with no value, or with a density that no screen has.
#include <gtest/gtest.h>

#include <string>

#include "platform/x11/ScreenDensity.h"

namespace {

struct ResourcesCase {
  std::string resources;
  double scale;
};

class ScreenDensity : public testing::TestWithParam<ResourcesCase> {};

TEST_P(ScreenDensity, IsXftDpiOverTheLayoutsDpi) {
  EXPECT_EQ(ScaleOfResources(GetParam().resources), GetParam().scale) << GetParam().resources;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ScreenDensity,
    testing::Values(ResourcesCase{"Xft.dpi:\t144\n", 1.5}, ResourcesCase{"Xft.dpi: 192", 2.0},
                    ResourcesCase{"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 1.25},
                    ResourcesCase{"Xft.antialias:\t1\n\nXft.dpi:96", 1.0},
                    ResourcesCase{"Xcursor.size: 24\nXft.dpix: 144\n", 1.0},
                    ResourcesCase{"*Xft.dpi: 144\n", 1.0}, ResourcesCase{"Xft.dpi:\n", 1.0},
                    ResourcesCase{"Xft.dpi: 20\n", 1.0}, ResourcesCase{"Xft.dpi: 400\n", 1.0},
                    ResourcesCase{"Xft.dpi: many\n", 1.0}, ResourcesCase{"", 1.0}));

}  // namespace
