// The grimoire's overview on the title screen: the five chapters, their owned pages and the page equipped in each.
#pragma once

#include <array>
#include <string>

#include "platform/ObjectRef.h"
#include "kit/GameWindow.h"

namespace orb {

class SkillBookWindow : public GameWindow {
 public:
  static constexpr const char* kName = "SkillBookWindow";
  std::string_view WindowName() const override { return kName; }
  static constexpr int kChapters = 5;
  // The chapter names, split at the commas.
  static constexpr const char* kChapterNames = "序章,第一章,第二章,第三章,终章";
  static std::string ChapterName(int chapter);
  // A book page's chapter (SkillType[1]), or -1 for a record that is no page of a chapter.
  static int ChapterOf(const std::string& sid);

  std::array<ObjectRef, kChapters> bookPageNumText;
  std::array<ObjectRef, kChapters> bookSkillContentText;
  ObjectRef ChangeSkillBookWindow;
  std::array<int, kChapters> allBookSkillNum{};
  std::array<int, kChapters> OwnedBookSkillNum{};

  void OpenWindow();
  void CloseWindow() override;
  void OpenChangeSkillBookWindow(int bookTypeNum);
  void Initialize();
  void GetOwnedBookSkillNum();
  void RefreshInf();
};

}  // namespace orb
