// The live scene: every object by slot and creation order, lookup by name and tag, deferred destroy, routines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ObjectRef.h"

namespace orb {

class Component;
class Engine;
class SceneObject;

class World {
 public:
  explicit World(Engine& engine);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Engine& GetEngine() const { return engine_; }

  // A new empty object, active, at the root or under parent.
  SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);
  // Runs the template's builder on a new object. An inactive instance gets no OnEnable until activated.
  SceneObject& Instantiate(const std::string& templateName, SceneObject* parent = nullptr, bool active = true);
  // Marks the object and its subtree for removal at the end of the frame; they are disabled at once.
  void Destroy(SceneObject& object);
  SceneObject* Resolve(uint32_t slot, uint32_t generation) const;

  // The first active object of that name, in creation order.
  SceneObject* Find(const std::string& name) const;
  // Every active object with that tag, in creation order.
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  // How many objects FindAllWithTag would list, without listing them.
  size_t CountWithTag(const std::string& tag) const;
  // Every live object in creation order (including inactive ones; not those being destroyed).
  std::vector<SceneObject*> Objects() const;
  size_t ObjectCount() const;

  // The frame's update pass: starts what is new, then updates every active object in creation order. Objects
  // created during the pass are updated from the next frame; objects destroyed during it are skipped.
  void UpdatePass(float deltaTime);
  // Resumes routines whose time has come (game time, not in the frame they were asked for).
  void RunDueRoutines(double gameTime, uint64_t frame);
  // End of frame: end-of-frame routines, then removal of destroyed objects.
  void EndOfFrame();
  // Destroys every object that is not persistent, at once (a scene load).
  void Clear();

  void AddRoutine(Component& owner, double due, uint64_t frame, bool endOfFrame, std::function<void()> fn);
  void CancelRoutines(const Component& owner);
  size_t RoutineCount() const;

  // Grows with every happening a component may answer only in its next update (it looks at the world each frame
  // rather than being told): an object made, switched on or off or removed, a routine run, a message sent (an
  // animation's end). A frame in which it grew is not the last one before a rest.
  uint64_t HappeningCount() const { return activeEdits_ + happenings_; }

 private:
  friend class SceneObject;
  // Objects of one name or one tag, in creation order, destroyed ones included until the end of the frame.
  using Listing = std::unordered_map<std::string, std::vector<SceneObject*>>;
  struct Slot {
    std::unique_ptr<SceneObject> object;
    uint32_t generation = 1;
  };
  struct Routine {
    Component* owner;
    double due;
    uint64_t frame;
    bool endOfFrame;
    bool cancelled;
    std::function<void()> fn;
  };
  SceneObject& Allocate(const std::string& name);
  // Keeps active_ up to date; called by an object whose activity in the hierarchy changed.
  void ActiveChanged(SceneObject& object, bool active);
  // Brings the object's entry in active_ up to date with whether the pass has anything to do there.
  void VisitChanged(SceneObject& object);
  // One object's turn in the update pass, and the walk over every component it falls back to while some have
  // not started yet.
  void UpdateObject(SceneObject& object, const ObjectRef& self, float deltaTime);
  void StartAndUpdateFrom(SceneObject& object, const ObjectRef& self, size_t from, float deltaTime);
  void Rename(SceneObject& object, std::string name);
  void Retag(SceneObject& object, std::string tag);
  static void List(Listing& listing, const std::string& key, SceneObject& object);
  static void Unlist(Listing& listing, const std::string& key, const SceneObject& object);
  void MarkDestroying(SceneObject& object);
  void FlushDestroyed();
  void CancelRoutinesOf(const SceneObject& object);

  Engine& engine_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<SceneObject*> order_;
  Listing byName_;
  Listing byTag_;
  struct Listed {
    uint64_t serial;
    SceneObject* object;
    bool visit;  // SceneObject::NeedsVisit, kept here so the pass passes idle objects without reaching them
  };
  // The objects active in the hierarchy by creation order, destroyed ones until the end of the frame: the update
  // pass visits these, not the hundreds of pooled shots and effects waiting inactive.
  std::vector<Listed> active_;
  uint64_t activeEdits_ = 0;  // counts changes to active_, so the pass knows when to find its place again
  uint64_t happenings_ = 0;   // routines run and messages sent (HappeningCount)
  std::vector<Routine> routines_;
  uint64_t nextSerial_ = 1;
  bool anyDestroyed_ = false;
};

}  // namespace orb
