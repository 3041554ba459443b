#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace orb {

namespace {

namespace fs = std::filesystem;

std::string SystemReason() { return std::strerror(errno); }

// Where the contents really go, and the permissions a new file takes; or why the name cannot be written.
struct Target {
  std::string path;
  mode_t mode = 0666;  // narrowed by the umask when the file is created
  bool existed = false;
  std::string refused;
};

Target FindTarget(const std::string& path) {
  Target target;
  target.path = path;
  struct stat seen {};
  if (lstat(path.c_str(), &seen) != 0) {
    if (errno != ENOENT) target.refused = fmt::format("无法查看 {}：{}", path, SystemReason());
    return target;
  }
  if (S_ISLNK(seen.st_mode)) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved) || stat(resolved, &seen) != 0) {
      target.refused = fmt::format("{} 是一个指向不存在的文件的链接，未作改动", path);
      return target;
    }
    target.path = resolved;
  }
  if (!S_ISREG(seen.st_mode)) {
    target.refused = fmt::format("{} 已存在且不是普通文件（文件夹、设备或管道），未作改动", path);
    return target;
  }
  target.mode = seen.st_mode & 07777;
  target.existed = true;
  return target;
}

// A new file beside the target that no one else has: created exclusively, so an existing file is never opened.
int CreateBeside(const Target& target, std::string& name) {
  const fs::path file(target.path);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const auto tick = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder / fmt::format(".{}.{}-{:x}-{}.part", file.filename().string(), getpid(), tick, attempt)).string();
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, target.mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& path) {
  const fs::path file(path);
  const int fd = open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string WriteWholeFile(const std::string& path, const std::string& contents) {
  if (path.empty()) return "没有给出文件名";
  const Target target = FindTarget(path);
  if (!target.refused.empty()) return target.refused;
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return fmt::format("无法在 {} 旁边创建文件：{}", path, SystemReason());
  // An existing file keeps its permissions; a new one gets those the umask allows.
  bool written = (!target.existed || fchmod(fd, target.mode) == 0) && WriteAll(fd, contents) && fsync(fd) == 0;
  std::string reason = written ? "" : SystemReason();
  if (close(fd) != 0 && written) {
    written = false;
    reason = SystemReason();
  }
  // The name is looked at again: what was checked must still be what is replaced.
  if (written && !FindTarget(path).refused.empty()) {
    written = false;
    reason = "文件在写入时被换成了别的东西";
  }
  if (written && rename(temporary.c_str(), target.path.c_str()) != 0) {
    written = false;
    reason = SystemReason();
  }
  if (!written) {
    unlink(temporary.c_str());
    return fmt::format("无法写入文件 {}：{}", path, reason);
  }
  SyncFolder(target.path);
  return "";
}

}  // namespace orb
