// The keystroke tables: what each key sequence, on a calculator right after window creation,
// leaves on the display and which errors it raises.
#include "tests/tables/KeySequenceTables.h"

// Holds the expected outcome of key sequences as data: the keys, the display they leave and the
// error messages they raise. Zeros builds the numbers too long to write out, and AllKeySequences
// joins the three tables' keys for a program that runs them elsewhere. The tables are built at
// start-up in the order they stand here.
std::string Zeros(int count) { return std::string(count, '0'); }

namespace {

// These two texts must stay above ErrorCases, which copies them while it is being initialised.
const std::string NotANumber = "'-' is not a valid floating point value";
const std::string Overflow = "Floating point overflow";

}  // namespace

// Backspace treats typed numbers and results differently. "4 BS 3" gives 03, since the 0 left
// behind still belongs to the entry, while "2 + 3 = BS 7" gives 7, since a digit after a result
// starts a new number.
const std::vector<SequenceCase> NumberEntryCases = {
    {"5", "5", {}},
    {"0 5", "05", {}},
    {"0 0 0", "000", {}},
    {", 5", ",5", {}},
    {"1 , , 5", "1,5", {}},
    {"1 , 5 = ,", ",", {}},
    {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890", {}},
    {"1 2 3 BS", "12", {}},
    {"7 BS", "0", {}},
    {"BS", "0", {}},
    {"0 , 5 BS", "0,", {}},
    {"5 +- BS", "-", {}},
    {"4 BS 3", "03", {}},
    {"2 + 3 = BS", "0", {}},
    {"2 + 3 = BS 7", "7", {}},
    {"5 + BS 3", "3", {}},
    {"2 + 3 C 4 =", "4", {}},
    {"C =", "0", {}},
    {"5 +- 3", "-53", {}},
    {"5 +- BS 3", "-3", {}},
};

// Operators apply from left to right, so 2 + 3 * 4 is 5 * 4 = 20. An operator or equals without a
// new operand uses the display: "2 + * 3 =" is 2 + 2 = 4, then 12. Equals goes on from the 15
// digits shown, so 1 / 3 = * 3 ends in nines, where 1 / 3 * 3 gives 1.
const std::vector<SequenceCase> EvaluationCases = {
    {"12 + 3 =", "15", {}},
    {"7 / 2 =", "3,5", {}},
    {"2 - 5 =", "-3", {}},
    {"2 + 3 * 4 =", "20", {}},
    {"2 + 3 = + 1 =", "6", {}},
    {"2 + 3 = 4 =", "4", {}},
    {"2 + 3 = =", "5", {}},
    {"5 + =", "10", {}},
    {"2 + * 3 =", "12", {}},
    {"1 / 3 =", "0,333333333333333", {}},
    {"1 / 3 * 3 =", "1", {}},
    {"1 / 3 = * 3 =", "0,999999999999999", {}},
    {",1 + ,2 =", "0,3", {}},
    {"0 5 +", "5", {}},
    {"1" + Zeros(15) + " =", "1E15", {}},
    {"=", "0", {}},
    {"8 / 0 =", "0", {}},
    {"8 / 0 +", "0", {}},
    {"8 / 0 + 5 =", "5", {}},
    {"5 / , =", "0", {}},
    {"5 / 0,0 =", "0", {}},
    {"0 / 0 =", "0", {}},
    {"5 +-", "-5", {}},
    {"2 + 3 = +-", "-5", {}},
    {"2 + 3 = +- 7", "7", {}},
    {"0 +-", "0", {}},
    {"0 5 +-", "-5", {}},
    {", +-", "0", {}},
    {"1 , 5 0 +-", "-1,5", {}},
    {"2 + 3 +- =", "-1", {}},
    {"123456789012345678 =", "1,23456789012346E17", {}},
    {"123456789012345678 +-", "-1,23456789012346E17", {}},
    {"4,679823522778225 =", "4,67982352277823", {}},
    {"0," + Zeros(330) + "1 +", "0", {}},
};

// A failing key leaves the display and the pending operation alone: in "2 + 5 +- BS = 3 =" the
// first equals fails on "-", and 3 then completes 2 + 3 = 5. In the repeated squaring of 99999999,
// five results reach about 1E256 and the sixth, near 1E512, exceeds a double's range.
const std::vector<SequenceCase> ErrorCases = {
    {"5 +- BS +", "-", {NotANumber}},
    {"5 +- BS + 7", "7", {NotANumber}},
    {"5 +- BS +-", "-", {NotANumber}},
    {"2 + 5 +- BS =", "-", {NotANumber}},
    {"2 + 5 +- BS = 3 =", "5", {NotANumber}},
    {"1" + Zeros(200) + " *", "1E200", {}},
    {"1" + Zeros(200) + " * =", "1E200", {Overflow}},
    {"1" + Zeros(200) + " * = =", "1E200", {Overflow, Overflow}},
    {"1" + Zeros(200) + " * = = 2 =", "2E200", {Overflow, Overflow}},
    {"1" + Zeros(300) + " * *", "1E300", {Overflow}},
    {"1" + Zeros(309) + " +", "1" + Zeros(309), {Overflow}},
    {"5 / 0," + Zeros(320) + "1 =", "0," + Zeros(320) + "1", {Overflow}},
    {"99999999 * = * = * = * = * = * =", "9,99999680000046E255", {Overflow}},
    {"1" + Zeros(4933) + " =",
     "1" + Zeros(4933),
     {"'1" + Zeros(4933) + "' is not a valid floating point value"}},
};

std::vector<std::string> AllKeySequences() {
  std::vector<std::string> sequences;
  // Pointers keep the list from copying whole tables.
  for (const auto* table : {&NumberEntryCases, &EvaluationCases, &ErrorCases}) {
    for (const SequenceCase& c : *table) sequences.push_back(c.sequence);
  }
  return sequences;
}
