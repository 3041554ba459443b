// Weak, generation-checked references to scene objects: they read as none once the object is destroyed.
#pragma once

#include <cstdint>

namespace orb {

class SceneObject;
class World;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(World* world, uint32_t slot, uint32_t generation) : world_(world), slot_(slot), generation_(generation) {}
  // The object, or null once it has been destroyed (or for an empty reference). Valid for this frame only.
  SceneObject* Get() const;
  SceneObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& o) const {
    return world_ == o.world_ && slot_ == o.slot_ && generation_ == o.generation_;
  }

 private:
  World* world_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace orb
