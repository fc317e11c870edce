// The double-click rule: which presses of a run are the second of a pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/DoubleClick.h"

namespace {

// One-letter names keep each press in the table below to a short row of braces.
constexpr TMouseButton L = TMouseButton::mbLeft;
constexpr TMouseButton R = TMouseButton::mbRight;
constexpr TMouseButton M = TMouseButton::mbMiddle;

// The table fills these fields by position, so a reordering here must be matched in every row; x
// and y could be swapped without a compile error.
struct Press {
  TMouseButton button;
  // Fractions count: from 1000.25 to 1500.5 is 500.25 ms, too late to pair, though whole
  // milliseconds would give 500 and pair.
  double time;  // in milliseconds
  int x;
  int y;
  bool second;  // expected: the second press of a double-click
};

// The presses form one run in time order, and what is expected of each depends on those before it.
struct DoubleClickCase {
  std::string what;
  std::vector<Press> presses;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of the struct;
// a failure then shows the case by its description.
void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.what; }

class DoubleClicks : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClicks, PairPressesAsWindowsDoes) {
  // One rule object takes the whole run, since it remembers earlier presses; a fresh one per case
  // keeps the cases independent.
  TDoubleClick rule;
  const std::vector<Press>& presses = GetParam().presses;
  for (std::size_t i = 0; i < presses.size(); ++i) {
    const Press& p = presses[i];
    // EXPECT rather than ASSERT lets the rest of the run be checked after a mismatch. Presses are
    // numbered from 1 in the message.
    EXPECT_EQ(rule.SecondPress(p.button, p.time, p.x, p.y), p.second) << "press " << i + 1;
  }
}

// The limits are inclusive: 500 ms and 2 pixels on each axis pair, 501 ms or 3 pixels do not. A
// press that fails to pair becomes the new first: after x 10 and 20, the press at 22 is 2 from the
// latter and pairs. A completed pair is forgotten, so the press at 200 ms does not pair with the
// one at 100.
INSTANTIATE_TEST_SUITE_P(
    Rule, DoubleClicks,
    testing::Values(
        DoubleClickCase{"a first press is no second", {{L, 1000, 10, 10, false}}},
        DoubleClickCase{"the same spot at once",
                        {{L, 1000, 10, 10, false}, {L, 1000, 10, 10, true}}},
        DoubleClickCase{"500 ms later still pairs",
                        {{L, 1000, 10, 10, false}, {L, 1500, 10, 10, true}}},
        DoubleClickCase{"501 ms later does not",
                        {{L, 1000, 10, 10, false}, {L, 1501, 10, 10, false}}},
        DoubleClickCase{"a fraction of a millisecond beyond 500 does not",
                        {{L, 1000.25, 10, 10, false}, {L, 1500.5, 10, 10, false}}},
        DoubleClickCase{"a press that the clock puts earlier does not",
                        {{L, 1000, 10, 10, false}, {L, 999, 10, 10, false}}},
        DoubleClickCase{"2 pixels off on both axes pairs",
                        {{L, 0, 10, 10, false}, {L, 100, 12, 8, true}}},
        DoubleClickCase{"3 pixels right does not",
                        {{L, 0, 10, 10, false}, {L, 100, 13, 10, false}}},
        DoubleClickCase{"3 pixels left does not", {{L, 0, 10, 10, false}, {L, 100, 7, 10, false}}},
        DoubleClickCase{"3 pixels down does not", {{L, 0, 10, 10, false}, {L, 100, 10, 13, false}}},
        DoubleClickCase{"3 pixels up does not", {{L, 0, 10, 10, false}, {L, 100, 10, 7, false}}},
        DoubleClickCase{"another button does not",
                        {{L, 0, 10, 10, false}, {R, 100, 10, 10, false}}},
        DoubleClickCase{"the right and middle buttons pair too",
                        {{R, 0, 10, 10, false},
                         {R, 100, 10, 10, true},
                         {M, 200, 10, 10, false},
                         {M, 300, 10, 10, true}}},
        DoubleClickCase{"the third press starts a new pair, the fourth ends it",
                        {{L, 0, 10, 10, false},
                         {L, 100, 10, 10, true},
                         {L, 200, 10, 10, false},
                         {L, 300, 10, 10, true}}},
        DoubleClickCase{"a press too late pairs with the next",
                        {{L, 0, 10, 10, false}, {L, 600, 10, 10, false}, {L, 700, 10, 10, true}}},
        DoubleClickCase{"a press too far pairs with the next, from where it went down",
                        {{L, 0, 10, 10, false}, {L, 100, 20, 10, false}, {L, 200, 22, 10, true}}},
        DoubleClickCase{"another button between breaks the pair and starts its own",
                        {{L, 0, 10, 10, false},
                         {R, 100, 10, 10, false},
                         {L, 200, 10, 10, false},
                         {L, 300, 10, 10, true}}}));

}  // namespace
