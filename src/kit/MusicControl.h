// The battle's and the title's sound: channel 0 music, 1 to 6 the rules' effects, above them the events' own
// (kit/EventSound.h); the sound settings gate every start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/EventSound.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace orb {

class MusicControl : public Component {
 public:
  static constexpr int kChannels = sounds::LastChannel() + 1;
  explicit MusicControl(std::vector<std::string> clips) : musicFile(std::move(clips)) {}

  std::vector<std::string> musicFile;  // every clip the scene can play
  std::vector<std::string> musicName;  // their names, filled at start
  float seVolume = 0.5f;
  float bgmVolume = 0.9f;

  void OnAttach() override;
  // Plays the clip on the channel at the channel's base volume times the factor, unless its setting is off.
  void PlayMusic(const std::string& SEName, int typeIndex, float volumeTime);
  void PauseMusic(int typeIndex);
  void ButtonSE() { PlayMusic("SE_Button", 5, 1); }
  void PlayEvent(const EventSound& sound) { PlayMusic(sound.clip, sound.channel, 1); }
  bool IsBGMPlayingNow() const;
  AudioSource& Channel(int index) const { return *audioSource[index]; }

  // Finds the scene's MusicControl (the object named "MusicControl"); null when the scene has none.
  static MusicControl* Find(class World& world);

 private:
  std::array<AudioSource*, kChannels> audioSource{};
};

// Gives a skill animation its sound: "SE_" + animationName on channel 4 when the object first starts.
class SkillAnimationSE : public Component {
 public:
  explicit SkillAnimationSE(std::string name) : animationName(std::move(name)) {}
  std::string animationName;
  void OnStart() override;
};

}  // namespace orb
