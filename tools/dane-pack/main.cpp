// dane-pack: encodes a file as a data store item would hold it, and writes the item's
// "StoredItem" payload; prints the item's figures (file size, size, ratio). With --ratio, prints
// the ratio figure of a size against an original size.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/FloatEnvironment.h"
#include "store/Dane.h"

namespace {

int Usage() {
  std::cerr << "usage: dane-pack clNone|clFastest|clDefault|clMax FILE PAYLOAD\n"
               "       dane-pack --ratio SIZE ORIGINAL\n";
  return 2;
}

// A size in bytes as the store's figures hold it: a whole number from 0 to 2 147 483 647.
std::optional<std::int32_t> SizeOf(std::string_view text) {
  std::int32_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < 0) return std::nullopt;
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  SetArithmeticEnvironment();
  if (std::string(argv[1]) == "--ratio") {
    const std::optional<std::int32_t> size = SizeOf(argv[2]);
    const std::optional<std::int32_t> original = SizeOf(argv[3]);
    if (!size || !original) {
      std::cerr << "dane-pack: '" << (size ? argv[3] : argv[2])
                << "' is not a size in bytes (a whole number from 0 to 2147483647)\n";
      return 2;
    }
    std::cout << RatioText(*size, *original) << '\n';
    return 0;
  }
  const std::string levels[] = {"clNone", "clFastest", "clDefault", "clMax"};
  int level = -1;
  for (int i = 0; i < 4; ++i) {
    if (levels[i] == argv[1]) level = i;
  }
  if (level < 0) {
    std::cerr << "dane-pack: unknown compression level '" << argv[1] << "'\n";
    return Usage();
  }
  std::ifstream file(argv[2], std::ios::binary);
  if (!file) {
    std::cerr << "dane-pack: cannot read " << argv[2] << '\n';
    return 1;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string content = bytes.str();

  TDane store(nullptr);
  TDaneItem& item = store.StoredItems()->Add();
  item.SetCompression(static_cast<TCompressionLevel>(level));
  TMemoryStream source;
  source.Write(content.data(), content.size());
  item.LoadFromStream(&source);
  TMemoryStream payload;
  item.WriteData(payload);

  std::ofstream out(argv[3], std::ios::binary);
  out.write(reinterpret_cast<const char*>(payload.Bytes().data()),
            static_cast<std::streamsize>(payload.Bytes().size()));
  if (!out.flush()) {
    std::cerr << "dane-pack: cannot write " << argv[3] << '\n';
    return 1;
  }
  std::cout << "FileSize = " << item.FileSize() << "\nSize = " << item.Size() << "\nRatio = '"
            << item.Ratio() << "'\n";
  return 0;
}
