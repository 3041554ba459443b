#include "kit/MusicControl.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "state/PlayerData.h"

namespace orb {

void MusicControl::OnAttach() {
  musicName = musicFile;
  for (const std::string& clip : musicFile) GetEngine().RequireClip(clip);
  for (int i = 0; i < kChannels; ++i) {
    audioSource[i] = &Owner().Add<AudioSource>();
    audioSource[i]->SetVolume(i == 0 ? bgmVolume : seVolume);
  }
  audioSource[0]->loop = true;
}

void MusicControl::PlayMusic(const std::string& SEName, int typeIndex, float volumeTime) {
  if (typeIndex < 0 || typeIndex >= kChannels) return;
  if (typeIndex == 0) {
    if (!PlayerData.System_IsBGMOn) return;
    audioSource[0]->SetVolume(bgmVolume * volumeTime);
  } else {
    if (!PlayerData.System_IsSEOn) return;
    audioSource[typeIndex]->SetVolume(seVolume * volumeTime);
  }
  if (std::find(musicName.begin(), musicName.end(), SEName) == musicName.end())
    throw ConfigError("sound clip \"" + SEName + "\" is not among the scene's clips");
  audioSource[typeIndex]->clip = SEName;
  audioSource[typeIndex]->Play();
}

void MusicControl::PauseMusic(int typeIndex) {
  if (typeIndex >= 0 && typeIndex < kChannels) audioSource[typeIndex]->Stop();
}

bool MusicControl::IsBGMPlayingNow() const { return audioSource[0]->IsPlaying(); }

MusicControl* MusicControl::Find(World& world) {
  SceneObject* o = world.Find("MusicControl");
  return o ? o->Get<MusicControl>() : nullptr;
}

void SkillAnimationSE::OnStart() {
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayMusic("SE_" + animationName, 4, 0.5f);
}

}  // namespace orb
