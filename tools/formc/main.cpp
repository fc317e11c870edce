// formc: compiles the text form of a window description into its binary form, dumps a binary
// description as text, and lists where a description puts its components (and which are the
// calculator's keys).
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/KeyComponents.h"
#include "core/BinaryDescription.h"
#include "core/DescriptionBounds.h"
#include "core/TextDescription.h"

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

int Usage() {
  std::cerr << "usage: formc compile TEXT BINARY [FILES]  (text form to binary form; binary data\n"
               "                                          of 'file' taken from FILES, else from\n"
               "                                          beside TEXT)\n"
               "       formc dump BINARY [TEXT]           (binary form to text form; standard\n"
               "                                          output without TEXT)\n"
               "       formc layout TEXT|BINARY           (each component: name left top width\n"
               "                                          height, in pixels, and for a key of\n"
               "                                          the calculator its token; files not\n"
               "                                          read)\n";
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
        std::cout << bounds.Name << ' ' << bounds.Left << ' ' << bounds.Top << ' ' << bounds.Width
                  << ' ' << bounds.Height;
        if (const std::optional<Key> key = KeyOfComponent(bounds.Name)) {
          std::cout << ' ' << TokenOfKey(*key);
        }
        std::cout << '\n';
      }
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
