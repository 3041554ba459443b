#include "platform/World.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace orb {

SceneObject* ObjectRef::Get() const { return world_ ? world_->Resolve(slot_, generation_) : nullptr; }

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
  routines_.clear();
  for (SceneObject* o : order_) o->destroying_ = true;
  order_.clear();
  active_.clear();
  slots_.clear();
}

SceneObject& World::Allocate(const std::string& name) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.object = std::make_unique<SceneObject>(*this, name, slot, s.generation, nextSerial_++);
  order_.push_back(s.object.get());
  active_.push_back({s.object->serial_, s.object.get(), false});  // a new object starts active, at the root
  ++activeEdits_;
  List(byName_, name, *s.object);
  List(byTag_, s.object->tag_, *s.object);
  return *s.object;
}

void World::List(Listing& listing, const std::string& key, SceneObject& object) {
  std::vector<SceneObject*>& list = listing[key];
  // Almost always the newest object, which goes last.
  const auto at = std::upper_bound(list.begin(), list.end(), object.serial_,
                                   [](uint64_t serial, const SceneObject* o) { return serial < o->serial_; });
  list.insert(at, &object);
}

void World::Unlist(Listing& listing, const std::string& key, const SceneObject& object) {
  const auto found = listing.find(key);
  if (found == listing.end()) return;
  std::vector<SceneObject*>& list = found->second;
  const auto at = std::lower_bound(list.begin(), list.end(), object.serial_,
                                   [](const SceneObject* o, uint64_t serial) { return o->serial_ < serial; });
  if (at != list.end() && *at == &object) list.erase(at);
  if (list.empty()) listing.erase(found);
}

namespace {
template <class List>
auto ListedAt(List& active, uint64_t serial) {
  return std::lower_bound(active.begin(), active.end(), serial,
                          [](const auto& e, uint64_t s) { return e.serial < s; });
}
}  // namespace

void World::ActiveChanged(SceneObject& object, bool active) {
  const auto at = ListedAt(active_, object.serial_);
  const bool listed = at != active_.end() && at->object == &object;
  if (active && !listed) active_.insert(at, {object.serial_, &object, object.NeedsVisit()});
  if (!active && listed) active_.erase(at);
  ++activeEdits_;
}

void World::VisitChanged(SceneObject& object) {
  // A new object's components join while it is the newest.
  if (!active_.empty() && active_.back().object == &object) {
    active_.back().visit = object.NeedsVisit();
    return;
  }
  const auto at = ListedAt(active_, object.serial_);
  if (at != active_.end() && at->object == &object) at->visit = object.NeedsVisit();
}

void World::Rename(SceneObject& object, std::string name) {
  if (object.name_ == name) return;
  Unlist(byName_, object.name_, object);
  object.name_ = std::move(name);
  List(byName_, object.name_, object);
}

void World::Retag(SceneObject& object, std::string tag) {
  if (object.tag_ == tag) return;
  Unlist(byTag_, object.tag_, object);
  object.tag_ = std::move(tag);
  List(byTag_, object.tag_, object);
}

SceneObject& World::Create(const std::string& name, SceneObject* parent) {
  SceneObject& object = Allocate(name);
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
    object.RefreshActiveInHierarchy();
  }
  object.enabled_ = !object.Constructing() && object.ActiveInHierarchy();
  return object;
}

SceneObject& World::Instantiate(const std::string& templateName, SceneObject* parent, bool active) {
  const Engine::Builder& builder = engine_.TemplateBuilder(templateName);
  SceneObject& object = Create(templateName, parent);
  const ObjectRef ref = object.Ref();
  object.constructing_ = true;
  object.enabled_ = false;
  builder(object);
  object.constructing_ = false;
  object.activeSelf_ = active;
  object.RefreshActiveInHierarchy();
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
  VisitChanged(object);
  for (SceneObject* child : object.children_) MarkDestroying(*child);
}

void World::CancelRoutinesOf(const SceneObject& object) {
  for (const auto& c : object.components_) CancelRoutines(*c);
  for (const SceneObject* child : object.children_) CancelRoutinesOf(*child);
}

