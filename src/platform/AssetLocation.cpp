#include "platform/AssetLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "BuildInfo.h"

namespace orb {

namespace {

namespace fs = std::filesystem;

// Linux names the running binary here; elsewhere the lookup fails and the other places are tried.
fs::path InstalledAssetDir() {
  std::error_code error;
  const fs::path binary = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path assets = binary.parent_path().parent_path() / "share" / "orbsiege";
  return fs::is_directory(assets / "tables", error) ? assets : fs::path();
}

}  // namespace

std::string FindAssetDir() {
  if (const char* env = std::getenv("ORBSIEGE_ASSETS"); env && *env) return env;
  if (const fs::path installed = InstalledAssetDir(); !installed.empty()) return installed.string();
  return build::kAssetDir;
}

}  // namespace orb
