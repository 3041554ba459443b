// The one reader of the game's asset files (sprites, sounds, tables): a folder on the desktop, the preloaded
// package's folder in the browser.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orb {

// An asset file that is missing or cannot be read; the message names the file.
class AssetReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetReader {
 public:
  explicit AssetReader(std::string root);

  const std::string& Root() const { return root_; }
  bool HasFolder(const std::string& folder) const;
  // The whole file at root/relative, bytes as they are.
  std::string Read(const std::string& relative) const;
  // The file's first `bytes` bytes (the whole file when it is shorter): enough to tell what kind of file it is.
  std::string ReadStart(const std::string& relative, size_t bytes) const;
  // Names (without the ending) of the regular files in root/folder ending in `ending` (".svg"), sorted; none
  // when the folder is missing.
  std::vector<std::string> List(const std::string& folder, const std::string& ending) const;

 private:
  std::string ReadUpTo(const std::string& relative, std::uintmax_t bytes) const;

  std::string root_;
};

}  // namespace orb
