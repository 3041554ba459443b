// The user's cache folder for the game: what may be thrown away and made again (rasterised images).
#pragma once

#include <string>

namespace orb {

// $XDG_CACHE_HOME/orbsiege, or ~/.cache/orbsiege (a relative $XDG_CACHE_HOME is ignored, as XDG asks); empty when
// there is no home folder to put it in.
std::string UserCacheFolder();

}  // namespace orb
