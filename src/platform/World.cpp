/*
 * Keeps the scene's objects in reusable slots and carries them through each frame. A slot owns its
 * object, while order_ points to the same objects in creation order, which updates and lookups
 * follow. Destroy marks and deactivates a subtree but frees nothing; FlushDestroyed does that
 * later, called from EndOfFrame or Clear, and raises the slot's generation so that old ObjectRefs
 * resolve to null. Routines are handled alike: running or cancelling one sets a flag, and flagged
 * entries are erased in bulk afterwards.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace orb {

SceneObject* ObjectRef::Get() const { return world_ ? world_->Resolve(slot_, generation_) : nullptr; }

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
  // Routines go first, while the components they point to still exist. The objects are then
  // marked, so a Destroy call made during teardown returns at once.
  routines_.clear();
  for (SceneObject* o : order_) o->destroying_ = true;
  order_.clear();
  slots_.clear();
}

SceneObject& World::Allocate(const std::string& name) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    // A reused slot keeps the generation FlushDestroyed raised, so references to its former object
    // stay dead. Creation order comes from order_, not from slot numbers.
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.object = std::make_unique<SceneObject>(*this, name, slot, s.generation, nextSerial_++);
  order_.push_back(s.object.get());
  return *s.object;
}

SceneObject& World::Create(const std::string& name, SceneObject* parent) {
  SceneObject& object = Allocate(name);
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
  }
  // Under an inactive parent, or while Constructing() holds, the object starts disabled.
  object.enabled_ = !object.Constructing() && object.ActiveInHierarchy();
  return object;
}

SceneObject& World::Instantiate(const std::string& templateName, SceneObject* parent, bool active) {
  const Engine::Builder& builder = engine_.TemplateBuilder(templateName);
  SceneObject& object = Create(templateName, parent);
  const ObjectRef ref = object.Ref();
  object.constructing_ = true;
  // Create may have enabled the object already. It is switched off so that activation is
  // propagated once, after the builder has finished.
  object.enabled_ = false;
  builder(object);
  object.constructing_ = false;
  // Written after the builder, so the active argument overrides whatever the builder set.
  object.activeSelf_ = active;
  if (ref && active && object.ActiveInHierarchy()) object.PropagateActivation(true);
  return object;
}

SceneObject* World::Resolve(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  // With slot 3 at generation 2, a reference holding (3, 1) gets null even if a new object lives
  // there.
  return s.generation == generation ? s.object.get() : nullptr;
}

void World::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  const bool wasActive = object.ActiveInHierarchy();
  MarkDestroying(object);
  if (wasActive) object.PropagateActivation(false);
  // Cancelling comes last, so routines added to the subtree while it was being deactivated are
  // cancelled too.
  CancelRoutinesOf(object);
}

void World::MarkDestroying(SceneObject& object) {
  object.destroying_ = true;
  anyDestroyed_ = true;
  for (SceneObject* child : object.children_) MarkDestroying(*child);
}

void World::CancelRoutinesOf(const SceneObject& object) {
  for (const auto& c : object.components_) CancelRoutines(*c);
  for (const SceneObject* child : object.children_) CancelRoutinesOf(*child);
}

SceneObject* World::Find(const std::string& name) const {
  for (SceneObject* o : order_)
    if (!o->destroying_ && o->name_ == name && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> found;
  for (SceneObject* o : order_)
    if (!o->destroying_ && o->tag_ == tag && o->ActiveInHierarchy()) found.push_back(o);
  return found;
}

std::vector<SceneObject*> World::Objects() const {
  std::vector<SceneObject*> live;
  live.reserve(order_.size());
  for (SceneObject* o : order_)
    if (!o->destroying_) live.push_back(o);
  return live;
}

// Counts objects marked for destruction until they are flushed, unlike Objects().
size_t World::ObjectCount() const { return order_.size(); }

void World::UpdatePass(float deltaTime) {
  // Only the objects that existed when the pass began; destroyed ones stay in order_ until the end of the frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneObject* o = order_[i];
    if (o->destroying_ || !o->ActiveInHierarchy()) continue;
    const ObjectRef self = o->Ref();
    for (size_t c = 0; c < o->components_.size(); ++c) {
      Component& component = *o->components_[c];
      if (!component.started_) {
        // Set before the call, so OnStart runs once per component even if it deactivates the
        // object and the first Update has to wait.
        component.started_ = true;
        component.OnStart();
      }
      if (!self || o->destroying_ || !o->ActiveInHierarchy()) break;
      component.Update(deltaTime);
      if (!self || o->destroying_ || !o->ActiveInHierarchy()) break;
    }
  }
}

void World::AddRoutine(Component& owner, double due, uint64_t frame, bool endOfFrame, std::function<void()> fn) {
  routines_.push_back({&owner, due, frame, endOfFrame, false, std::move(fn)});
}

void World::CancelRoutines(const Component& owner) {
  // Flags instead of erasing, because a routine may cancel others while a loop is walking
  // routines_ by index.
  for (Routine& r : routines_)
    if (r.owner == &owner) r.cancelled = true;
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const Routine& r) { return !r.cancelled; }));
}

void World::RunDueRoutines(double gameTime, uint64_t frame) {
  // Index loop: a routine may start others, which wait at least until the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    // A routine asked for in frame 10 is passed over while frame is 10 and can run from 11 on,
    // once its due time is reached.
    if (r.cancelled || r.endOfFrame || r.frame >= frame || r.due > gameTime) continue;
    r.cancelled = true;
    // fn may add routines and make the vector reallocate, so the callable is moved to a local
    // first and r is not touched after the call.
    std::function<void()> fn = std::move(r.fn);
    fn();
  }
}

void World::EndOfFrame() {
  // The size is read again each round, so an end-of-frame routine added by another runs in this
  // same loop. Neither due nor frame is checked here.
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    if (r.cancelled || !r.endOfFrame) continue;
    r.cancelled = true;
    std::function<void()> fn = std::move(r.fn);
    fn();
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.cancelled; }),
                  routines_.end());
  FlushDestroyed();
}

void World::FlushDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  std::vector<SceneObject*> doomed;
  for (SceneObject* o : order_)
    if (o->destroying_) doomed.push_back(o);
  order_.erase(std::remove_if(order_.begin(), order_.end(), [](SceneObject* o) { return o->destroying_; }),
               order_.end());
  // Detaching is a separate pass because it reads the parent's destroying_ flag, which needs every
  // doomed object still in memory.
  for (SceneObject* o : doomed) {
    if (o->parent_ && !o->parent_->destroying_) o->parent_->RemoveChild(o);
  }
  for (SceneObject* o : doomed) {
    Slot& s = slots_[o->slot_];
    ++s.generation;
    freeSlots_.push_back(o->slot_);
    s.object.reset();
  }
}

void World::Clear() {
  for (SceneObject* o : Objects()) {
    // Only roots are tested: children share the fate of their root, whatever their own persistent_
    // says.
    if (o->parent_ || o->persistent_) continue;
    Destroy(*o);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return r.cancelled; }),
                  routines_.end());
  FlushDestroyed();
}

}  // namespace orb
