#include "state/ProfileTransfer.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Store.h"
#include "platform/WholeFile.h"
#include "state/PlayerDataJson.h"
#include "state/RunSave.h"
#include "state/StoredKeys.h"

namespace orb {

namespace {

using Json = nlohmann::ordered_json;

// A document that cannot be taken in, and why.
struct Refused {
  std::string why;
};

Json ValueJson(const StoreValue& value) {
  if (const int* n = std::get_if<int>(&value)) return *n;
  if (const float* f = std::get_if<float>(&value)) return ShortestDouble(*f);
  return std::get<std::string>(value);
}

StoreValue ReadValue(const std::string& name, const Json& json) {
  const StoredKey* key = FindStoredKey(name);
  if (!key) throw Refused{fmt::format("存档项 \"{}\" 不属于本游戏", name)};
  StoreValue value;
  // JSON integers can be wider than int, so the range is tested before the cast: 3000000000 is an
  // integer but fails here and ends in the type refusal below instead of wrapping.
  if (key->type == 0 && json.is_number_integer() && json.get<int64_t>() >= std::numeric_limits<int>::min() &&
      json.get<int64_t>() <= std::numeric_limits<int>::max()) {
    value = static_cast<int>(json.get<int64_t>());
  } else if (key->type == 1 && json.is_number()) {
    // is_number also accepts integers, so a hand-written 300 is fine for a float key, while 300.0
    // for an int key is refused.
    value = json.get<float>();
  } else if (key->type == 2 && json.is_string()) {
    value = json.get<std::string>();
  } else {
    throw Refused{fmt::format("存档项 \"{}\"：{} 的类型不对", name, json.dump())};
  }
  // ProfileReader applies the same check but falls back to a default for one bad key; here one bad
  // value refuses the whole document.
  if (const std::string problem = StoredValueProblem(*key, value); !problem.empty())
    throw Refused{fmt::format("存档项 \"{}\"：{}", name, problem)};
  return value;
}

// The document, the store within it and the store's values: nothing the game writes nests deeper.
constexpr int kMaxDepth = 3;

// Measured before the parser sees the text: a value nested thousands deep would exhaust the stack as it is copied
// or freed, long before it could be refused for its type.
void CheckDepth(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth)
        throw Refused{fmt::format("嵌套超过 {} 层（第 {} 字节），不是本游戏导出的存档文件", kMaxDepth, i)};
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

std::map<std::string, StoreValue> ReadDocument(const std::string& text) {
  if (text.size() > ProfileTransfer::kMaxDocumentBytes)
    throw Refused{fmt::format("文件有 {} 字节，超过存档文件的上限 {} 字节", text.size(), ProfileTransfer::kMaxDocumentBytes)};
  CheckDepth(text);
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw Refused{fmt::format("不是有效的 JSON 文件（第 {} 字节）", error.byte)};
  } catch (const Json::exception& error) {
    // A number too large for any type ("1e5000") ends the parse with an error of its own.
    throw Refused{fmt::format("不是有效的 JSON 文件（{}）", error.what())};
  }
  if (!document.is_object() || document.value("format", Json()) != ProfileTransfer::kFormat)
    throw Refused{"不是本游戏导出的存档文件"};
  const Json version = document.value("formatVersion", Json());
  if (version != ProfileTransfer::kFormatVersion)
    throw Refused{fmt::format("存档文件格式版本 {} 无法读取（本版本读取版本 {}）", version.dump(),
                              ProfileTransfer::kFormatVersion)};
  const Json keys = document.value("store", Json());
  if (!keys.is_object()) throw Refused{"存档文件中缺少 store"};
  std::map<std::string, StoreValue> values;
  for (const auto& [name, json] : keys.items()) values[name] = ReadValue(name, json);
  if (!values.contains("HaveData")) throw Refused{"存档文件中没有存档（缺少 HaveData）"};
  for (const auto& [name, value] : values) {
    const StoredKey& key = *FindStoredKey(name);
    if (const std::string* listText = std::get_if<std::string>(&value)) {
      if (const std::string problem = StoredListProblem(key, *listText); !problem.empty())
        throw Refused{fmt::format("存档项 \"{}\"：{}", name, problem)};
    }
  }
  for (const StoredKey& key : StoredKeys()) {
    if (const std::string problem = CrossKeyProblem(key, values); !problem.empty())
      throw Refused{fmt::format("存档项 \"{}\"：{}", key.name, problem)};
  }
  return values;
}

// A StoreValue holds one type at a time, so one of the three tests matches and the key is written
// with the setter of its own type.
void Fill(Store& store, const std::map<std::string, StoreValue>& values) {
  for (const auto& [key, value] : values) {
    if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
  }
}

// A saved run in the file must be one the game can resume; otherwise the file is damaged.
void CheckSavedRun(const std::map<std::string, StoreValue>& values) {
  const auto flag = values.find("HaveGameSaveData");
  // Run keys are checked only when the flag is 1; with any other value they are taken in without
  // this check.
  if (flag == values.end() || std::get<int>(flag->second) != 1) return;
  // RunSave reads from a Store, so the values go into a memory store first and the real one stays
  // untouched while they are judged.
  const std::unique_ptr<Store> scratch = MakeMemoryStore();
  Fill(*scratch, values);
  if (const std::string problem = RunSave::Problem(*scratch); !problem.empty())
    throw Refused{"存档文件中未完成的对局无法读取：" + problem};
}

}  // namespace

std::string ProfileTransfer::ExportText(const Store& store, const std::string& gameVersion) {
  Json keys = Json::object();
  for (const auto& [key, value] : store.Snapshot()) keys[key] = ValueJson(value);
  const Json document = {{"format", kFormat}, {"formatVersion", kFormatVersion}, {"gameVersion", gameVersion},
                         {"store", keys}};
  return document.dump(2) + "\n";
}

std::string ProfileTransfer::ImportText(const std::string& text, Store& store) {
  std::map<std::string, StoreValue> values;
  try {
    values = ReadDocument(text);
    CheckSavedRun(values);
  } catch (const Refused& refused) {
    return refused.why;
  }
  // Fill only sets the keys it is given, so without this a key absent from the document would
  // survive from the old profile and mix with the new one.
  store.DeleteAll();
  Fill(store, values);
  return store.Flush() ? "" : "存档无法写入磁盘，原存档未改变";
}

std::string ProfileTransfer::ExportFile(const std::string& path, const Store& store, const std::string& gameVersion) {
  return WriteWholeFile(path, ExportText(store, gameVersion));
}

std::string ProfileTransfer::ImportFile(const std::string& path, Store& store) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "无法打开文件 " + path;
  // One byte past the bound is enough to refuse the file; the rest of a huge one is never read.
  std::string text(kMaxDocumentBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return "无法读取文件 " + path;
  text.resize(static_cast<std::size_t>(in.gcount()));
  const std::string problem = ImportText(text, store);
  return problem.empty() ? "" : path + ": " + problem;
}

}  // namespace orb
