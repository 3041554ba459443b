#include "kit/ObjectPool.h"

#include <algorithm>

#include "platform/Engine.h"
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
  objectPool_.push_back({o.Ref(), name});
  return o;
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
