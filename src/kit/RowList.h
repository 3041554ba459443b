// Rebuilding a scrolled list of rows from a row template: the old rows go, the content fits the new count.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"

namespace orb {

class SceneObject;
class World;

// Destroys every object tagged rowTag, sets the scroll view's content height to count × rowStep and makes count
// rows from rowTemplate inside content, row i moved down by i × rowStep. Returns the new rows in order (none when
// the content is gone).
std::vector<SceneObject*> RebuildRows(World& world, const std::string& rowTag, const std::string& rowTemplate,
                                      const ObjectRef& content, const ObjectRef& scrollView, std::size_t count,
                                      float rowStep);

}  // namespace orb
