#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace orb {

World& Component::GetWorld() const { return owner_->GetWorld(); }

Engine& Component::GetEngine() const { return owner_->GetWorld().GetEngine(); }

void Component::Wait(float seconds, std::function<void()> then) {
  const Time& time = GetEngine().GetTime();
  GetWorld().AddRoutine(*this, time.time + seconds, time.frame, false, std::move(then));
}

void Component::AtEndOfFrame(std::function<void()> then) {
  GetWorld().AddRoutine(*this, 0, GetEngine().GetTime().frame, true, std::move(then));
}

void Component::StopAllRoutines() { GetWorld().CancelRoutines(*this); }

void Component::SetUpdating(bool updating) {
  asleep_ = !updating;
  const bool updates = overridesUpdate_ && !asleep_;
  if (updates == updates_) return;
  updates_ = updates;
  if (owner_) owner_->UpdatingChanged(*this);
}

}  // namespace orb
