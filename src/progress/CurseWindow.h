// The curse choice at the start of a fresh run at the highest chaos level: three offers or a random curse.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class CurseWindow : public GameWindow {
 public:
  static constexpr const char* kName = "CurseWindow";
  std::string_view WindowName() const override { return kName; }
  // Modal, and the battle stands still until a curse is chosen.
  WindowRule Rule() const override { return {.holdsBoard = true, .pauses = true}; }
  static constexpr int kOffers = 3;

  std::array<ObjectRef, kOffers> CurseText;
  std::array<ObjectRef, kOffers> CurseFinishText;
  std::array<std::string, kOffers> TheCurse;
  std::vector<std::string> AllCurseID;

  // Pauses the battle and draws the offers.
  void OpenWindow();
  void SelectTheCurse(int nid);
  void SelectRandomCurse();
  // A curse decided before the run (a challenge code's): it takes effect as a chosen one does, without the window.
  void TakeCurse(const std::string& sid);
  bool IsOpen() const;
  // The run cannot begin without a curse: Esc passes the window over.
  bool ClosesOnBack() const override { return false; }

  // The offer's texts: "【name】\nintroduction" and the completion mark.
  static std::string OfferText(const std::string& sid);
  static std::string FinishMark(const std::string& sid);

 private:
  void RandomChooseItem();
  void SetCurseText(const std::string& sid, int index);
  void ApplyCurse(const std::string& sid);
};

}  // namespace orb
