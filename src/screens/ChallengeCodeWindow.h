// The title's "输入挑战码" window: a code typed or pasted, read as it is typed, and the run it starts.
#pragma once

#include <functional>
#include <string>

#include "kit/GameWindow.h"
#include "platform/ObjectRef.h"
#include "progress/ChallengeCode.h"
#include "state/RunStart.h"

namespace orb {

class PlayerDataRecord;

class ChallengeCodeWindow : public GameWindow {
 public:
  static constexpr const char* kName = "ChallengeCodeWindow";
  std::string_view WindowName() const override { return kName; }

  ObjectRef codeField;    // the InputField
  ObjectRef readingText;  // what the code holds, or what is wrong with it
  ObjectRef readingFlash; // its animator: the reading flashes when a start is refused
  // Starts the run a valid code gives (the title's start of a run, which asks first about a saved run).
  std::function<void(const RunStart&)> startRun;

  // What a valid code starts, as the window shows it: chaos level, curse, pages (those lent for the run marked),
  // and whether it plays as practice.
  static std::string RunText(const ChallengeRun& run, const PlayerDataRecord& pd);

  void OpenWindow();
  void CloseWindow() override;
  // Reads the field anew whenever its text changed.
  void Update(float dt) override;
  // The start button and the field's return: a valid code starts its run, any other is refused with its reason.
  void StartChallenge();
  // The paste button: the clipboard's text replaces the field's.
  void PasteCode();

 private:
  void Read();
  std::string readText_;
};

}  // namespace orb
