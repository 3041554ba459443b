#include "state/RunJournal.h"

#include <cstdint>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/NumberParse.h"
#include "platform/SessionRecorder.h"
#include "platform/Store.h"
#include "state/StoredKeys.h"

namespace orb {

namespace {

constexpr int kMostLevel = 99;
constexpr int kMostKills = 1000000;
constexpr long long kMostGold = 2147483520;
constexpr const char* kLeftOut = "FinishGameData";

using Json = nlohmann::json;

}  // namespace

void RunJournal::Begin(uint64_t frame, const Start& start) {
  script_.clear();
  overflowed_ = false;
  pressed_ = false;
  recording_ = true;
  startFrame_ = frame;
  framesWritten_ = 0;
  Append("# 元素球阵 回放\nreplay-profile " + start.profileJson + "\nreplay-record " + start.recordJson +
         "\nreplay-start " + std::to_string(start.seed) + " " + std::to_string(start.chaos) + "\n");
}

void RunJournal::Resume(uint64_t frame, const std::string& saved) {
  script_.clear();
  overflowed_ = false;
  pressed_ = false;
  recording_ = !saved.empty();
  startFrame_ = frame;
  framesWritten_ = 0;
  if (recording_) Append(saved + "replay-resume\n");
}

void RunJournal::Append(const std::string& text) {
  if (overflowed_) return;
  if (script_.size() + text.size() > kMaxBytes) {
    overflowed_ = true;
    script_.clear();
    return;
  }
  script_ += text;
}

std::string RunJournal::FramesUpTo(uint64_t frame) const {
  const uint64_t relative = frame > startFrame_ ? frame - startFrame_ : 0;
  return relative > framesWritten_ ? "frames " + std::to_string(relative - framesWritten_) + "\n" : "";
}

void RunJournal::Record(const InputEvent& event, uint64_t frame) {
  if (!recording_ || overflowed_) return;
  if (event.kind == InputEvent::Kind::Move && !pressed_) return;
  if (event.kind == InputEvent::Kind::Press) pressed_ = true;
  if (event.kind == InputEvent::Kind::Release) pressed_ = false;
  const std::string line = SessionRecorder::ScriptLine(event);
  if (line.empty()) return;
  // The frame before the one it reaches is played first; the event then goes into the next.
  Append(FramesUpTo(frame - 1) + line);
  const uint64_t relative = frame > startFrame_ ? frame - startFrame_ : 0;
  if (relative > 0 && relative - 1 > framesWritten_) framesWritten_ = relative - 1;
}

std::string RunJournal::ScriptUpTo(uint64_t frame) const {
  if (!recording_ || overflowed_) return "";
  return script_ + FramesUpTo(frame);
}

std::string RunJournal::Finish(uint64_t frame, const Result& result) {
  const std::string whole = ScriptUpTo(frame);
  recording_ = false;
  if (whole.empty()) return "";
  const std::string replay = whole + CheckLine(result) + "quit\n";
  return replay.size() > kMaxBytes ? "" : replay;
}

std::string RunJournal::CheckLine(const Result& result) {
  return "replay-check " + std::string(result.victory ? "victory" : "defeat") + " " + std::to_string(result.level) +
         " " + std::to_string(result.kills) + " " + std::to_string(result.gold) + "\n";
}

bool RunJournal::ParseCheck(const std::string& arguments, Result& result) {
  std::istringstream in(arguments);
  std::string outcome, level, kills, gold, extra;
  if (!(in >> outcome >> level >> kills >> gold) || (in >> extra)) return false;
  if (outcome != "victory" && outcome != "defeat") return false;
  int64_t l = 0, k = 0, g = 0;
  if (!ParseInteger(level, 0, kMostLevel, l) || !ParseInteger(kills, 0, kMostKills, k) ||
      !ParseInteger(gold, -kMostGold, kMostGold, g))
    return false;
  result = {outcome == "victory", static_cast<int>(l), static_cast<int>(k), g};
  return true;
}

std::string RunJournal::ProfileJson(const Store& store) {
  Json profile = Json::object();
  for (const StoredKey& key : StoredKeys()) {
    if (key.owner != StoredKey::Owner::kProfile || key.name == kLeftOut || !store.Has(key.name)) continue;
    if (key.type == StoredKey::kInt) profile[key.name] = store.GetInt(key.name);
    else if (key.type == StoredKey::kFloat) profile[key.name] = store.GetFloat(key.name);
    else profile[key.name] = store.GetString(key.name);
  }
  return profile.dump();
}

std::string RunJournal::LoadProfile(const std::string& json, Store& store) {
  if (json.size() > kMaxBytes) return "存档部分过长";
  const Json profile = Json::parse(json, nullptr, false);
  if (!profile.is_object()) return "存档部分不是 JSON 对象";
  std::map<std::string, StoreValue> values;
  for (const auto& [name, value] : profile.items()) {
    const StoredKey* key = FindStoredKey(name);
    if (!key || key->owner != StoredKey::Owner::kProfile || name == kLeftOut) return "存档部分有未知的键 " + name;
    const bool whole = value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
    StoreValue read;
    if (key->type == StoredKey::kInt && whole) read = static_cast<int>(value.get<int64_t>());
    else if (key->type == StoredKey::kFloat && value.is_number()) read = value.get<float>();
    else if (key->type == StoredKey::kText && value.is_string()) read = value.get<std::string>();
    else return "存档部分的 " + name + " 类型不对";
    if (const std::string problem = StoredValueProblem(*key, read); !problem.empty())
      return "存档部分的 " + name + " " + problem;
    values[name] = read;
  }
  for (const auto& [name, value] : values) {
    if (const int* n = std::get_if<int>(&value)) store.SetInt(name, *n);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(name, *f);
    if (const std::string* text = std::get_if<std::string>(&value)) store.SetString(name, *text);
  }
  return "";
}

}  // namespace orb
