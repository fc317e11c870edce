// formc: compiles the text form of a window description into its binary form, dumps a binary
// description as text, lists where a description puts its components (and which are the
// calculator's keys) and which files its stored items are made from, and takes stored items apart
// from a description, for a page that fetches them only where they are drawn.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/KeyComponents.h"
#include "core/BinaryDescription.h"
#include "core/ClassInfo.h"
#include "core/DescriptionBounds.h"
#include "core/LittleEndian.h"
#include "core/TextDescription.h"
#include "store/Dane.h"
#include "store/DaneItem.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the file");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  if (!file.flush()) throw std::runtime_error("cannot write the file " + path);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The store's figures, which it computes from its items: a part taken apart must carry its own.
bool IsFigure(const PropertyEntry& entry) {
  return SameName(entry.name, "OriginalSize") || SameName(entry.name, "Size") ||
         SameName(entry.name, "Ratio");
}

const Value* EntryOf(const std::vector<PropertyEntry>& item, const std::string& name,
                     Value::Kind kind) {
  for (const PropertyEntry& entry : item) {
    if (SameName(entry.name, name) && entry.value.kind == kind) return &entry.value;
  }
  return nullptr;
}

// The bytes that an item's data holds, as the store reads them from its "StoredItem" payload: the
// count that opens the payload, when the payload has that many after it.
std::uint32_t HeldBytes(const std::string& payload) {
  const std::uint32_t held = payload.size() < 4 ? 0 : ReadUInt32LE(payload.data());
  if (payload.size() < 4 || held > payload.size() - 4) {
    throw std::runtime_error("a StoredItem payload shorter than its count");
  }
  return held;
}

// Sets the figures among `properties` to those of `items`, as the store computes them: the sums,
// as 32-bit integers, of the items' FileSize and of the bytes that their data hold, and the ratio.
void SetFigures(std::vector<PropertyEntry>& properties,
                const std::vector<std::vector<PropertyEntry>>& items) {
  std::uint32_t size = 0;
  std::uint32_t original = 0;
  for (const std::vector<PropertyEntry>& item : items) {
    if (const Value* fileSize = EntryOf(item, "FileSize", Value::Kind::Integer)) {
      original += static_cast<std::uint32_t>(fileSize->integer);
    }
    if (const Value* data = EntryOf(item, "StoredItem", Value::Kind::Binary)) {
      size += HeldBytes(data->text);
    }
  }
  const auto sum = [](std::uint32_t total) { return static_cast<std::int32_t>(total); };
  for (PropertyEntry& entry : properties) {
    if (SameName(entry.name, "OriginalSize")) entry.value = Value::OfInteger(sum(original));
    if (SameName(entry.name, "Size")) entry.value = Value::OfInteger(sum(size));
    if (SameName(entry.name, "Ratio"))
      entry.value = Value::OfString(RatioText(sum(size), sum(original)));
  }
}

// Takes out of the description's components every collection item whose Name ends in `suffix`,
// and gives them as the description of the one component that held them: its class, its name,
// the store's figures if it has them, and that collection alone. Each part's figures are those of
// its own items.
ObjectDescription TakeApart(ObjectDescription& description, const std::string& suffix) {
  std::optional<ObjectDescription> apart;
  for (ObjectDescription& child : description.children) {
    for (PropertyEntry& property : child.properties) {
      if (property.value.kind != Value::Kind::Collection) continue;
      std::vector<std::vector<PropertyEntry>> staying;
      std::vector<std::vector<PropertyEntry>> taken;
      for (std::vector<PropertyEntry>& item : property.value.items) {
        const auto name = std::find_if(item.begin(), item.end(), [](const PropertyEntry& entry) {
          return entry.name == "Name" && entry.value.kind == Value::Kind::String;
        });
        (name != item.end() && EndsWith(name->value.text, suffix) ? taken : staying)
            .push_back(std::move(item));
      }
      property.value.items = std::move(staying);
      if (taken.empty()) continue;
      if (apart) throw std::runtime_error("items named *" + suffix + " in more than one place");
      apart = ObjectDescription{child.className, child.name, {}, {}};
      std::copy_if(child.properties.begin(), child.properties.end(),
                   std::back_inserter(apart->properties), IsFigure);
      apart->properties.push_back({property.name, Value::OfCollection(std::move(taken))});
      // Only the figures change among the holder's properties, not the collection walked here.
      SetFigures(child.properties, property.value.items);
      SetFigures(apart->properties, apart->properties.back().value.items);
    }
  }
  if (!apart) throw std::runtime_error("no items named *" + suffix);
  return *apart;
}

// The level names of the store's compression, in the order of TCompressionLevel.
const char* const LevelNames[] = {"clNone", "clFastest", "clDefault", "clMax"};