SceneObject* World::Find(const std::string& name) const {
  const auto listed = byName_.find(name);
  if (listed == byName_.end()) return nullptr;
  for (SceneObject* o : listed->second)
    if (!o->destroying_ && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> found;
  const auto listed = byTag_.find(tag);
  if (listed == byTag_.end()) return found;
  for (SceneObject* o : listed->second)
    if (!o->destroying_ && o->ActiveInHierarchy()) found.push_back(o);
  return found;
}

size_t World::CountWithTag(const std::string& tag) const {
  const auto listed = byTag_.find(tag);
  if (listed == byTag_.end()) return 0;
  return static_cast<size_t>(std::count_if(listed->second.begin(), listed->second.end(),
                                           [](const SceneObject* o) { return !o->destroying_ && o->ActiveInHierarchy(); }));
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
  // Only the objects that existed when the pass began, in creation order. Hooks may switch objects on and off or
  // destroy them (destroyed ones stay listed until the end of the frame); once the list changed, the next object is
  // found again by creation order after the last one visited.
  const uint64_t end = nextSerial_;
  uint64_t edits = activeEdits_;
  uint64_t last = 0;
  size_t k = 0;
  while (true) {
    if (edits != activeEdits_) {
      edits = activeEdits_;
      k = static_cast<size_t>(
          std::upper_bound(active_.begin(), active_.end(), last, [](uint64_t s, const Listed& e) { return s < e.serial; }) -
          active_.begin());
    }
    if (k >= active_.size() || active_[k].serial >= end) break;
    const Listed& entry = active_[k];
    last = entry.serial;
    ++k;
    if (!entry.visit) continue;
    SceneObject& o = *entry.object;
    const ObjectRef self = o.Ref();
    UpdateObject(o, self, deltaTime);
    // Nothing left to start and nothing that updates: later passes pass it by until a component joins it.
    if (self && !o.NeedsVisit()) VisitChanged(o);
  }
}

void World::UpdateObject(SceneObject& o, const ObjectRef& self, float deltaTime) {
  if (o.unstarted_ != 0) {
    StartAndUpdateFrom(o, self, 0, deltaTime);
    return;
  }
  // By component, not by place in the list: an update may wake or put to sleep others of the object.
  for (auto next = o.updaters_.begin(); next != o.updaters_.end();) {
    const uint32_t at = *next;
    o.components_[at]->Update(deltaTime);
    if (!self || o.destroying_ || !o.ActiveInHierarchy()) return;
    // A component joined during the update: the rest of the walk starts it in this pass.
    if (o.unstarted_ != 0) {
      StartAndUpdateFrom(o, self, at + 1, deltaTime);
      return;
    }
    next = std::upper_bound(o.updaters_.begin(), o.updaters_.end(), at);
  }
}

void World::StartAndUpdateFrom(SceneObject& o, const ObjectRef& self, size_t from, float deltaTime) {
  for (size_t c = from; c < o.components_.size(); ++c) {
    Component& component = *o.components_[c];
    if (!component.started_) {
      component.started_ = true;
      --o.unstarted_;
      component.OnStart();
    }
    if (!self || o.destroying_ || !o.ActiveInHierarchy()) return;
    if (!component.updates_) continue;
    component.Update(deltaTime);
    if (!self || o.destroying_ || !o.ActiveInHierarchy()) return;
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
    if (r.cancelled || r.endOfFrame || r.frame >= frame || r.due > gameTime) continue;
    r.cancelled = true;
    ++happenings_;
    std::function<void()> fn = std::move(r.fn);
    fn();
  }
}

void World::EndOfFrame() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    if (r.cancelled || !r.endOfFrame) continue;
    r.cancelled = true;
    ++happenings_;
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
  active_.erase(std::remove_if(active_.begin(), active_.end(), [](const Listed& e) { return e.object->destroying_; }),
                active_.end());
  ++activeEdits_;
  for (SceneObject* o : doomed) {
    if (o->parent_ && !o->parent_->destroying_) o->parent_->RemoveChild(o);
  }
  for (SceneObject* o : doomed) {
    Unlist(byName_, o->name_, *o);
    Unlist(byTag_, o->tag_, *o);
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
