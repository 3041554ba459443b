#include "platform/SceneObject.h"

#include <algorithm>
#include <numbers>

#include "platform/StateMath.h"
#include "platform/World.h"

namespace orb {

namespace {
// Positive degrees turn x towards y: 90 takes {1, 0} to about {0, 1}.
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = statemath::Cos(r), s = statemath::Sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

SceneObject::SceneObject(World& world, std::string name, uint32_t slot, uint32_t generation, uint64_t serial)
    : world_(world), name_(std::move(name)), slot_(slot), generation_(generation), serial_(serial) {}

SceneObject::~SceneObject() = default;

ObjectRef SceneObject::Ref() const { return ObjectRef(&world_, slot_, generation_); }

void SceneObject::SetName(std::string name) { world_.Rename(*this, std::move(name)); }

void SceneObject::SetTag(std::string tag) { world_.Retag(*this, std::move(tag)); }

void SceneObject::RefreshActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  world_.ActiveChanged(*this, active);
  for (SceneObject* child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  if (parentActive && !Constructing()) PropagateActivation(active);
}

void SceneObject::PropagateActivation(bool becameActive) {
  // Each object hears of a change once, even when a hook switches a child while its parent is being switched.
  if (enabled_ == becameActive) return;
  // Set before the hooks run, so a nested call from one of them compares against the new state.
  enabled_ = becameActive;
  // A hook may switch the object again; the nested SetActive then does the rest, so stop here.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (becameActive) {
      c.OnEnable();
    } else {
      c.OnDisable();
      world_.CancelRoutines(c);
    }
    if (ActiveInHierarchy() != becameActive && !destroying_) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    SceneObject* child = children_[i];
    if (child->activeSelf_ && !child->destroying_) child->PropagateActivation(becameActive);
    if (ActiveInHierarchy() != becameActive && !destroying_) return;
  }
}

bool SceneObject::Constructing() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->constructing_) return true;
  return false;
}

Vec3 SceneObject::Position() const {
  if (!parent_) return localPosition_;
  const Vec3 p = parent_->Position();
  const Vec2 s = parent_->Scale();
  // Scale comes before rotation: local {3, 0} under a parent at {10, 0} with scale 2 and rotation
  // 90 becomes {6, 0}, then {0, 6}, and lands at {10, 6}.
  const Vec2 local = Rotate({localPosition_.x * s.x, localPosition_.y * s.y}, parent_->Rotation());
  return {p.x + local.x, p.y + local.y, p.z + localPosition_.z};
}

void SceneObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec3 p = parent_->Position();
  const Vec2 s = parent_->Scale();
  // Undoes Position in reverse: rotates back, then divides by scale. An axis with zero scale gets
  // local 0 instead of a division by zero.
  const Vec2 local = Rotate({world.x - p.x, world.y - p.y}, -parent_->Rotation());
  localPosition_ = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, world.z - p.z};
}

float SceneObject::Rotation() const { return localRotation_ + (parent_ ? parent_->Rotation() : 0); }

Vec2 SceneObject::Scale() const {
  Vec2 s{localScale_.x, localScale_.y};
  if (parent_) {
    const Vec2 ps = parent_->Scale();
    s = {s.x * ps.x, s.y * ps.y};
  }
  return s;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  const Vec3 world = Position();
  const bool wasActive = ActiveInHierarchy();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActiveInHierarchy();
  if (keepWorld) SetPosition(world);
  const bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive && !Constructing()) PropagateActivation(nowActive);
}

void SceneObject::RemoveChild(SceneObject* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (SceneObject* child : children_)
    if (child->name_ == name && !child->destroying_) return child;
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  found_.clear();
  if (component->updates_) updaters_.push_back(static_cast<uint32_t>(components_.size()));
  ++unstarted_;
  components_.push_back(std::move(component));
  world_.VisitChanged(*this);
  components_.back()->OnAttach();
  if (!Constructing() && ActiveInHierarchy()) components_.back()->OnEnable();
}

void SceneObject::UpdatingChanged(const Component& component) {
  const auto it = std::find_if(components_.begin(), components_.end(),
                               [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  const auto index = static_cast<uint32_t>(it - components_.begin());
  const auto at = std::lower_bound(updaters_.begin(), updaters_.end(), index);
  const bool listed = at != updaters_.end() && *at == index;
  if (component.updates_ && !listed) updaters_.insert(at, index);
  if (!component.updates_ && listed) updaters_.erase(at);
  world_.VisitChanged(*this);
}

bool SceneObject::SendMessage(const std::string& name) {
  ++world_.happenings_;
  bool handled = false;
  const ObjectRef self = Ref();
  for (size_t i = 0; i < components_.size(); ++i) {
    handled = components_[i]->OnMessage(name) || handled;
    if (!self) break;
  }
  return handled;
}

}  // namespace orb
