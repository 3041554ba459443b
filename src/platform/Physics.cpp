/*
 * Moves bodies, finds overlapping colliders and reports new contacts to the components of both
 * objects. Colliders and bodies register themselves on attach and unregister in their destructors,
 * so the lists hold plain pointers without owning them. Step works on a snapshot of world shapes,
 * and compares this step's pair keys with those of the last one to tell a first touch from a
 * lasting one.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace orb {

namespace {

// A collider in world space, valid only for the moment it was computed. Circles use `radius` and
// boxes use `half`; the other field stays zero.
struct Shape {
  bool circle;
  Vec2 centre;
  Vec2 half;  // box half extents
  float radius;
};

// The offset keeps the sign of the scale, so a mirrored object mirrors its collider's place, while
// extents use the absolute value. A box of size (2, 1) with offset (1, 0) under scale (-3, 2) is
// centred 3 to the left, with half extents (3, 1). A circle stays a circle and takes the larger
// scale. Rotation isn't applied, so boxes stay aligned to the axes.
Shape WorldShape(const Collider& c) {
  const SceneObject& o = c.Owner();
  const Vec2 scale = o.Scale();
  const Vec2 sx{std::fabs(scale.x), std::fabs(scale.y)};
  const Vec2 centre = o.Position().xy() + Vec2{c.offset.x * scale.x, c.offset.y * scale.y};
  if (c.shape == Collider::Shape::Circle) return {true, centre, {}, c.radius * std::max(sx.x, sx.y)};
  return {false, centre, {c.size.x * sx.x / 2, c.size.y * sx.y / 2}, 0};
}

// Clamping the circle's centre to the box gives the box's nearest point; the shapes meet when that
// point lies within the radius. A centre inside the box clamps to itself, giving distance 0.
bool BoxCircle(const Shape& box, const Shape& circle) {
  const float dx = std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x) - circle.centre.x;
  const float dy = std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y) - circle.centre.y;
  return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Shapes that just touch count as overlapping. Squared distances avoid a square root.
bool Overlap(const Shape& a, const Shape& b) {
  if (a.circle && b.circle) {
    const Vec2 d = a.centre - b.centre;
    const float r = a.radius + b.radius;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  if (a.circle) return BoxCircle(b, a);
  if (b.circle) return BoxCircle(a, b);
  return std::fabs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
         std::fabs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
}

bool Contains(const Shape& s, Vec2 p) {
  if (s.circle) {
    const Vec2 d = p - s.centre;
    return d.x * d.x + d.y * d.y <= s.radius * s.radius;
  }
  return std::fabs(p.x - s.centre.x) <= s.half.x && std::fabs(p.y - s.centre.y) <= s.half.y;
}

// Puts the smaller id in the high half, so ids 3 and 7 give the same key in either order.
uint64_t PairKey(uint64_t a, uint64_t b) { return a < b ? (a << 32) | b : (b << 32) | a; }

void ReportEnter(SceneObject& self, SceneObject& other) {
  const ObjectRef selfRef = self.Ref(), otherRef = other.Ref();
  // A handler may add components, destroy either object or switch it off. Hence the loop goes by
  // index, rereads the size, and checks both objects before each call. The references are tested
  // first, because `self` and `other` may no longer be used once their objects are gone.
  for (size_t i = 0; i < self.Components().size(); ++i) {
    if (!selfRef || !otherRef || self.IsDestroying() || other.IsDestroying()) return;
    if (!self.ActiveInHierarchy() || !other.ActiveInHierarchy()) return;
    self.Components()[i]->OnTriggerEnter(other);
  }
}

}  // namespace

Collider& Collider::Box(SceneObject& object, Vec2 boxSize, Vec2 at) {
  Collider& c = object.Add<Collider>();
  c.shape = Shape::Box;
  c.size = boxSize;
  c.offset = at;
  return c;
}

Collider& Collider::Circle(SceneObject& object, float r, Vec2 at) {
  Collider& c = object.Add<Collider>();
  c.shape = Shape::Circle;
  c.radius = r;
  c.offset = at;
  return c;
}

void Collider::OnAttach() {
  physics_ = &GetEngine().GetPhysics();
  physics_->Add(*this);
}

Collider::~Collider() {
  // The pointer is null if the collider was never attached, and then there is nothing to
  // unregister.
  if (physics_) physics_->Remove(*this);
}

bool Collider::ContainsPoint(Vec2 world) const { return Contains(WorldShape(*this), world); }

void Body::OnAttach() {
  physics_ = &GetEngine().GetPhysics();
  physics_->Add(*this);
}

Body::~Body() {
  if (physics_) physics_->Remove(*this);
}

void Physics::Add(Collider& c) {
  // Ids start at 1 and aren't reused, so a new collider can't inherit the contact of a removed
  // one.
  c.id_ = nextId_++;
  colliders_.push_back(&c);
}

void Physics::Remove(Collider& c) { colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end()); }

void Physics::Remove(Body& b) { bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end()); }

std::vector<Collider*> Physics::LiveColliders() const {
  std::vector<Collider*> live;
  live.reserve(colliders_.size());
  for (Collider* c : colliders_)
    if (c->enabled && !c->Owner().IsDestroying() && c->Owner().ActiveInHierarchy()) live.push_back(c);
  // The sort is stable, so several colliders on one object keep the order in which they were
  // registered.
  std::stable_sort(live.begin(), live.end(),
                   [](const Collider* a, const Collider* b) { return a->Owner().Serial() < b->Owner().Serial(); });
  return live;
}

bool Physics::AnyBodyMoving() const {
  return std::any_of(bodies_.begin(), bodies_.end(), [](const Body* b) {
    const bool moves = b->velocity.x != 0 || b->velocity.y != 0 || b->angularVelocity != 0;
    return moves && !b->Owner().IsDestroying() && b->Owner().ActiveInHierarchy();
  });
}

// Bodies move first, so contacts are judged at the new positions. Handlers run last, after the
// contact list has been stored.
void Physics::Step(float deltaTime) {
  for (Body* b : bodies_) {
    SceneObject& o = b->Owner();
    if (o.IsDestroying() || !o.ActiveInHierarchy()) continue;
    const Vec3 p = o.LocalPosition();
    o.SetLocalPosition({p.x + b->velocity.x * deltaTime, p.y + b->velocity.y * deltaTime, p.z});
    o.SetLocalRotation(o.LocalRotation() + b->angularVelocity * deltaTime);
  }
  const std::vector<Collider*> live = LiveColliders();
  std::vector<Shape> shapes;
  shapes.reserve(live.size());
  for (const Collider* c : live) shapes.push_back(WorldShape(*c));

  // Sweep along x: only boxes whose x ranges overlap are tested against each other.
  std::vector<size_t> byLeft(live.size());
  // Holds indices rather than shapes, because an index also gives the place in creation order that
  // the reports need.
  for (size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
  const auto left = [&](size_t i) { return shapes[i].centre.x - (shapes[i].circle ? shapes[i].radius : shapes[i].half.x); };
  const auto right = [&](size_t i) { return shapes[i].centre.x + (shapes[i].circle ? shapes[i].radius : shapes[i].half.x); };
  // Equal left edges fall back to the index, which makes the sweep order fully determined.
  std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return left(a) < left(b) || (left(a) == left(b) && a < b); });
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t k = 0; k < byLeft.size(); ++k) {
    const size_t i = byLeft[k];
    const float edge = right(i);
    // With left edges ascending, the first one beyond `edge` ends the search, since every later
    // box starts further right still. For a right edge at 5, a box starting at 5 is tested and one
    // at 5.1 stops the loop.
    for (size_t m = k + 1; m < byLeft.size() && left(byLeft[m]) <= edge; ++m) {
      const size_t j = byLeft[m];
      // Colliders of the same object never report each other.
      if (&live[i]->Owner() == &live[j]->Owner() || !Overlap(shapes[i], shapes[j])) continue;
      pairs.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  // Reports go out in creation order of the pairs' objects, whatever the sweep found first.
  std::sort(pairs.begin(), pairs.end());
  std::vector<uint64_t> touching;
  touching.reserve(pairs.size());
  std::vector<std::pair<ObjectRef, ObjectRef>> entered;
  for (const auto& [i, j] : pairs) {
    const uint64_t key = PairKey(live[i]->Id(), live[j]->Id());
    touching.push_back(key);
    // The binary search needs last step's keys sorted. A pair that separated is missing from them,
    // so touching again counts as a new contact.
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      entered.emplace_back(live[i]->Owner().Ref(), live[j]->Owner().Ref());
  }
  std::sort(touching.begin(), touching.end());
  // Replaces the whole list, which also forgets pairs whose collider was removed or switched off.
  touching_ = std::move(touching);
  for (auto& [a, b] : entered) {
    // References are kept instead of pointers because an earlier report may have destroyed either
    // object. The test is repeated for the second direction for the same reason.
    if (a && b) ReportEnter(*a.Get(), *b.Get());
    if (a && b) ReportEnter(*b.Get(), *a.Get());
  }
}

std::vector<Collider*> Physics::CollidersAt(Vec2 world) const {
  std::vector<Collider*> hits;
  for (Collider* c : LiveColliders())
    if (c->ContainsPoint(world)) hits.push_back(c);
  return hits;
}

}  // namespace orb
