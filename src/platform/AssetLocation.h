// Where the authored assets are: the environment's choice, beside an installed or unpacked binary, or the source tree.
#pragma once

#include <string>

namespace orb {

// ORBSIEGE_ASSETS when set; else <folder of the binary>/../share/orbsiege when it holds the tables (an installed
// or unpacked copy runs from anywhere); else the source tree the binary was built from.
std::string FindAssetDir();

}  // namespace orb
