#include "content/Clips.h"

#include <memory>
#include <string>

namespace orb::clips {

namespace {
// Fills in what the clips have in common and leaves loop alone; the repeating clips set it
// themselves.
std::shared_ptr<AnimationClip> Clip(const char* name, float duration, const char* endHook) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->duration = duration;
  clip->endHook = endHook;
  return clip;
}
}  // namespace

// The ring reaches its largest size just as its alpha reaches zero at 0.25 s, the moment the hook
// reveals the ball.
ClipPtr BallCreate() {
  auto clip = Clip("BallCreate", 0.25f, "LetFatherShow");
  clip->Add(TrackProperty::Scale, {{0, 0.2f}, {0.18f, 1.15f}, {0.25f, 1.3f}});
  clip->Add(TrackProperty::Alpha, {{0, 0.9f}, {0.15f, 1}, {0.25f, 0}});
  return clip;
}

ClipPtr BallDelete() {
  auto clip = Clip("BallDelete", 0.3f, "AnimationEndToDelete");
  clip->Add(TrackProperty::Scale, {{0, 0.7f}, {0.12f, 1.25f}, {0.3f, 1.6f}});
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.1f, 1}, {0.3f, 0}});
  clip->Add(TrackProperty::Rotation, {{0, 0}, {0.3f, 45}});
  return clip;
}

ClipPtr RoundInfShow() {
  auto clip = Clip("RoundInfShow", 1.3f, "RoundShowEnd");
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.18f, 1}, {1.0f, 1}, {1.3f, 0}});
  clip->Add(TrackProperty::ScaleY, {{0, 0.3f}, {0.18f, 1.08f}, {0.28f, 1}});
  clip->Add(TrackProperty::OffsetX, {{0, -160}, {0.22f, 0}, {1.0f, 0}, {1.3f, 120}});
  return clip;
}

ClipPtr BlackIn() {
  auto clip = Clip("BlackIn", 0.5f, "AnimationEndToFalse");
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.5f, 0}});
  return clip;
}

// BlackIn run backwards; the hook is a parameter because the caller decides what follows the dark
// screen.
ClipPtr BlackOut(const char* endHook) {
  auto clip = Clip("BlackOut", 0.5f, endHook);
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.5f, 1}});
  return clip;
}

ClipPtr PlayerHurtFlash() {
  auto clip = Clip("PlayerHurt", 0.5f, "AnimationEndToDelete");
  clip->Add(TrackProperty::Alpha, {{0, 0.85f}, {0.5f, 0}});
  return clip;
}

// The first and last keys are equal, so the loop wraps without a jump.
ClipPtr BulletNormal() {
  auto clip = Clip("BulletNormal", 0.4f, "");
  clip->loop = true;
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.2f, 1.12f}, {0.4f, 1}});
  return clip;
}

// The hook names the parent because this clip plays on the bullet's "Img" child, and the whole
// bullet has to go.
ClipPtr BulletEnd() {
  auto clip = Clip("BulletEnd", 0.22f, "AnimationEndToDeleteParent");
  clip->Add(TrackProperty::Scale, {{0, 1.2f}, {0.08f, 2.4f}, {0.22f, 2.8f}});
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.08f, 1}, {0.22f, 0}});
  return clip;
}

ClipPtr BulletSNormal() {
  auto clip = Clip("BulletSNormal", 0.7f, "AnimationEndToDeleteParent");
  clip->Add(TrackProperty::ScaleX, {{0, 0.2f}, {0.12f, 1.15f}, {0.2f, 1}, {0.55f, 1}, {0.7f, 0.3f}});
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.1f, 1}, {0.5f, 1}, {0.7f, 0}});
  return clip;
}

// The last keys use the same seconds as the duration, so the fade ends exactly with the clip. Pass
// a value above zero, or both keys fall on the same time.
ClipPtr Fade(const char* name, float seconds, const char* endHook) {
  auto clip = Clip(name, seconds, endHook);
  clip->Add(TrackProperty::Alpha, {{0, 0.9f}, {seconds, 0}});
  clip->Add(TrackProperty::Scale, {{0, 1}, {seconds, 1.4f}});
  return clip;
}

