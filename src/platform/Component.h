// The base of every behaviour on a scene object, with its life cycle and its timed routines.
#pragma once

#include <functional>
#include <string>

namespace orb {

class Engine;
class SceneObject;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Owner() const { return *owner_; }
  World& GetWorld() const;
  Engine& GetEngine() const;

  // Called when the component joins its object, before any other hook.
  virtual void OnAttach() {}
  // Called once, before the first update after the object first becomes active.
  virtual void OnStart() {}
  // Called every time the object becomes active in the hierarchy: a pooled object's start of life.
  virtual void OnEnable() {}
  virtual void Update(float deltaTime) { (void)deltaTime; }
  // The first frame this object's collider touches another's.
  virtual void OnTriggerEnter(SceneObject& other) { (void)other; }
  virtual void OnDisable() {}
  // A named hook, such as the end of an animation clip; true when this component handled it.
  virtual bool OnMessage(const std::string& name) { (void)name; return false; }

 protected:
  // Runs `then` once `seconds` of game time have passed (never in the frame it was asked for). Routines stop
  // while the time scale is 0 and are cancelled when the object is disabled or destroyed.
  void Wait(float seconds, std::function<void()> then);
  // Runs `then` at the end of this frame, after every update, contact and routine.
  void AtEndOfFrame(std::function<void()> then);
  void StopAllRoutines();
  // A component with nothing to do for a while leaves the update pass until it has (an animator between clips):
  // the pass then never reaches it, which matters with hundreds of such components a frame.
  void SetUpdating(bool updating);

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool started_ = false;
  bool overridesUpdate_ = true;  // set by SceneObject::Add
  bool asleep_ = false;
  bool updates_ = true;  // it overrides Update and is not asleep
};

}  // namespace orb
