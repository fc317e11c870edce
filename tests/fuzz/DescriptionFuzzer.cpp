// libFuzzer target for the binary window description reader: any bytes either fail with an error
// that says what is wrong or give components that write back to a description of the same meaning.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/BinaryDescription.h"
#include "core/DescriptionReader.h"
#include "core/DescriptionWriter.h"
#include "core/Errors.h"
#include "tests/unit/core/SampleClasses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    // Whatever parses writes back to bytes that parse to the same description.
    const ObjectDescription description = ParseDescription(bytes);
    if (ParseDescription(EncodeDescription(description)) != description) std::abort();
  } catch (const EReadError&) {
    return 0;
  }
  TSampleForm form;
  try {
    ReadDescription(bytes, form, SampleClasses());
  } catch (const EReadError&) {
    // Nothing half-built may stay behind.
    if (!form.Components().empty() || form.IsLoading()) std::abort();
    return 0;
  } catch (const std::runtime_error&) {
    // The sample collection refuses a sixth item with an error of its own.
    return 0;
  }
  const std::string written = WriteDescription(form);
  TSampleForm again;
  ReadDescription(written, again, SampleClasses());
  if (WriteDescription(again) != written) std::abort();
  return 0;
}
