// Reads the parts file: role, left, top, right and bottom, name, separated by tabs, a line each.
#include "tests/window-driver/Parts.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/KeyComponents.h"
#include "calc/Keys.h"

namespace {

// The name of the key whose token the word is; the word itself when it is none.
std::string KeyName(const std::string& word) {
  const auto keys = KeysOfToken(word);
  if (keys && keys->size() == 1 && TokenOfKey(keys->front()) == word) {
    return std::string(NameOfKey(keys->front()));
  }
  return word;
}

}  // namespace

std::vector<TPart> ReadParts(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the parts file '" + file + "'");
  std::vector<TPart> parts;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    TPart part;
    std::string edges[4];
    bool whole = static_cast<bool>(std::getline(fields, part.Role, '\t'));
    for (std::string& edge : edges) whole = whole && std::getline(fields, edge, '\t');
    whole = whole && std::getline(fields, part.Name);
    if (!whole) throw std::runtime_error("a line of '" + file + "' is no part: '" + line + "'");
    part.Rect =
        TRect{std::stoi(edges[0]), std::stoi(edges[1]), std::stoi(edges[2]), std::stoi(edges[3])};
    parts.push_back(part);
  }
  if (parts.empty()) throw std::runtime_error("the parts file '" + file + "' lists no part");
  return parts;
}

const TPart& PartNamed(const std::vector<TPart>& parts, const std::string& word) {
  const std::string name = KeyName(word);
  for (const TPart& part : parts) {
    // The display's name is what it shows, a key's name as like as not.
    if ((part.Name == name && part.Role != "text") || (name == "display" && part.Role == "text") ||
        (name == "link" && part.Role == "link")) {
      return part;
    }
  }
  throw std::runtime_error("the window has no part named '" + word + "'");
}
