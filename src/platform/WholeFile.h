// Writing a file the player names, whole or not at all, without touching any file the game did not create.
#pragma once

#include <string>

namespace orb {

// Writes `contents` as the file at `path`: into a new file of its own beside it (a unique name, created
// exclusively), synced, then renamed over it, so a failure never leaves half a file and no file of the player's is
// ever overwritten on the way. An existing regular file keeps its permissions; a symbolic link to a regular file is
// written through (the link stays a link); anything else that exists under the name (a folder, a device, a pipe, a
// link to one or to nothing) is refused and left as it is. Returns "" when written, else why not, for the player.
std::string WriteWholeFile(const std::string& path, const std::string& contents);

}  // namespace orb
