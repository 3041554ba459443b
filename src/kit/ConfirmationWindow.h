// The shared yes/no confirmation window: one question at a time, modal, the game standing still while it is open.
#pragma once

#include <functional>
#include <string>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class World;

class ConfirmationWindow : public GameWindow {
 public:
  std::string_view WindowName() const override { return "ConfirmationWindow"; }
  // Modal, and the game stands still; closing over another pausing window leaves that pause in place.
  WindowRule Rule() const override { return {.holdsBoard = true, .pauses = true}; }
  ObjectRef body;          // what shows while a question is open
  ObjectRef contentText;   // the question's label (rich text)
  std::string windowType;  // which question is open; "" before the first

  // The text of a question type ("SkipGetSkill", "DeleteData", "LastGameLoad", "ResetThisGame", "Restart",
  // "BackToTitle"); empty for any other type.
  static const std::string& QuestionText(const std::string& type);

  // Shows the question of this type (an unknown type keeps the previous text) and pauses the game. The yes
  // answer closes the window and then calls onYes; the no answer closes it and then calls onNo, which may open
  // the next question (declining to resume asks whether to start afresh).
  void OpenWindow(const std::string& type, std::function<void()> onYes, std::function<void()> onNo = {});
  void YesButton();
  // The no answer (Esc gives it too).
  void CloseWindow() override;
  bool IsOpen() const;

  // The scene's confirmation window (the object named "ConfirmationWindow"); null when the scene has none.
  static ConfirmationWindow* Find(World& world);

 private:
  void Hide();
  // Closes with one of the two answers and forgets the other.
  void Answer(std::function<void()>& chosen, std::function<void()>& other);
  std::function<void()> onYes_;
  std::function<void()> onNo_;
};

}  // namespace orb
