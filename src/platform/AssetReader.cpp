#include "platform/AssetReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orb {

namespace fs = std::filesystem;

AssetReader::AssetReader(std::string root) : root_(std::move(root)) {}

bool AssetReader::HasFolder(const std::string& folder) const {
  std::error_code error;
  return fs::is_directory(fs::path(root_) / folder, error);
}

std::string AssetReader::Read(const std::string& relative) const {
  const fs::path path = fs::path(root_) / relative;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw AssetReadError(path.string() + ": no such file");
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) throw AssetReadError(path.string() + ": cannot be read");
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
