#include "state/PlayerDataJson.h"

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

std::string PlayerDataJson(const PlayerDataRecord& record) {
  Json dump = Json::object();
#define ORB_DUMP_PLAYER_DATA_FIELD(access, type, name, ...) dump[#name] = FieldJson(record.name);
  ORB_PLAYER_DATA_FIELDS(ORB_DUMP_PLAYER_DATA_FIELD)
#undef ORB_DUMP_PLAYER_DATA_FIELD
  return dump.dump();
}

}  // namespace orb
