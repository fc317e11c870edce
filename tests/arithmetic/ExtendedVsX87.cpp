// Checks the extended arithmetic against the x87, bit for bit and error for error: each operation
// on operand pairs from the edge-weighted classes, each result also rounded to double as the
// evaluation stores it, the comparison and the negation of each pair, and the widening of doubles.
//   extended-vs-x87 [PAIRS [SEED]]    PAIRS per operation (100 000); SEED reproduces a run
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/ExtendedArithmetic.h"
#include "tests/arithmetic/OperandPairs.h"
#include "tests/arithmetic/X87.h"

namespace {

// Runs the extended arithmetic and the x87 on the same generated operands and counts the cases
// where they differ. For each pair, main takes both results and hands the outcome to a Check,
// which counts it and prints the first few mismatches through the Describe functions. The x87's
// results also go to a Reached, which tells afterwards whether the operands met the edges. The x87
// must be set up before the first result is taken from it. The exit status is 0 only if nothing
// differed and no edge was missed.
constexpr std::uint64_t DefaultSeed = 20261215;
constexpr long DefaultPairs = 100000;
// Each check prints at most this many of its mismatches.
constexpr long ShownMismatches = 5;

std::string Describe(Extended value) {
  // Sign, four digits of exponent, a colon and sixteen of significand: 1.0 reads
  // +3FFF:8000000000000000, 22 characters and the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, value.IsNegative() ? '-' : '+',
                value.ExponentField(), value.Significand());
  return text;
}

std::string Describe(double value) {
  std::uint64_t bits;
  // Copied as bits, so that the sign of a zero and the payload of a NaN show in the text; 1.0
  // reads 3FF0000000000000.
  std::memcpy(&bits, &value, sizeof bits);
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIX64, bits);
  return text;
}

std::string Describe(FloatErrors errors) {
  std::string text;
  // The errors are separate bits, so several can be named at once. Each word brings a leading
  // space and the first is cut off: invalid with overflow gives " [invalid overflow]".
  if (errors & InvalidOperation) text += " invalid";
  if (errors & DivisionByZero) text += " zero-divide";
  if (errors & FloatOverflow) text += " overflow";
  return text.empty() ? "" : " [" + text.substr(1) + "]";
}

std::string Describe(std::partial_ordering order) {
  // An unordered result, which a NaN operand gives, fails all three tests and falls through to the
  // last line.
  if (order == 0) return "equal";
  if (order < 0) return "less";
  if (order > 0) return "greater";
  return "unordered";
}

bool Same(Extended a, Extended b) {
  // Compares the fields, not the numbers: by value +0 and -0 would pass as equal, and a NaN would
  // differ even from its own copy.
  return a.IsNegative() == b.IsNegative() && a.ExponentField() == b.ExponentField() &&
         a.Significand() == b.Significand();
}

// Goes through the text of the bits for the same reason: == would confuse the zeros and reject
// identical NaNs.
bool Same(double a, double b) { return Describe(a) == Describe(b); }

// One kind of check: how many cases it ran and how many differed from the x87.
struct Check {
  const char* name;
  long cases = 0;
  long mismatches = 0;

  // Counts a case; prints it when it differs.
  template <typename Text>
  void Count(bool same, std::uint64_t seed, long index, const Text& describeCase) {
    ++cases;
    if (same) return;
    // Mismatches past the limit are still counted, only not printed. The description is a callable
    // so that its text is built just for the cases shown.
    if (++mismatches <= ShownMismatches) {
      std::printf("MISMATCH %s, seed %" PRIu64 ", case %ld: %s\n", name, seed, index,
                  describeCase().c_str());
    }
  }
};

// What the x87's results of one operation were: evidence that the classes reach the edges.
struct Reached {
  long zeros = 0;
  long denormals = 0;
  long overflows = 0;
  long invalids = 0;
  long zeroDivides = 0;
  long doubleOverflows = 0;