ClipPtr StoneDelete() {
  auto clip = Clip("Enemy3StoneDelete", 0.4f, "AnimationEndToDeleteParent");
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.4f, 0}});
  clip->Add(TrackProperty::ScaleY, {{0, 1}, {0.4f, 0.4f}});
  clip->Add(TrackProperty::OffsetY, {{0, 0}, {0.4f, -0.2f}});
  return clip;
}

// Plays on the projectile's own object, hence the hook without "Parent", unlike BulletEnd.
ClipPtr HealArrive() {
  auto clip = Clip("Enemy2SpecialAttackEnd", 0.3f, "AnimationEndToDelete");
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.3f, 2}});
  clip->Add(TrackProperty::Alpha, {{0, 1}, {0.3f, 0}});
  return clip;
}

ClipPtr MarkerPulse() {
  auto clip = Clip("Pulse", 0.8f, "");
  clip->loop = true;
  clip->Add(TrackProperty::Scale, {{0, 0.85f}, {0.4f, 1}, {0.8f, 0.85f}});
  clip->Add(TrackProperty::Alpha, {{0, 0.5f}, {0.4f, 0.9f}, {0.8f, 0.5f}});
  return clip;
}

// OffsetY is in interface units here, where negative is up; in StoneDelete the offset is in world
// units and negative is down.
ClipPtr FloatingText() {
  auto clip = Clip("Float", 0.9f, "AnimationEndToDestroy");
  clip->Add(TrackProperty::OffsetY, {{0, 0}, {0.9f, -70}});
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.1f, 1}, {0.6f, 1}, {0.9f, 0}});
  return clip;
}

ClipPtr LevelUpBurst() {
  auto clip = Clip("LevelUp", 1.1f, "LevelUp");
  clip->Add(TrackProperty::Scale, {{0, 0.3f}, {0.25f, 1.1f}, {0.4f, 1}, {1.1f, 1.05f}});
  clip->Add(TrackProperty::Rotation, {{0, 0}, {1.1f, 40}});
  clip->Add(TrackProperty::Alpha, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1.1f, 0}});
  return clip;
}

// Red is left alone while green and blue drop to 0.25, which is what makes the text look red. The
// peaks at 0.15 s and 0.45 s split this into two flashes, and the last key is again 0.25.
ClipPtr PriceRedFlash() {
  auto clip = Clip("TextRedFlash", 0.6f, "");
  for (TrackProperty p : {TrackProperty::Green, TrackProperty::Blue})
    clip->Add(p, {{0, 0.25f}, {0.15f, 0.8f}, {0.3f, 0.25f}, {0.45f, 0.8f}, {0.6f, 0.25f}});
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.1f, 1.15f}, {0.3f, 1}, {0.4f, 1.1f}, {0.6f, 1}});
  return clip;
}

ClipPtr TextFlash() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "TextFlash";
  clip->duration = 0.5f;
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.08f, 1.18f}, {0.2f, 1}, {0.28f, 1.12f}, {0.5f, 1}});
  clip->Add(TrackProperty::OffsetX, {{0, 0}, {0.06f, -10}, {0.12f, 10}, {0.18f, -8}, {0.24f, 6}, {0.3f, 0}});
  return clip;
}

// One key per track sets green and blue back after PriceRedFlash; red needs no key because the
// flash never changes it.
ClipPtr PriceNormal() {
  auto clip = Clip("NullAnimation", 0.01f, "");
  clip->Add(TrackProperty::Green, {{0, 0.83f}});
  clip->Add(TrackProperty::Blue, {{0, 0.35f}});
  return clip;
}

// Alpha stays at zero throughout, so what matters is the 0.35 s that pass before the hook.
ClipPtr StopTouch() {
  auto clip = Clip("StopTouch", 0.35f, "AnimationEndToFalse");
  clip->Add(TrackProperty::Alpha, {{0, 0}});
  return clip;
}

ClipPtr ButtonBeckon() {
  auto clip = Clip("Beckon", 1.2f, "");
  clip->loop = true;
  clip->Add(TrackProperty::Scale, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}});
  return clip;
}

}  // namespace orb::clips
