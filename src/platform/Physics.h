// Trigger contacts: colliders (box, circle) and moving bodies, first-touch reports and point queries.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace orb {

// Where a collider lies at a step, in world units: an axis-aligned box or a circle.
struct ContactShape {
  bool circle = false;
  Vec2 centre;
  Vec2 half;  // box half extents
  float radius = 0;
  bool operator==(const ContactShape&) const = default;
};

class Collider : public Component {
 public:
  enum class Shape { Box, Circle };
  static Collider& Box(SceneObject& object, Vec2 size, Vec2 offset = {});
  static Collider& Circle(SceneObject& object, float radius, Vec2 offset = {});

  Shape shape = Shape::Box;
  Vec2 size{1, 1};  // world units before the object's scale
  float radius = 0.5f;
  Vec2 offset;
  // A switched-off collider touches nothing and is not found by point queries.
  bool enabled = true;

  void OnAttach() override;
  ~Collider() override;
  uint64_t Id() const { return id_; }
  bool ContainsPoint(Vec2 world) const;

 private:
  friend class Physics;
  uint64_t id_ = 0;
  class Physics* physics_ = nullptr;
  ContactShape placed_;     // where the last step found it
  uint64_t placedAt_ = 0;   // that step's number
  bool unchanged_ = false;  // it lay there in the step before too
};

// Moves its object every frame by velocity (world units per second) and angular velocity (degrees per second).
class Body : public Component {
 public:
  Vec2 velocity;
  float angularVelocity = 0;
  void OnAttach() override;
  ~Body() override;

 private:
  class Physics* physics_ = nullptr;
};

class Physics {
 public:
  // Moves bodies by game time, then reports each pair's first touch once to both sides.
  void Step(float deltaTime);
  // Every switched-on collider of an active object under the point, in creation order of their objects.
  std::vector<Collider*> CollidersAt(Vec2 world) const;
  size_t ColliderCount() const { return colliders_.size(); }
  // Whether a body of an active object moves or turns: the next step changes where it is.
  bool AnyBodyMoving() const;

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Body& b) { bodies_.push_back(&b); }
  void Remove(Body& b);

 private:
  // A pair touching at the last step, by the pair's key.
  struct Touch {
    uint64_t key;
    const Collider* a;
    const Collider* b;
  };
  std::vector<Collider*> LiveColliders() const;
  std::vector<Collider*> colliders_;  // in creation order of their objects
  std::vector<Body*> bodies_;
  std::vector<Touch> touching_;  // sorted by key
  uint64_t steps_ = 0;
  uint64_t nextId_ = 1;
  // A step's working lists, kept to spare their allocations.
  std::vector<Collider*> live_;
  std::vector<ContactShape> shapes_;
  std::vector<float> left_, right_;  // x ranges
  std::vector<uint8_t> moved_;
  std::vector<size_t> movedIndices_;
  std::vector<size_t> meeting_;  // colliders whose x ranges meet the one being tested
  std::vector<std::pair<size_t, size_t>> pairs_;
  std::vector<Touch> found_;
};

}  // namespace orb