  void Count(const ExtendedResult& result, const DoubleResult& asDouble) {
    zeros += result.value.IsZero();
    // Zeros are left out here so that a result counts as either a zero or a denormal, never both.
    denormals += result.value.IsBelowNormal() && !result.value.IsZero();
    overflows += (result.errors & FloatOverflow) != 0;
    invalids += (result.errors & InvalidOperation) != 0;
    zeroDivides += (result.errors & DivisionByZero) != 0;
    doubleOverflows += (asDouble.errors & FloatOverflow) != 0;
  }

  // The edges that the operand classes failed to reach: every one, and division by zero where
  // the operation divides. A class that stopped reaching one would quietly weaken the comparison.
  std::string Missed(Operation operation) const {
    std::string missed;
    const auto need = [&](long count, const char* edge) {
      // Only the edges with a count of 0 are listed, parted by commas, as in "zeros, overflows";
      // an empty text means that none was missed.
      if (count == 0) missed += std::string(missed.empty() ? "" : ", ") + edge;
    };
    need(zeros, "zeros");
    need(denormals, "denormals");
    need(overflows, "overflows");
    need(invalids, "invalids");
    if (operation == Operation::Divide) need(zeroDivides, "zero-divides");
    need(doubleOverflows, "double overflows");
    return missed;
  }
};

// Indexed by the same number that main casts to Operation, so the order here must be that of the
// enumeration's values, as must the order of the two arrays of checks in main.
const char* const OperationNames[] = {"add", "subtract", "multiply", "divide"};

