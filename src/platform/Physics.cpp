#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace orb {

namespace {

using Shape = ContactShape;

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
  c.id_ = nextId_++;
  // Kept in creation order of the objects (a collider joining an older object goes among that object's), the
  // order contacts and point queries report in, so no step has to sort them.
  const uint64_t serial = c.Owner().Serial();
  const auto at = std::upper_bound(colliders_.begin(), colliders_.end(), serial,
                                   [](uint64_t s, const Collider* other) { return s < other->Owner().Serial(); });
  colliders_.insert(at, &c);
}

void Physics::Remove(Collider& c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.a == &c || t.b == &c; }),
                  touching_.end());
}

void Physics::Remove(Body& b) { bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end()); }

std::vector<Collider*> Physics::LiveColliders() const {
  std::vector<Collider*> live;
  live.reserve(colliders_.size());
  for (Collider* c : colliders_)
    if (c->enabled && !c->Owner().IsDestroying() && c->Owner().ActiveInHierarchy()) live.push_back(c);
  return live;
}

bool Physics::AnyBodyMoving() const {
  return std::any_of(bodies_.begin(), bodies_.end(), [](const Body* b) {
    const bool moves = b->velocity.x != 0 || b->velocity.y != 0 || b->angularVelocity != 0;
    return moves && !b->Owner().IsDestroying() && b->Owner().ActiveInHierarchy();
  });
}

void Physics::Step(float deltaTime) {
  ++steps_;
  for (Body* b : bodies_) {
    SceneObject& o = b->Owner();
    if (o.IsDestroying() || !o.ActiveInHierarchy()) continue;
    const Vec3 p = o.LocalPosition();
    o.SetLocalPosition({p.x + b->velocity.x * deltaTime, p.y + b->velocity.y * deltaTime, p.z});
    o.SetLocalRotation(o.LocalRotation() + b->angularVelocity * deltaTime);
  }
  live_.clear();
  for (Collider* c : colliders_)
    if (c->enabled && !c->Owner().IsDestroying() && c->Owner().ActiveInHierarchy()) live_.push_back(c);
  const size_t count = live_.size();
  shapes_.resize(count);
  left_.resize(count);
  right_.resize(count);
  moved_.assign(count, 0);
  movedIndices_.clear();
  for (size_t i = 0; i < count; ++i) {
    Collider& c = *live_[i];
    const Shape shape = WorldShape(c);
    c.unchanged_ = c.placedAt_ + 1 == steps_ && shape == c.placed_;
    c.placed_ = shape;
    c.placedAt_ = steps_;
    shapes_[i] = shape;
    const float reach = shape.circle ? shape.radius : shape.half.x;
    left_[i] = shape.centre.x - reach;
    right_[i] = shape.centre.x + reach;
    if (!c.unchanged_) {
      moved_[i] = 1;
      movedIndices_.push_back(i);
    }
  }

  // Only pairs where one has moved, grown or just come in are tested: two that lay where they lay the step before
  // touch as they touched then. A pair is tested when its x ranges meet: the later starting one starts before the
  // earlier one ends (on equal starts, the one first in the list counts as earlier).
  pairs_.clear();
  meeting_.resize(count);
  for (const size_t i : movedIndices_) {
    // Without branches, since whether two ranges meet is a coin toss to the processor: the few that meet are
    // gathered first, then tested.
    const float left = left_[i], right = right_[i];
    size_t meets = 0;
    for (size_t j = 0; j < count; ++j) {
      const bool iFirst = left < left_[j] || (left == left_[j] && i < j);
      const float laterStart = iFirst ? left_[j] : left;
      const float earlierEnd = iFirst ? right : right_[j];
      meeting_[meets] = j;
      meets += laterStart <= earlierEnd;
    }
    for (size_t m = 0; m < meets; ++m) {
      const size_t j = meeting_[m];
      if (j == i || (moved_[j] && j < i)) continue;
      if (&live_[i]->Owner() == &live_[j]->Owner() || !Overlap(shapes_[i], shapes_[j])) continue;
      pairs_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  // Reports go out in creation order of the pairs' objects, whatever order they were found in.
  std::sort(pairs_.begin(), pairs_.end());
  std::vector<std::pair<ObjectRef, ObjectRef>> entered;
  found_.clear();
  for (const auto& [i, j] : pairs_) {
    const uint64_t key = PairKey(live_[i]->Id(), live_[j]->Id());
    const auto at = std::lower_bound(touching_.begin(), touching_.end(), key,
                                     [](const Touch& t, uint64_t k) { return t.key < k; });
    if (at == touching_.end() || at->key != key) entered.emplace_back(live_[i]->Owner().Ref(), live_[j]->Owner().Ref());
    found_.push_back({key, live_[i], live_[j]});
  }
  // Of last step's touches, those where both lay still touch as they did; the rest were tested above.
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [this](const Touch& t) {
                                   return !(t.a->placedAt_ == steps_ && t.a->unchanged_ && t.b->placedAt_ == steps_ &&
                                            t.b->unchanged_);
                                 }),
                  touching_.end());
  for (const Touch& t : found_)
    touching_.insert(std::upper_bound(touching_.begin(), touching_.end(), t.key,
                                      [](uint64_t k, const Touch& other) { return k < other.key; }),
                     t);
  for (auto& [a, b] : entered) {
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