// Each stored item of the text description (an item of a store's StoredItems), as
// "FILE|LEVEL|PAYLOAD": the file that its FileName names, its Compression as the store reads it
// (the store's default where it names none), and the file that its StoredItem takes. The files
// are not read.
void ListItems(const std::string& text) {
  std::set<std::string> named;
  // Each file's bytes are its name, so that a StoredItem shows which file it takes.
  const ObjectDescription description = ParseTextDescription(text, [&](const std::string& name) {
    named.insert(name);
    return std::optional<std::string>(name);
  });
  const ClassInfo& itemClass = TDaneItem::StaticClass();
  // Printed once all are read: a refused description lists nothing.
  std::ostringstream lines;
  int count = 0;
  const auto list = [&](const auto& self, const ObjectDescription& object) -> void {
    for (const PropertyEntry& property : object.properties) {
      if (property.value.kind != Value::Kind::Collection || !SameName(property.name, "StoredItems"))
        continue;
      for (const std::vector<PropertyEntry>& entries : property.value.items) {
        const Value* file = EntryOf(entries, "FileName", Value::Kind::String);
        const Value* payload = EntryOf(entries, "StoredItem", Value::Kind::Binary);
        if (file == nullptr || payload == nullptr || named.count(payload->text) == 0) {
          throw std::runtime_error("an item without its FileName or StoredItem file");
        }
        TDaneItem item;
        for (const PropertyEntry& entry : entries) {
          if (SameName(entry.name, "Compression"))
            itemClass.FindProperty("Compression")->set(item, entry.value);
        }
        lines << file->text << '|' << LevelNames[item.Compression()] << '|' << payload->text
              << '\n';
        ++count;
      }
    }
    for (const ObjectDescription& child : object.children) self(self, child);
  };
  list(list, description);
  if (count == 0) throw std::runtime_error("no stored items");
  std::cout << lines.str();
}

int Usage() {
  std::cerr << "usage: formc compile TEXT BINARY [FILES]  (text form to binary form; binary data\n"
               "                                          of 'file' taken from FILES, else from\n"
               "                                          beside TEXT)\n"
               "       formc dump BINARY [TEXT]           (binary form to text form; standard\n"
               "                                          output without TEXT)\n"
               "       formc layout TEXT|BINARY           (each component: name left top width\n"
               "                                          height, in pixels, and for a key of\n"
               "                                          the calculator its token; files not\n"
               "                                          read)\n"
               "       formc items TEXT                   (each stored item: FILE|LEVEL|PAYLOAD,\n"
               "                                          its FileName, Compression and\n"
               "                                          StoredItem file; files not read)\n"
               "       formc apart BINARY SUFFIX KEPT APART  (the items named *SUFFIX out of the\n"
               "                                          description: KEPT is it without them,\n"
               "                                          APART the one component that held them\n"
               "                                          with them alone; each with the store's\n"
               "                                          figures of its own items)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const std::string input = argv[2];
  try {
    if (command == "compile" && (argc == 4 || argc == 5)) {
      const std::filesystem::path files =
          argc == 5 ? std::filesystem::path(argv[4]) : std::filesystem::path(input).parent_path();
      const ObjectDescription description = ParseTextDescription(ReadFile(input), files);
      WriteFile(argv[3], EncodeDescription(description));
      return 0;
    }
    if (command == "layout" && argc == 3) {
      const std::string bytes = ReadFile(input);
      const ObjectDescription description =
          bytes.starts_with(DescriptionSignature)
              ? ParseDescription(bytes)
              : ParseTextDescription(bytes, [](const std::string&) { return std::string(); });
      for (const ObjectBounds& bounds : ChildBounds(description)) {
        std::cout << bounds.name << ' ' << bounds.left << ' ' << bounds.top << ' ' << bounds.width
                  << ' ' << bounds.height;
        if (const std::optional<Key> key = KeyOfComponent(bounds.name)) {
          std::cout << ' ' << TokenOfKey(*key);
        }
        std::cout << '\n';
      }
      return 0;
    }
    if (command == "items" && argc == 3) {
      ListItems(ReadFile(input));
      return 0;
    }
    if (command == "apart" && argc == 6) {
      ObjectDescription description = ParseDescription(ReadFile(input));
      const ObjectDescription apart = TakeApart(description, argv[3]);
      WriteFile(argv[4], EncodeDescription(description));
      WriteFile(argv[5], EncodeDescription(apart));
      return 0;
    }
    if (command == "dump" && (argc == 3 || argc == 4)) {
      const std::string text = TextOfDescription(ParseDescription(ReadFile(input)));
      if (argc == 4) {
        WriteFile(argv[3], text);
      } else {
        std::cout << text;
      }
      return 0;
    }
  } catch (const EDescriptionReadError& error) {
    // Where, as a line number says it for the text form: the byte at which reading stopped.
    std::cerr << "formc: " << input << ": byte " << error.Offset() << " of " << error.Size() << ": "
              << error.what() << ": " << error.Expected() << " expected\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "formc: " << input << ": " << error.what() << '\n';
    return 1;
  }
  return Usage();
}
