// libFuzzer target for a stored item read from a window description and then decoded: the first
// byte picks the item's level, the rest is the "StoredItem" payload. Bad bytes fail with
// "Stream read error" or "Error" and leave the item as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Errors.h"
#include "core/ZlibStreams.h"
#include "store/Dane.h"

namespace {

std::string Payload(TDaneItem& item) {
  TMemoryStream payload;
  item.WriteData(payload);
  return std::string(payload.Bytes().begin(), payload.Bytes().end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TDane store(nullptr);
  TDaneItem& item = store.StoredItems()->Add();
  const auto level = static_cast<TCompressionLevel>(data[0] % 4);
  item.SetCompression(level);
  TMemoryStream payload;
  payload.Write(data + 1, size - 1);
  payload.SetPosition(0);
  try {
    item.ReadData(payload);
  } catch (const EReadError&) {
    if (item.Size() != 0) std::abort();
    return 0;
  }
  const std::string held = Payload(item);
  try {
    const TMemoryStream* content = item.DataStream();
    if (item.Compression() != clNone || content->Position() != 0) std::abort();
    // Decoded once, a plain item stays as it is.
    if (item.DataStream() != content) std::abort();
  } catch (const EReadError&) {
    if (Payload(item) != held || item.Compression() != level) std::abort();
  } catch (const EZlibError&) {
    if (Payload(item) != held || item.Compression() != level) std::abort();
  }
  return 0;
}
