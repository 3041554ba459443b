#include "platform/Animator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiRect.h"

namespace orb {

namespace {

void SetAlpha(SceneObject& o, const std::vector<Graphic*>& graphics, float alpha) {
  for (Graphic* g : graphics) g->color.a = alpha;
  if (graphics.empty())
    if (auto* rect = o.Get<UiRect>()) rect->alpha = alpha;
}

void SetChannel(const std::vector<Graphic*>& graphics, TrackProperty p, float v) {
  for (Graphic* g : graphics) {
    if (p == TrackProperty::Red) g->color.r = v;
    if (p == TrackProperty::Green) g->color.g = v;
    if (p == TrackProperty::Blue) g->color.b = v;
  }
}

void SetFrame(SceneObject& o, const std::string& sprite) {
  if (auto* s = o.Get<SpriteRenderer>()) s->sprite = sprite;
  if (auto* i = o.Get<Image>()) i->sprite = sprite;
}

}  // namespace

void Animator::AddState(const std::string& state, ClipPtr clip) { states_[state] = std::move(clip); }

void Animator::Play(const std::string& state) {
  const auto it = states_.find(state);
  if (it == states_.end())
    throw ConfigError("animation state \"" + state + "\" is missing on object \"" + Owner().Name() + "\"");
  if (!playing_ || clip_ != it->second) baseOffset_ = Owner().LocalPosition().xy();
  current_ = state;
  clip_ = it->second;
  elapsed_ = 0;
  SetPlaying(true);
  Apply(*clip_, 0);
}

void Animator::Stop() { SetPlaying(false); }

void Animator::OnDisable() { SetPlaying(false); }

void Animator::SetPlaying(bool playing) {
  playing_ = playing;
  // Between clips there is nothing to update.
  SetUpdating(playing);
}

void Animator::Update(float deltaTime) {
  if (!playing_ || !clip_) return;
  const float dt = unscaled ? GetEngine().GetTime().unscaledDeltaTime : deltaTime;
  elapsed_ += dt;
  const ClipPtr clip = clip_;
  if (clip->loop) {
    if (clip->duration > 0) elapsed_ = std::fmod(elapsed_, clip->duration);
    Apply(*clip, elapsed_);
    return;
  }
  if (elapsed_ < clip->duration) {
    Apply(*clip, elapsed_);
    return;
  }
  elapsed_ = clip->duration;
  SetPlaying(false);
  Apply(*clip, clip->duration);
  if (!clip->endHook.empty()) Owner().SendMessage(clip->endHook);
}

const std::vector<Graphic*>& Animator::Graphics() {
  const auto& components = Owner().Components();
  if (graphicsOf_ != components.size()) {
    graphics_.clear();
    for (const auto& c : components)
      if (auto* g = dynamic_cast<Graphic*>(c.get())) graphics_.push_back(g);
    graphicsOf_ = components.size();
  }
  return graphics_;
}

void Animator::Apply(const AnimationClip& clip, float t) {
  SceneObject& o = Owner();
  for (const Track& track : clip.tracks) {
    const float v = track.Sample(t);
    Vec3 p = o.LocalPosition();
    Vec3 s = o.LocalScale();
    switch (track.property) {
      case TrackProperty::Alpha: SetAlpha(o, Graphics(), v); break;
      case TrackProperty::Red:
      case TrackProperty::Green:
      case TrackProperty::Blue: SetChannel(Graphics(), track.property, v); break;
      case TrackProperty::ScaleX: o.SetLocalScale({v, s.y, s.z}); break;
      case TrackProperty::ScaleY: o.SetLocalScale({s.x, v, s.z}); break;
      case TrackProperty::Scale: o.SetLocalScale({v, v, s.z}); break;
      case TrackProperty::OffsetX: o.SetLocalPosition({baseOffset_.x + v, p.y, p.z}); break;
      case TrackProperty::OffsetY: o.SetLocalPosition({p.x, baseOffset_.y + v, p.z}); break;
      case TrackProperty::Rotation: o.SetLocalRotation(v); break;
      case TrackProperty::SpriteFrame: {
        // Truncated toward zero, so anything above -1 is frame 0; nothing else is converted.
        if (v > -1 && v < static_cast<float>(clip.frames.size()))
          SetFrame(o, clip.frames[static_cast<size_t>(static_cast<int>(v))]);
        break;
      }
      case TrackProperty::Active: o.SetActive(v >= 0.5f); break;
    }
  }
}

}  // namespace orb
