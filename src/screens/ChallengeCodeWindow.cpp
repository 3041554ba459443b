#include "screens/ChallengeCodeWindow.h"

#include "data/JsonData.h"
#include "kit/LabelText.h"
#include "kit/MusicControl.h"
#include "platform/Animator.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"
#include "platform/UiSystem.h"
#include "progress/ChallengeStart.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

constexpr const char* kRefusedColour = "#ff8a7a";
constexpr const char* kNoteColour = "#b9c0e8";
constexpr const char* kPracticeColour = "#ffd45a";

std::string Names(const std::vector<std::string>& sids) {
  std::string names;
  for (const std::string& sid : sids)
    if (JsonData::HasSkill(sid)) names += "【" + JsonData::GetSkillData(sid).Name + "】";
  return names;
}

InputField* FieldOf(const ObjectRef& ref) { return ref ? ref->Get<InputField>() : nullptr; }

}  // namespace

std::string ChallengeCodeWindow::RunText(const ChallengeRun& run, const PlayerDataRecord& pd) {
  std::string text = "混沌 " + std::to_string(run.chaos);
  if (!run.curse.empty()) text += "　诅咒" + Names({run.curse});
  std::vector<std::string> pages;
  for (const std::string& page : run.pages)
    if (page != "Null") pages.push_back(page);
  text += "\n魔导书 " + (pages.empty() ? std::string("无") : Names(pages));
  if (const std::vector<std::string> lent = ChallengeStart::LentPages(run, pd); !lent.empty())
    text += "\n<color=" + std::string(kNoteColour) + ">未拥有的书页仅在本局借用：" + Names(lent) + "</color>";
  if (run.chaos > pd.System_MaxDifficulty)
    text += "\n<color=" + std::string(kPracticeColour) + ">练习局：高于已解锁的混沌 " +
            std::to_string(pd.System_MaxDifficulty) + "，不获得解锁、成就、挑战和金币</color>";
  return text;
}

void ChallengeCodeWindow::OpenWindow() {
  Owner().SetActive(true);
  MarkOpen();
  if (InputField* field = FieldOf(codeField)) {
    field->text.clear();
    GetEngine().Ui().FocusField(*codeField.Get());
  }
  readText_ = "-";
  Read();
}

void ChallengeCodeWindow::CloseWindow() { Owner().SetActive(false); }

void ChallengeCodeWindow::Update(float) {
  if (const InputField* field = FieldOf(codeField); field && field->text != readText_) Read();
}

void ChallengeCodeWindow::Read() {
  InputField* field = FieldOf(codeField);
  // Shown as it is printed: letters in capitals.
  if (field)
    for (char& c : field->text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  readText_ = field ? field->text : "";
  std::string shown;
  if (readText_.empty()) {
    shown = "<color=" + std::string(kNoteColour) + ">挑战码由12个数字和字母组成，可在对局结果或战绩中复制。</color>";
  } else if (const ChallengeCodeReading reading = ChallengeCode::Decode(readText_); reading.run) {
    shown = RunText(*reading.run, PlayerData);
  } else {
    shown = "<color=" + std::string(kRefusedColour) + ">" + reading.problem + "</color>";
  }
  SetLabelText(readingText, shown);
}

void ChallengeCodeWindow::StartChallenge() {
  const InputField* field = FieldOf(codeField);
  const ChallengeCodeReading reading = ChallengeCode::Decode(field ? field->text : "");
  if (!reading.run) {
    if (MusicControl* music = MusicControl::Find(GetWorld())) music->PlayMusic("SE_Wrong", 5, 1);
    if (Animator* flash = readingFlash ? readingFlash->Get<Animator>() : nullptr) flash->Play("TextFlash");
    readText_ = "-";
    Read();
    return;
  }
  CloseWindow();
  if (startRun) startRun(ChallengeStart::FromCode(*reading.run));
}

void ChallengeCodeWindow::PasteCode() {
  InputField* field = FieldOf(codeField);
  if (!field) return;
  field->text.clear();
  GetEngine().Ui().FocusField(*codeField.Get());
  GetEngine().GetBackend().RequestPaste();
}

}  // namespace orb
