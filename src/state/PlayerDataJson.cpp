#include "state/PlayerDataJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/DecimalText.h"
#include "platform/SceneObject.h"

namespace orb {

// A float widened as it is would print its binary tail (0.1f as 0.10000000149011612); going through its shortest
// text gives the double that prints as the float reads.
double ShortestDouble(float value) {
  const std::string text = decimal::Shortest(value);
  double widened = 0;
  decimal::Parse(text.data(), text.data() + text.size(), widened);
  return widened;
}

namespace {

using Json = nlohmann::ordered_json;

Json FieldJson(float value) { return ShortestDouble(value); }

template <std::size_t N>
Json FieldJson(const std::array<float, N>& values) {
  Json array = Json::array();
  for (float value : values) array.push_back(FieldJson(value));
  return array;
}

Json FieldJson(const ObjectRef& ref) {
  if (const SceneObject* object = ref.Get()) return {{"tag", object->Tag()}, {"name", object->Name()}};
  return nullptr;
}

template <class T>
Json FieldJson(const T& value) {
  return value;
}

}  // namespace

namespace {

constexpr double kMostNumber = 1e9;
constexpr std::size_t kMostText = 4096;
constexpr std::size_t kMostEntries = 4096;

struct Unfit {
  std::string why;
};

void Check(double value) {
  if (!std::isfinite(value) || std::fabs(value) > kMostNumber) throw Unfit{"数值超出范围"};
}
void Check(const std::string& text) {
  if (text.size() > kMostText) throw Unfit{"文本过长"};
}
template <class T>
void Check(const std::vector<T>& list) {
  if (list.size() > kMostEntries) throw Unfit{"列表过长"};
  for (const auto& entry : list) Check(entry);
}
template <class T, std::size_t N>
void Check(const std::array<T, N>& list) {
  for (const auto& entry : list) Check(entry);
}
void Check(bool) {}
void Check(int32_t value) { Check(static_cast<double>(value)); }
void Check(float value) { Check(static_cast<double>(value)); }

template <class T>
void Take(const Json& from, const char* name, T& field) {
  const auto it = from.find(name);
  if (it == from.end()) return;
  T value = it->get<T>();
  Check(value);
  field = std::move(value);
}
void Take(const Json&, const char*, ObjectRef&) {}

// Neither the run log nor the saved run's buffers decide anything at a run's start.
bool Restored(const std::string& name) { return name != "PlayerSystem_FinishGameData" && !name.starts_with("GameSave_"); }

}  // namespace

std::string RestorePlayerDataJson(PlayerDataRecord& record, const std::string& json) {
  const Json from = Json::parse(json, nullptr, false);
  if (!from.is_object()) return "不是 JSON 对象";
  PlayerDataRecord staged = record;
  try {
#define ORB_RESTORE_PLAYER_DATA_FIELD(access, type, name, ...) \
  if (Restored(#name)) Take(from, #name, staged.name);
    ORB_PLAYER_DATA_FIELDS(ORB_RESTORE_PLAYER_DATA_FIELD)
#undef ORB_RESTORE_PLAYER_DATA_FIELD
  } catch (const Unfit& unfit) {
    return unfit.why;
  } catch (const Json::exception&) {
    return "有字段的类型不对";
  }
  record = std::move(staged);
  return "";
}

std::string PlayerDataJson(const PlayerDataRecord& record) {
  Json dump = Json::object();
#define ORB_DUMP_PLAYER_DATA_FIELD(access, type, name, ...) dump[#name] = FieldJson(record.name);
  ORB_PLAYER_DATA_FIELDS(ORB_DUMP_PLAYER_DATA_FIELD)
#undef ORB_DUMP_PLAYER_DATA_FIELD
  return dump.dump();
}

}  // namespace orb
