#include "platform/AssetReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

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
  return ReadUpTo(relative, std::numeric_limits<std::uintmax_t>::max());
}

std::string AssetReader::ReadStart(const std::string& relative, size_t bytes) const {
  return ReadUpTo(relative, bytes);
}

std::string AssetReader::ReadUpTo(const std::string& relative, std::uintmax_t bytes) const {
  const std::string path = root_.empty() || root_.back() == '/' ? root_ + relative : root_ + "/" + relative;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw AssetReadError(path + ": no such file");
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw AssetReadError(path + ": cannot be read");
  if (size > kMaxAssetBytes) throw AssetReadError(path + ": larger than any asset may be (64 MB)");
  // One read through the C library: a stream copying the file a character at a time cost the start a millisecond
  // per table, and opening a stream costs more than reading a small sprite.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::string read(static_cast<size_t>(std::min(size, bytes)), '\0');
  if (!file || std::fread(read.data(), 1, read.size(), file.get()) != read.size())
    throw AssetReadError(path + ": cannot be read");
  return read;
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