ExtendedResult Run(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::Add:
      return Add(a, b);
    case Operation::Subtract:
      return Subtract(a, b);
    case Operation::Multiply:
      return Multiply(a, b);
    default:
      return Divide(a, b);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0, which the test below refuses for PAIRS; a SEED of 0 is
  // accepted.
  const long pairs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : DefaultPairs;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DefaultSeed;
  if (pairs <= 0 || argc > 3) {
    std::fprintf(stderr, "usage: extended-vs-x87 [PAIRS [SEED]]\n");
    // Status 2 marks a wrong call, apart from the 1 of a failed comparison.
    return 2;
  }
  // The x87 rounds to the significand width set in its control word. At a narrower setting its
  // results would lose low bits and differ from the 64-bit ones computed here.
  UseX87WithSixtyFourBitSignificand();
  const auto start = std::chrono::steady_clock::now();
  Check operations[4] = {{"add"}, {"subtract"}, {"multiply"}, {"divide"}};
  Check toDouble[4] = {{"add, then to double"},
                       {"subtract, then to double"},
                       {"multiply, then to double"},
                       {"divide, then to double"}};
  Check compare{"compare"};
  Check negate{"negate"};
  Check widen{"widen a double"};
  Reached reached[4];
  for (int kind = 0; kind < 4; ++kind) {
    const Operation operation = static_cast<Operation>(kind);
    // Each operation draws from a generator of its own, so that one can be rerun alone.
    OperandGenerator generator(seed + static_cast<std::uint64_t>(kind));
    // The seed printed with a mismatch is the run's own, without the operation's number added, so
    // it can be passed back as it stands. The case number is this index: repeating case i takes
    // more than i pairs, as each draw depends on those before it.
    for (long i = 0; i < pairs; ++i) {
      const OperandPair pair = generator.Next(operation);
      const ExtendedResult got = Run(operation, pair.a, pair.b);
      const ExtendedResult expected = X87Operation(operation, pair.a, pair.b);
      const std::string operands = std::string(OperationNames[kind]) + "(" + Describe(pair.a) +
                                   ", " + Describe(pair.b) + ")";
      // A case passes only if value and errors both agree; the right bits with a missing overflow
      // are a mismatch.
      operations[kind].Count(
          Same(got.value, expected.value) && got.errors == expected.errors, seed, i, [&] {
            return operands + " gave " + Describe(got.value) + Describe(got.errors) + "; the x87 " +
                   Describe(expected.value) + Describe(expected.errors);
          });
      // Each side rounds its own result, so a difference in the operation itself can be counted
      // here a second time.
      const DoubleResult gotDouble = RoundToDouble(got.value);
      const DoubleResult expectedDouble = X87RoundToDouble(expected.value);
      toDouble[kind].Count(
          Same(gotDouble.value, expectedDouble.value) && gotDouble.errors == expectedDouble.errors,
          seed, i, [&] {
            return operands + " = " + Describe(got.value) + " to double gave " +
                   Describe(gotDouble.value) + Describe(gotDouble.errors) + "; the x87 " +
                   Describe(expectedDouble.value) + Describe(expectedDouble.errors);
          });
      // Counted from the x87's results, so a fault in the arithmetic under test cannot make an
      // edge look reached.
      reached[kind].Count(expected, expectedDouble);
      const std::partial_ordering order = pair.a <=> pair.b;
      const std::partial_ordering expectedOrder = X87Compare(pair.a, pair.b);
      // This check and the two after it run under all four operations, so they gather four times
      // as many cases as the others: 400,000 at the default of 100,000 pairs.
      compare.Count(order == expectedOrder, seed, i, [&] {
        return operands + ": compared " + Describe(order) + "; the x87 " + Describe(expectedOrder);
      });
      negate.Count(Same(-pair.a, X87Negate(pair.a)), seed, i, [&] {
        return "-" + Describe(pair.a) + " gave " + Describe(-pair.a) + "; the x87 " +
               Describe(X87Negate(pair.a));
      });
      // Drawn from the same generator as the pairs: adding or removing a draw here changes every
      // later pair of the operation.
      const double number = generator.NextDouble();
      widen.Count(Same(Extended(number), X87Widen(number)), seed, i, [&] {
        return Describe(number) + " gave " + Describe(Extended(number)) + "; the x87 " +
               Describe(X87Widen(number));
      });
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  long mismatches = 0;
  std::printf("%-28s%14s%12s\n", "check (against the x87)", "cases", "mismatches");
  for (const Check* check :
       {&operations[0], &operations[1], &operations[2], &operations[3], &toDouble[0], &toDouble[1],
        &toDouble[2], &toDouble[3], &compare, &negate, &widen}) {
    std::printf("%-28s%14ld%12ld\n", check->name, check->cases, check->mismatches);
    mismatches += check->mismatches;
  }
  std::printf("\n%-10s%10s%10s%10s%10s%14s%18s\n", "x87 gave", "zeros", "denormals", "overflows",
              "invalids", "zero-divides", "double overflows");
  for (int kind = 0; kind < 4; ++kind) {
    const Reached& r = reached[kind];
    std::printf("%-10s%10ld%10ld%10ld%10ld%14ld%18ld\n", OperationNames[kind], r.zeros, r.denormals,
                r.overflows, r.invalids, r.zeroDivides, r.doubleOverflows);
  }
  std::printf("seed %" PRIu64 ", %ld pairs per operation, %.1f s\n", seed, pairs, seconds);
  bool missedEdges = false;
  for (int kind = 0; kind < 4; ++kind) {
    // Very small runs fail here even when all results agree. With PAIRS at 1 the single result
    // cannot be both a zero and a denormal, so at least one edge stays at 0.
    const std::string missed = reached[kind].Missed(static_cast<Operation>(kind));
    if (missed.empty()) continue;
    std::printf("FAILED: %s reached no %s in %ld pairs\n", OperationNames[kind], missed.c_str(),
                pairs);
    missedEdges = true;
  }
  // Tested after the missed edges are printed, so one run reports both kinds of failure.
  if (mismatches != 0) {
    std::printf("FAILED: rerun with: extended-vs-x87 %ld %" PRIu64 "\n", pairs, seed);
    return 1;
  }
  return missedEdges ? 1 : 0;
}
