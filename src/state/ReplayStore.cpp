#include "state/ReplayStore.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Store.h"
#include "state/RunJournal.h"

namespace orb {

namespace {

using Json = nlohmann::json;

// The kept replays, oldest first; none (with a log line) for a text that is not their list, which is then written
// over.
Json Kept(const Store& store) {
  if (!store.Has(ReplayStore::kKey)) return Json::array();
  const std::string text = store.GetString(ReplayStore::kKey, "");
  if (const std::string problem = ReplayStore::Problem(text); !problem.empty()) {
    Log::Warning("存储的回放无法读取（" + problem + "），已放弃");
    return Json::array();
  }
  return Json::parse(text);
}

}  // namespace

std::string ReplayStore::Problem(const std::string& text) {
  const Json kept = Json::parse(text, nullptr, false);
  if (!kept.is_array()) return "不是回放的列表";
  if (kept.size() > kKept) return "回放多于 " + std::to_string(kKept) + " 局";
  for (const Json& entry : kept) {
    const bool fields = entry.is_object() && entry.size() == 2 && entry.contains("log") && entry["log"].is_string() &&
                        entry.contains("replay") && entry["replay"].is_string();
    if (!fields) return "有一项不是 记录与回放";
    if (entry["replay"].get_ref<const std::string&>().size() > RunJournal::kMaxBytes) return "有一局的回放过长";
  }
  return "";
}

void ReplayStore::Add(Store& store, const std::string& logEntry, const std::string& replay) {
  Json kept = Kept(store);
  kept.push_back({{"log", logEntry}, {"replay", replay}});
  while (kept.size() > kKept) kept.erase(kept.begin());
  store.SetString(kKey, kept.dump());
}

std::optional<std::string> ReplayStore::Find(const Store& store, const std::string& logEntry) {
  const Json kept = Kept(store);
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    if ((*it)["log"] == logEntry) return (*it)["replay"].get<std::string>();
  return std::nullopt;
}

}  // namespace orb
