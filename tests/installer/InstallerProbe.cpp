// installer-probe: what the setup program left, as Windows itself reads it, for the installer test.
//   folder KIND              prints one of the user's folders: local-app-data, programs (the
//                            Start menu's) or desktop; or common-programs, all users' Start menu
//   version FILE             prints the Polish version record's strings of a file ("key value")
//   shortcut LNK             prints the shortcut's target and icon, one per line ("PATH,INDEX")
//   description LNK          prints the shortcut's description
//   entry NAME               prints each value of the uninstall entry NAME, one per line
//                            ("name type data", names sorted), or fails when there is none
//   count DISPLAYNAME        prints how many uninstall entries carry that DisplayName
//   run-value NAME VALUE     runs the command line that value of the entry NAME holds, as the
//                            list of programs does, and ends with that process's exit code
// Output is UTF-8 with LF line ends.
#include <windows.h>
// The shell and COM headers need windows.h first.
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

// An argument, which arrives in the ANSI code page.
std::wstring Wide(const char* text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring result(size, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, result.data(), size);
  result.resize(size - 1);
  return result;
}

struct RegistryValue {
  std::string name;
  DWORD type = REG_NONE;
  std::wstring text;  // for REG_SZ and REG_EXPAND_SZ
  DWORD number = 0;   // for REG_DWORD
};

// The values of one uninstall entry, or false when the key is missing.
bool ReadEntry(const std::wstring& name, std::vector<RegistryValue>& values) {
  HKEY key = nullptr;
  const std::wstring path = std::wstring(kUninstallKey) + L"\\" + name;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  for (DWORD index = 0;; ++index) {
    wchar_t valueName[256];
    DWORD nameLength = 256;
    BYTE data[4096];
    DWORD dataSize = sizeof data;
    RegistryValue value;
    if (RegEnumValueW(key, index, valueName, &nameLength, nullptr, &value.type, data, &dataSize) !=
        ERROR_SUCCESS)
      break;
    value.name = Utf8(std::wstring(valueName, nameLength));
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
      // The stored size may or may not count a final NUL.
      value.text.assign(reinterpret_cast<const wchar_t*>(data), dataSize / sizeof(wchar_t));
      while (!value.text.empty() && value.text.back() == L'\0') value.text.pop_back();
    }
    if (value.type == REG_DWORD) value.number = *reinterpret_cast<const DWORD*>(data);
    values.push_back(value);
  }
  RegCloseKey(key);
  std::sort(values.begin(), values.end(),
            [](const RegistryValue& a, const RegistryValue& b) { return a.name < b.name; });
  return true;
}

const char* TypeName(DWORD type) {
  switch (type) {
    case REG_SZ:
      return "REG_SZ";
    case REG_EXPAND_SZ:
      return "REG_EXPAND_SZ";
    case REG_DWORD:
      return "REG_DWORD";
    default:
      return "OTHER";
  }
}

int PrintEntry(const char* name) {
  std::vector<RegistryValue> values;
  if (!ReadEntry(Wide(name), values)) return 1;
  for (const RegistryValue& value : values) {
    if (value.type == REG_DWORD)
      std::printf("%s %s %lu\n", value.name.c_str(), TypeName(value.type), value.number);
    else
      std::printf("%s %s %s\n", value.name.c_str(), TypeName(value.type), Utf8(value.text).c_str());
  }
  return 0;
}

int CountEntries(const char* displayName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    std::printf("0\n");
    return 0;
  }
  int count = 0;
  for (DWORD index = 0;; ++index) {
    wchar_t subkey[256];
    DWORD length = 256;
    if (RegEnumKeyExW(key, index, subkey, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    std::vector<RegistryValue> values;
    ReadEntry(subkey, values);
    for (const RegistryValue& value : values)
      if (value.name == "DisplayName" && value.text == Wide(displayName)) ++count;
  }
  RegCloseKey(key);
  std::printf("%d\n", count);
  return 0;
}

int RunValue(const char* name, const char* valueName) {
  std::vector<RegistryValue> values;
  if (!ReadEntry(Wide(name), values)) return 1;
  const auto found = std::find_if(values.begin(), values.end(), [&](const RegistryValue& value) {
    return value.name == valueName && value.type == REG_SZ;
  });
  if (found == values.end()) return 1;
  std::wstring commandLine = found->text;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %s\n", Utf8(commandLine).c_str());
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

// Loads the shortcut and prints what `print` reads of it; fails when either fails.
template <typename Print>
int WithShortcut(const char* path, Print print) {
  if (FAILED(CoInitialize(nullptr))) return 1;
  int status = 1;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(Wide(path).c_str(), STGM_READ)) && print(*link))
    status = 0;
  if (file != nullptr) file->Release();
  if (link != nullptr) link->Release();
  CoUninitialize();
  return status;
}

int PrintShortcut(const char* path) {
  return WithShortcut(path, [](IShellLinkW& link) {
    wchar_t target[MAX_PATH] = {};
    wchar_t icon[MAX_PATH] = {};
    int iconIndex = -1;
    if (FAILED(link.GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) ||
        FAILED(link.GetIconLocation(icon, MAX_PATH, &iconIndex)))
      return false;
    std::printf("%s\n%s,%d\n", Utf8(target).c_str(), Utf8(icon).c_str(), iconIndex);
    return true;
  });
}

int PrintDescription(const char* path) {
  return WithShortcut(path, [](IShellLinkW& link) {
    wchar_t description[INFOTIPSIZE] = {};
    if (FAILED(link.GetDescription(description, INFOTIPSIZE))) return false;
    std::printf("%s\n", Utf8(description).c_str());
    return true;
  });
}

int PrintFolder(const std::string& kind) {
  int id = -1;
  if (kind == "local-app-data") id = CSIDL_LOCAL_APPDATA;
  if (kind == "programs") id = CSIDL_PROGRAMS;
  if (kind == "common-programs") id = CSIDL_COMMON_PROGRAMS;
  if (kind == "desktop") id = CSIDL_DESKTOPDIRECTORY;
  wchar_t folder[MAX_PATH] = {};
  if (id < 0 || FAILED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return 1;
  std::printf("%s\n", Utf8(folder).c_str());
  return 0;
}

// The strings of the version record's Polish table in code page 1250, "041504E2".
int PrintVersionRecord(const char* path) {
  const std::wstring file = Wide(path);
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
  if (size == 0) return 1;
  std::vector<BYTE> record(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, record.data())) return 1;
  int found = 0;
  for (const wchar_t* key : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                             L"ProductName", L"ProductVersion"}) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\041504E2\\") + key;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) &&
        length > 0) {
      std::printf("%s %s\n", Utf8(key).c_str(), Utf8(value).c_str());
      ++found;
    }
  }
  return found > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "folder" && argc == 3) return PrintFolder(argv[2]);
  if (command == "version" && argc == 3) return PrintVersionRecord(argv[2]);
  if (command == "shortcut" && argc == 3) return PrintShortcut(argv[2]);
  if (command == "description" && argc == 3) return PrintDescription(argv[2]);
  if (command == "entry" && argc == 3) return PrintEntry(argv[2]);
  if (command == "count" && argc == 3) return CountEntries(argv[2]);
  if (command == "run-value" && argc == 4) return RunValue(argv[2], argv[3]);
  std::fprintf(
      stderr,
      "usage: installer-probe folder KIND | version FILE | shortcut LNK | description LNK | "
      "entry NAME | count DISPLAYNAME | run-value NAME VALUE\n");
  return 2;
}
