#include "platform/AssetReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>

namespace orb {

namespace fs = std::filesystem;

// No sprite, sound or table comes near this; a larger file is a mistake, not something to allocate for.
constexpr std::uintmax_t kMaxAssetBytes = 64u << 20;

namespace {

// Reads the first `bytes` bytes of an open file into `read`; the fault's wording, or none.
const char* ReadOpenFile(int descriptor, std::uintmax_t bytes, std::string& read) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return ": cannot be read";
  if (!S_ISREG(status.st_mode)) return ": no such file";
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > kMaxAssetBytes) return ": larger than any asset may be (64 MB)";
  read.assign(static_cast<size_t>(std::min(size, bytes)), '\0');
  size_t done = 0;
  while (done < read.size()) {
    const ssize_t got = ::read(descriptor, read.data() + done, read.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return ": cannot be read";
    done += static_cast<size_t>(got);
  }
  return nullptr;
}

}  // namespace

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
  // The path is looked up once, by the open: the start checks every sprite a scene needs, and in the browser each
  // extra look-up (a stat, a size query) walks the package's folders again in script.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) throw AssetReadError(path + (errno == ENOENT ? ": no such file" : ": cannot be read"));
  std::string read;
  const char* fault = ReadOpenFile(descriptor, bytes, read);
  ::close(descriptor);
  if (fault) throw AssetReadError(path + fault);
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
