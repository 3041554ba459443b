#include "platform/AssetReader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace orb {

namespace fs = std::filesystem;

// No sprite, sound or table comes near this; a larger file is a mistake, not something to allocate for.
constexpr std::uintmax_t kMaxAssetBytes = 64u << 20;

AssetReader::AssetReader(std::string root) : root_(std::move(root)) {}

bool AssetReader::HasFolder(const std::string& folder) const {
  std::error_code error;
  return fs::is_directory(fs::path(root_) / folder, error);
}

std::string AssetReader::Read(const std::string& relative) const {
  const fs::path path = fs::path(root_) / relative;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw AssetReadError(path.string() + ": no such file");
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw AssetReadError(path.string() + ": cannot be read");
  if (size > kMaxAssetBytes) throw AssetReadError(path.string() + ": larger than any asset may be (64 MB)");
  // One read of the whole file: copying it a character at a time cost the start a millisecond per table.
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (in) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in.is_open() || in.bad() || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    throw AssetReadError(path.string() + ": cannot be read");
  return bytes;
}

std::vector<std::string> AssetReader::List(const std::string& folder, const std::string& ending) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(root_) / folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (it->is_regular_file(error) && path.extension() == ending) names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orb
