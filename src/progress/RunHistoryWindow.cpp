#include "progress/RunHistoryWindow.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "data/JsonData.h"
#include "data/SkillVocabulary.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/NumberParse.h"
#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/LabelText.h"
#include "kit/RowList.h"
#include "platform/Backend.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "progress/ChallengeStart.h"
#include "state/ChaosRecords.h"
#include "state/PlayerData.h"
#include "state/SeedCode.h"

namespace orb {

namespace {

// The rules' eight fields; the seed, the run's origin and its game time after them in an entry that kept them
// (an entry of the first build that kept seeds has the seed alone).
constexpr std::size_t kFields = 8;
constexpr std::size_t kFieldsWithSeed = 9;
constexpr std::size_t kFieldsWithOrigin = 11;
// Level numbers above the last level are the boss stage.
constexpr int kLastLevel = 10;

// Neighbouring separators produce an empty part, so an empty field keeps its place and the later
// fields their index.
std::vector<std::string> SplitOn(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut; (cut = text.find(separator, start)) != std::string::npos; start = cut + separator.size())
    parts.push_back(text.substr(start, cut - start));
  parts.push_back(text.substr(start));
  return parts;
}

// An id no longer in the skill table is shown as it is.
std::string SkillName(const std::string& sid) { return JsonData::HasSkill(sid) ? JsonData::GetSkillData(sid).Name : sid; }

}  // namespace

bool RunHistoryWindow::ParseRecord(const std::string& entry, RunRecord& r) {
  const std::vector<std::string> f = SplitOn(entry, "##");
  if (f.size() != kFields && f.size() != kFieldsWithSeed && f.size() != kFieldsWithOrigin) return false;
  if (!ParseInt(f[2], 0, 15, r.difficulty) || !ParseInt(f[3], 0, 99, r.level) || !ParseInt(f[5], 0, 1000000, r.kills))
    return false;
  if (f[4] != "胜利" && f[4] != "失败") return false;
  r.seed.reset();
  // The first build that kept seeds wrote the field only with a seed in it; later ones leave it empty without one.
  if (f.size() == kFieldsWithSeed && f[8].empty()) return false;
  if (f.size() > kFields && !f[8].empty()) {
    uint64_t seed = 0;
    const auto [stop, error] = std::from_chars(f[8].data(), f[8].data() + f[8].size(), seed);
    if (error != std::errc() || stop != f[8].data() + f[8].size()) return false;
    r.seed = seed;
  }
  r.origin = {};
  r.seconds = 0;
  if (f.size() == kFieldsWithOrigin) {
    const std::optional<RunOrigin> origin = RunOrigin::FromMark(f[9]);
    if (!origin || !ParseInt(f[10], 0, ChaosRecords::kLongestSeconds, r.seconds)) return false;
    r.origin = *origin;
  }
  r.entry = entry;
  r.date = f[1];
  r.victory = f[4] == "胜利";
  r.books.clear();
  for (const std::string& b : SplitOn(f[6], "@"))
    if (!b.empty() && b != "Null") r.books.push_back(b);
  r.skills.clear();
  for (const std::string& s : SplitOn(f[7], "@"))
    if (!s.empty()) r.skills.push_back(s);
  return true;
}

std::vector<RunRecord> RunHistoryWindow::Records() {
  std::vector<RunRecord> records;
  const std::vector<std::string>& log = PlayerData.PlayerSystem_FinishGameData;
  // Walking backwards puts the entry logged last at the top.
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    RunRecord r;
    if (ParseRecord(*it, r)) records.push_back(std::move(r));
  }
  return records;
}

std::string RunHistoryWindow::TotalsText(const std::vector<RunRecord>& records) {
  int wins = 0;
  // Minus one stands for no win yet, since 0 is a difficulty that can be won; it is shown as a
  // dash.
  int best = -1;
  for (const RunRecord& r : records)
    if (r.victory) {
      ++wins;
      best = std::max(best, r.difficulty);
    }
  return "共 " + std::to_string(records.size()) + " 局　胜利 " + std::to_string(wins) + " 局　最高胜利混沌 " +
         (best < 0 ? std::string("—") : std::to_string(best));
}

std::string RunHistoryWindow::HeadLine(const RunRecord& r) {
  // To the minute: the row keeps its room for the run's marks.
  const std::string when = r.date.size() > 16 ? r.date.substr(0, 16) : r.date;
  return when + "　混沌 " + std::to_string(r.difficulty) + "　" +
         (r.victory ? "<color=#ffd45a>胜利</color>" : "<color=#f07a6a>失败</color>") + OriginMarks(r.origin);
}

std::string RunHistoryWindow::OriginMarks(const RunOrigin& origin) {
  std::string marks;
  if (origin.kind == RunOrigin::Kind::kDaily) marks += "　<color=#8fd0ff>每日</color>";
  if (origin.kind == RunOrigin::Kind::kChallenge) marks += "　<color=#9fe0b0>挑战</color>";
  if (origin.practice) marks += "　<color=#b9c0e8>练习</color>";
  return marks;
}

std::string RunHistoryWindow::RecordsText() {
  std::string text;
  for (int chaos = 0; chaos < static_cast<int>(kChaosLevels); ++chaos) {
    if (PlayerData.PlayerSystem_ChaosBestLevel[static_cast<std::size_t>(chaos)] == 0) continue;
    text += (text.empty() ? "" : "\n") + std::string("<color=#ffd45a>混沌 ") + std::to_string(chaos) + "</color>　" +
            ChaosRecords::Line(PlayerData, chaos);
  }
  return text.empty() ? "<color=#8a8fb8>还没有计入记录的对局（练习局不计入）</color>" : text;
}

