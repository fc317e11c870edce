// The program file's resources as Windows itself reads them: the icon MAINICON, the version
// record, the manifest, the window description TZYRAFKOWO and the pictures apart from it,
// GRAFIKA2X, all in Polish.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr WORD Polish = MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);

std::string ResourceBytes(LPCSTR type, LPCSTR name) {
  HRSRC resource = FindResourceExA(nullptr, type, name, Polish);
  if (resource == nullptr) return "";
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  return std::string(bytes, SizeofResource(nullptr, resource));
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

TEST(ProgramResources, TheIconIsOne48By48ImageOf24BitsWithItsMask) {
  // The group: reserved, type 1 (icons), one entry of width, height, colours, reserved, planes,
  // bits per pixel, the image's bytes and the image's resource number.
  const std::string group = ResourceBytes(MAKEINTRESOURCEA(14), "MAINICON");
  ASSERT_EQ(group.size(), 6u + 14u);
  EXPECT_EQ(Little(group, 2, 2), 1u);
  EXPECT_EQ(Little(group, 4, 2), 1u);
  EXPECT_EQ(Little(group, 6, 1), 48u);
  EXPECT_EQ(Little(group, 7, 1), 48u);
  EXPECT_EQ(Little(group, 12, 2), 24u);
  EXPECT_EQ(Little(group, 14, 4), 7336u);
  const std::string image =
      ResourceBytes(MAKEINTRESOURCEA(3), MAKEINTRESOURCEA(Little(group, 18, 2)));
  ASSERT_EQ(image.size(), 7336u);
  EXPECT_EQ(Little(image, 4, 4), 48u);
  EXPECT_EQ(Little(image, 8, 4), 96u);  // the colours and the mask
  EXPECT_EQ(Little(image, 14, 2), 24u);
  HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, 48, 48, 0);
  EXPECT_NE(icon, nullptr);
  DestroyIcon(static_cast<HICON>(icon));
}

std::string VersionString(const std::vector<char>& record, const std::string& key) {
  char* value = nullptr;
  UINT length = 0;
  const std::string path = "\\StringFileInfo\\041504E2\\" + key;
  if (!VerQueryValueA(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
    return "(none)";
  }
  return std::string(value, length > 0 ? length - 1 : 0);
}

TEST(ProgramResources, TheVersionRecordIsPolishAndTheProjectsVersion) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> record(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, record.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  const DWORD mostSignificant = VERSION_MAJOR << 16 | VERSION_MINOR;
  const DWORD leastSignificant = VERSION_PATCH << 16 | VERSION_TWEAK;
  EXPECT_EQ(fixed->dwFileVersionMS, mostSignificant);
  EXPECT_EQ(fixed->dwFileVersionLS, leastSignificant);
  EXPECT_EQ(fixed->dwProductVersionMS, mostSignificant);
  EXPECT_EQ(fixed->dwProductVersionLS, leastSignificant);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  EXPECT_EQ(fixed->dwFileDateMS, 0u);
  DWORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(record.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  EXPECT_EQ(*translation, 0x04E20415u);
  EXPECT_EQ(VersionString(record, "FileDescription"), "Rachmistrzyk");
  EXPECT_EQ(VersionString(record, "ProductName"), "Rachmistrzyk");
  EXPECT_EQ(VersionString(record, "FileVersion"), PROJECT_VERSION);
  EXPECT_EQ(VersionString(record, "ProductVersion"), PROJECT_VERSION);
  EXPECT_EQ(VersionString(record, "OriginalFilename"), "Liczmanek.exe");
  EXPECT_EQ(VersionString(record, "LegalCopyright"), VersionString(record, "CompanyName"));
  EXPECT_NE(VersionString(record, "CompanyName"), "(none)");
}

TEST(ProgramResources, TheManifestAsksForCommonControls6AsTheInvoker) {
  const std::string manifest = ResourceBytes(MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1));
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  EXPECT_NE(manifest.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
  EXPECT_NE(manifest.find("name=\"Zyrafkowo.Rachmistrzyk\" version=\"" PROJECT_VERSION "\""),
            std::string::npos);
  EXPECT_NE(manifest.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
}

// A setting of the manifest's windowsSettings in its namespace, as the system reads it for this
// process, which carries the program file's manifest; empty when the system finds none.
std::wstring ManifestSetting(const wchar_t* schema, const wchar_t* name) {
  wchar_t value[256] = {};
  SIZE_T length = 0;
  if (!QueryActCtxSettingsW(0, nullptr, schema, name, value, 256, &length)) return L"";
  return value;
}

// Per-monitor awareness (its second version, else its first) where the system knows the newer
// setting, Windows 10 1607 on; per-monitor on 8.1 and system-wide on Vista to 8 by the older one.
TEST(ProgramResources, TheManifestDeclaresTheWindowAwareOfEachScreensDensity) {
  EXPECT_EQ(
      ManifestSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
      L"PerMonitorV2, PerMonitor");
  EXPECT_EQ(ManifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
            L"true/pm");
}

// The window description named after the window class, and the pictures for twice the density
// apart from it, named after their store.
TEST(ProgramResources, TheWindowDescriptionAndThePicturesApart) {
  const std::pair<const char*, const char*> resources[] = {
      {"TZYRAFKOWO", PROGRAM_DESCRIPTION "/TZyrafkowo.bin"},
      {"GRAFIKA2X", PROGRAM_DESCRIPTION "/grafika-2x.bin"}};
  for (const auto& [name, path] : resources) {
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::ostringstream compiled;
    compiled << file.rdbuf();
    EXPECT_EQ(ResourceBytes(MAKEINTRESOURCEA(10), name), compiled.str()) << name;
  }
}

}  // namespace
