// A scene object: name, tag, active flag, transform, parent and children, and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class SceneObject {
 public:
  SceneObject(World& world, std::string name, uint32_t slot, uint32_t generation, uint64_t serial);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  // Creation order; lists of objects come in this order.
  uint64_t Serial() const { return serial_; }
  ObjectRef Ref() const;
  World& GetWorld() const { return world_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Enables or disables this object and its subtree, calling OnEnable/OnDisable where the hierarchy changes.
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }
  // Kept through scene loads.
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  bool Persistent() const { return persistent_; }

  // Transform. Local values are relative to the parent; rotation is in degrees, counter-clockwise.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  Vec2 Scale() const;  // product of the scales up the hierarchy

  SceneObject* Parent() const { return parent_; }
  // Moves this object under a new parent (null: the root), keeping its world position when keepWorld is set.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  const std::vector<SceneObject*>& Children() const { return children_; }
  SceneObject* FindChild(const std::string& name) const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // A component whose class keeps the base's empty Update is left out of the update pass.
    component->overridesUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
    component->updates_ = component->overridesUpdate_ && !component->asleep_;
    Attach(std::move(component));
    return ref;
  }
  // The first component that is a T, or null. Each kind asked for is searched once and remembered (the answer
  // stays true until a component joins: none ever leaves), since the game asks it of hundreds of objects a frame.
  template <class T>
  T* Get() const {
    const void* const kind = &kKindKey<T>;
    for (const Found& f : found_)
      if (f.kind == kind) return static_cast<T*>(f.component);
    T* typed = nullptr;
    for (const auto& c : components_)
      if ((typed = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({kind, typed});
    return typed;
  }
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (SceneObject* child : children_)
      if (T* found = child->GetInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls OnMessage(name) on every component; true when one handled it.
  bool SendMessage(const std::string& name);

 private:
  friend class World;
  friend class Component;
  // One variable per kind of component: its address names the kind.
  template <class T>
  static constexpr char kKindKey = 0;
  struct Found {
    const void* kind;
    void* component;  // the T itself, or null for none
  };
  void Attach(std::unique_ptr<Component> component);
  // A component of this object went to sleep or woke up (Component::SetUpdating).
  void UpdatingChanged(const Component& component);
  void PropagateActivation(bool becameActive);
  void RemoveChild(SceneObject* child);
  bool Constructing() const;
  // Brings activeInHierarchy_ of this object and its subtree up to date after an active flag or a parent changed.
  void RefreshActiveInHierarchy();
  // Whether the update pass has anything to do here: a component to start or one that updates.
  bool NeedsVisit() const { return !destroying_ && (unstarted_ != 0 || !updaters_.empty()); }

  World& world_;
  std::string name_;
  std::string tag_;
  uint32_t slot_;
  uint32_t generation_;
  uint64_t serial_;
  bool activeSelf_ = true;
  // Kept up to date on every change of an active flag or a parent, since the update pass, physics and every
  // look-up ask it of hundreds of objects each frame.
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool constructing_ = false;
  bool enabled_ = false;  // OnEnable has been delivered and OnDisable not since
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Where in components_ the ones that update sit, in order, so that once all have started the pass reaches only
  // those.
  std::vector<uint32_t> updaters_;
  uint32_t unstarted_ = 0;
  mutable std::vector<Found> found_;
};

}  // namespace orb
