/*
 * Builds the path from the environment, XDG_CACHE_HOME before HOME, taking absolute paths alone;
 * nothing is created on disk.
 */
#include "platform/CacheFolder.h"

#include <cstdlib>

namespace orb {

std::string UserCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') return std::string(cache) + "/orbsiege";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.cache/orbsiege";
  return "";
}

}  // namespace orb
