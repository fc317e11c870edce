// Every layer's errors are one family: one catch of Exception, as the error box's, takes each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "base/Exception.h"
#include "calc/Exception.h"
#include "calc/NumberText.h"
#include "core/Errors.h"
#include "core/Stream.h"
#include "core/TextDescription.h"
#include "core/ZlibStreams.h"
#include "store/Dane.h"
#include "store/DaneError.h"
#include "ui/Bitmap.h"

// Checks in two ways that errors from different layers can be handled as one Exception. The
// assertions stop the build if a listed type no longer derives from it. The OneFamily test then
// runs each entry of Raisings, which provokes an error through a real call, and compares the
// caught message with the expected text.
static_assert(std::is_base_of_v<Exception, EConvertError> &&
              std::is_base_of_v<Exception, EOverflow> && std::is_base_of_v<Exception, EInvalidOp> &&
              std::is_base_of_v<Exception, EZeroDivide>);
// is_base_of_v also holds for a private base, which a catch of the base would not match, so the
// test below catches thrown errors as well.
static_assert(std::is_base_of_v<Exception, EReadError> &&
              std::is_base_of_v<Exception, EWriteError> &&
              std::is_base_of_v<Exception, EListError> &&
              std::is_base_of_v<Exception, EAssignError> &&
              std::is_base_of_v<Exception, EZlibError> &&
              std::is_base_of_v<Exception, EStreamError> &&
              std::is_base_of_v<Exception, ETextError>);
static_assert(std::is_base_of_v<Exception, EDaneError> &&
              std::is_base_of_v<Exception, EInvalidGraphic>);

namespace {

// Returns the stream rewound, because reading would otherwise start behind the bytes just written.
TMemoryStream StreamOf(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.SetPosition(0);
  return stream;
}

// One way to provoke an error: raise must throw, message is the exact text expected, and what only
// labels a failure.
struct Raising {
  const char* what;
  std::function<void()> raise;
  std::string message;
};

class OneFamily : public testing::TestWithParam<Raising> {};

TEST_P(OneFamily, IsCaughtAsExceptionWithItsText) {
  // An error outside the family passes this catch by, and GoogleTest then reports the test as
  // failed.
  try {
    GetParam().raise();
    FAIL() << GetParam().what << ": nothing raised";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), GetParam().message) << GetParam().what;
  }
}

// Each lambda builds its own objects, so the cases share no state and can run in any order. The
// read past the end asks for 4 bytes of a 3-byte stream.
const Raising Raisings[] = {
    {"a display text that is no number", [] { DisplayTextToNumber("x"); },
     "'x' is not a valid floating point value"},
    {"a division by zero", [] { RaiseFloatErrors(DivisionByZero); },
     "Floating point division by zero"},
    {"a read past the end", [] { StreamOf("abc").ReadInt32LE(); }, "Stream read error"},
    {"bytes that are no zlib stream",
     [] {
       // Declared before the stream that reads from it, so that it is destroyed after it.
       TMemoryStream source = StreamOf("not zlib");
       TDecompressionStream stream(source);
       char byte;
       stream.Read(&byte, 1);
     },
     "Error"},
    {"a store item's name taken twice",
     [] {
       TDane dane(nullptr);
       dane.StoredItems()->Add().SetName("min0");
       // Differs from the first name in case only, so the error also shows that names are compared
       // without regard to case.
       dane.StoredItems()->Add().SetName("MIN0");
     },
     "Taka nazwa danych ju\xBF istnieje"},
    {"nothing assigned to the store's items", [] { TDane(nullptr).SetStoredItems(nullptr); },
     "Cannot assign a nil to a TDaneItems"},
    {"an index outside the store", [] { TDane(nullptr).GetItem(-1); },
     "List index out of bounds (-1)"},
    {"a bitmap file that is empty",
     [] {
       TMemoryStream empty;
       TBitmap().LoadFromStream(empty);
     },
     "Bitmap image is not valid: too short for its headers"},
};
// No name generator is given, so cases are numbered from 0 in table order.
INSTANTIATE_TEST_SUITE_P(Errors, OneFamily, testing::ValuesIn(Raisings));

}  // namespace
