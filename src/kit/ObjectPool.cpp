#include "kit/ObjectPool.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/UiRect.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace orb {

void ObjectPool::OnAttach() {
  for (const std::string& name : templates_) GetEngine().TemplateBuilder(name);
}

SceneObject& ObjectPool::GetObject(const std::string& name, Vec3 point) {
  for (const Pooled& p : objectPool_) {
    SceneObject* o = p.object.Get();
    if (!o || p.templateName != name || o->ActiveSelf() || o->IsDestroying()) continue;
    RestoreLook(p.look);
    o->SetPosition(point);
    o->SetActive(true);
    return *o;
  }
  SceneObject& created = CreateObject(name, point);
  created.SetActive(true);
  return created;
}

SceneObject& ObjectPool::CreateObject(const std::string& name, Vec3 point) {
  if (std::find(templates_.begin(), templates_.end(), name) == templates_.end())
    throw ConfigError("the object pool has no template \"" + name + "\"");
  SceneObject& o = GetWorld().Instantiate(name, nullptr, false);
  o.SetPosition(point);
  o.SetLocalRotation(0);
  objectPool_.push_back({o.Ref(), name, {}});
  NoteLook(o, objectPool_.back().look);
  return o;
}

void ObjectPool::NoteLook(SceneObject& object, std::vector<BuiltPart>& look) {
  BuiltPart part{object.Ref(), object.LocalScale(), object.LocalPosition(), object.LocalRotation(), {}, 1};
  for (const auto& c : object.Components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get())) part.colours.push_back(g->color);
  if (const UiRect* rect = object.Get<UiRect>()) part.alpha = rect->alpha;
  look.push_back(std::move(part));
  for (SceneObject* child : object.Children()) NoteLook(*child, look);
}

void ObjectPool::RestoreLook(const std::vector<BuiltPart>& look) {
  for (size_t i = 0; i < look.size(); ++i) {
    const BuiltPart& part = look[i];
    SceneObject* o = part.object.Get();
    if (!o) continue;
    if (i > 0) {  // the root's place, turn and size (its colliders') are the game's
      o->SetLocalScale(part.scale);
      o->SetLocalPosition(part.position);
      o->SetLocalRotation(part.rotation);
    }
    size_t next = 0;
    for (const auto& c : o->Components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && next < part.colours.size()) g->color = part.colours[next++];
    if (UiRect* rect = o->Get<UiRect>()) rect->alpha = part.alpha;
  }
}

void ObjectPool::ReturnObject(SceneObject& object) {
  object.SetPosition({-20, 0, 0});
  object.SetActive(false);
}

void ObjectPool::Update(float deltaTime) {
  dTime_ += deltaTime;
  if (dTime_ < kTrimSeconds) return;
  dTime_ = 0;
  Trim();
}

void ObjectPool::Trim() {
  for (size_t i = objectPool_.size(); i-- > 0;) {
    SceneObject* o = objectPool_[i].object.Get();
    if (o && (o->ActiveSelf() || objectPool_[i].templateName == kKeptTemplate)) continue;
    if (o) GetWorld().Destroy(*o);
    objectPool_.erase(objectPool_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

ObjectPool& ObjectPool::Find(World& world) {
  SceneObject* o = world.Find("ObjectPool");
  ObjectPool* pool = o ? o->Get<ObjectPool>() : nullptr;
  if (!pool) throw ConfigError("the scene has no object pool");
  return *pool;
}

}  // namespace orb