void RunHistoryWindow::SwitchRecords() {
  showingRecords_ = !showingRecords_;
  ShowRecordsOrRuns();
}

void RunHistoryWindow::ShowRecordsOrRuns() {
  SetLabelText(recordsText, RecordsText());
  if (SceneObject* records = recordsText.Get()) records->SetActive(showingRecords_);
  if (SceneObject* list = scrollRect.Get()) list->SetActive(!showingRecords_);
  if (SceneObject* empty = emptyText.Get()) empty->SetActive(!showingRecords_ && Records().empty());
  if (SceneObject* button = recordsButton.Get())
    if (SceneObject* caption = button->FindChild("Caption")) caption->Get<Label>()->text = showingRecords_ ? "最近对局" : "各混沌记录";
}

namespace {
// The skills bought in the shop: pages and curses are listed and counted apart.
std::vector<std::string> ShopSkills(const RunRecord& r) {
  std::vector<std::string> shop;
  for (const std::string& s : r.skills)
    if (JsonData::HasSkill(s) && JsonData::GetSkillData(s).SystemType == vocab::kSystemSkill) shop.push_back(s);
  return shop;
}
}  // namespace

std::string RunHistoryWindow::StatsLine(const RunRecord& r) {
  const std::string level = r.level > kLastLevel ? "BOSS" : "等级 " + std::to_string(r.level);
  const std::string time = r.seconds > 0 ? "　用时 " + ChaosRecords::TimeText(r.seconds) : "";
  return "到达 " + level + "　击杀 " + std::to_string(r.kills) + "　技能 " + std::to_string(ShopSkills(r).size()) +
         " 个" + time;
}

std::string RunHistoryWindow::SkillsLine(const RunRecord& r) {
  std::string books;
  for (const std::string& b : r.books) books += "【" + SkillName(b) + "】";
  // The row has room for two skill names; the rest are counted.
  constexpr size_t kNamesShown = 2;
  const std::vector<std::string> bought = ShopSkills(r);
  std::string shop;
  for (size_t i = 0; i < bought.size() && i < kNamesShown; ++i) shop += (shop.empty() ? "" : "、") + SkillName(bought[i]);
  if (bought.size() > kNamesShown) shop += " 等" + std::to_string(bought.size()) + "个";
  return "<color=#c9b8ff>魔导书</color> " + (books.empty() ? std::string("无") : books) + "　<color=#9fe0b0>技能</color> " +
         (shop.empty() ? std::string("无") : shop);
}

void RunHistoryWindow::OpenWindow() {
  Owner().SetActive(true);
  MarkOpen();
  showingRecords_ = false;
  RefreshInf();
  if (ScrollView* view = scrollRect ? scrollRect->Get<ScrollView>() : nullptr) view->SetNormalizedPosition(1);
}

void RunHistoryWindow::CloseWindow() { Owner().SetActive(false); }

void RunHistoryWindow::RefreshInf() {
  const std::vector<RunRecord> records = Records();
  SetLabelText(totalsText, TotalsText(records));
  if (SceneObject* empty = emptyText.Get()) empty->SetActive(records.empty());
  const std::vector<SceneObject*> rows =
      RebuildRows(GetWorld(), kRowTag, kRowTemplate, ContentBox, scrollRect, records.size(), kRowStep);
  for (std::size_t i = 0; i < rows.size(); ++i) FillRow(*rows[i], records[i]);
  ShowRecordsOrRuns();
}

void RunHistoryWindow::FillRow(SceneObject& row, const RunRecord& record) {
  const std::string lines[] = {HeadLine(record), StatsLine(record), SkillsLine(record), SeedLine(record)};
  const char* names[] = {"HeadLine", "StatsLine", "SkillsLine", "SeedLine"};
  for (int k = 0; k < 4; ++k)
    if (SceneObject* label = row.FindChild(names[k])) label->Get<Label>()->text = lines[k];
  if (SceneObject* line = row.FindChild("SeedLine"); line && line->Get<Button>()) {
    line->Get<Button>()->onClick = [this, code = ChallengeStart::CodeOfRecord(record), line = line->Ref()] {
      if (code.empty()) return;
      GetEngine().GetBackend().CopyText(ChallengeCode::Grouped(code));
      SetLabelText(line, "挑战码 <color=#9fe0b0>" + ChallengeCode::Grouped(code) + " 已复制</color>");
    };
  }
  if (SceneObject* again = row.FindChild("PlaySeedButton")) {
    again->SetActive(record.seed.has_value());
    if (record.seed)
      again->Get<Button>()->onClick = [this, start = RunStart{*record.seed, record.difficulty}] {
        if (playSeed) playSeed(start);
      };
  }
}

std::string RunHistoryWindow::SeedLine(const RunRecord& r) {
  if (!r.seed) return "<color=#8a8fb8>这一局记录时还没有保存种子</color>";
  // The challenge code carries the seed with the chaos level, curse and pages: a friend can play the same run.
  if (const std::string code = ChallengeStart::CodeOfRecord(r); !code.empty())
    return "挑战码 <color=#ffd45a>" + ChallengeCode::Grouped(code) + "</color>";
  return "种子 <color=#ffd45a>" + SeedCode::Text(*r.seed) + "</color>";
}

}  // namespace orb
