#include "platform/web/WebStore.h"

#include <cstdlib>
#include <limits>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace orb {

namespace {

// -1: the browser refuses its storage; 0: nothing saved; otherwise a malloc'd copy of the saved text in *out.
EM_JS(int, orb_store_read, (const char* key, char** out), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(key));
    if (text === null) return 0;
    // lengthBytesUTF8 leaves out the closing zero, but stringToUTF8 counts it in the size it is
    // given, hence the + 1.
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    HEAP32[out >> 2] = copy;
    return 1;
  } catch (e) {
    return -1;
  }
});

EM_JS(int, orb_store_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 while another tab holds the profile (web/profile-lock.js); 0 once this tab holds it, when the page has no lock
// to ask, or before the browser has answered (the game's start comes long after it).
EM_JS(int, orb_profile_held_elsewhere, (), {
  const lock = window.orbsiegeProfileLock;
  return lock && lock.heldElsewhere && !lock.granted ? 1 : 0;
});

EM_JS(void, orb_page_notice, (const char* text), {
  if (Module.orbNotice) Module.orbNotice(UTF8ToString(text));
});

constexpr const char* kRefusedNotice = "浏览器不允许保存进度（可能是无痕模式或存储空间已满），本次游戏的进度只保留到关闭页面为止。";

// Each value is saved with its type: {"i": 3}, {"f": 0.5} or {"s": "text"}.
nlohmann::json Encode(const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) return {{"i", *i}};
  if (const float* f = std::get_if<float>(&value)) return {{"f", *f}};
  return {{"s", std::get<std::string>(value)}};
}

// Exactly one member is required, so begin() is valid below. On false, value is left as it was.
bool Decode(const nlohmann::json& saved, StoreValue& value) {
  if (!saved.is_object() || saved.size() != 1) return false;
  const auto entry = saved.begin();
  const std::string& type = entry.key();
  const nlohmann::json& v = entry.value();
  // The range is checked before narrowing: {"i": 3000000000} is a whole number but does not fit an
  // int, so it is refused rather than wrapped.
  if (type == "i" && v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
      v.get<long long>() <= std::numeric_limits<int>::max()) {
    value = static_cast<int>(v.get<long long>());
  } else if (type == "f" && v.is_number()) {
    value = v.get<float>();
  } else if (type == "s" && v.is_string()) {
    value = v.get<std::string>();
  } else {
    return false;
  }
  return true;
}

}  // namespace

WebStore::WebStore(std::string key) : key_(std::move(key)), heldElsewhere_(orb_profile_held_elsewhere() == 1) {
  if (heldElsewhere_) Log::Warning("另一个标签页正在使用存档，本页不保存进度");
  Load();
}

StoreNotice WebStore::Notice() const {
  StoreNotice notice;
  notice.path = "浏览器中的存档";
  if (heldElsewhere_) notice.kind = StoreNotice::Kind::kHeldElsewhere;
  return notice;
}

bool WebStore::TakeOver() {
  if (!heldElsewhere_) return true;
  if (orb_profile_held_elsewhere() == 1) return false;
  heldElsewhere_ = false;
  DeleteAll();
  dirty_ = false;
  Load();
  return true;
}

void WebStore::Load() {
  char* text = nullptr;
  const int found = orb_store_read(key_.c_str(), &text);
  if (found < 0) {
    ReportRefusal();
    return;
  }
  if (found == 0) return;
  // The false turns off exceptions: broken text gives a discarded value, which fails is_object()
  // just as valid JSON such as [1] does.
  const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
  if (!saved.is_object()) {
    // Kept aside rather than overwritten, as the desktop moves an unreadable file aside.
    orb_store_write((key_ + ".unreadable").c_str(), text);
    Log::Error("浏览器中保存的进度无法读取，已另存为 " + key_ + ".unreadable 并重新开始");
  }
  // The text is needed until the copy above is written; saved holds its own strings.
  std::free(text);
  if (!saved.is_object()) return;
  for (const auto& [key, entry] : saved.items()) {
    StoreValue value;
    if (Decode(entry, value)) Restore(key, std::move(value));
    else Log::Warning("浏览器中保存的值无法读取，已跳过: " + key);
  }
}

bool WebStore::Flush() {
  if (!dirty_) return true;
  if (heldElsewhere_) return false;
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : Values()) out[key] = Encode(value);
  if (orb_store_write(key_.c_str(), out.dump().c_str())) {
    dirty_ = false;
    return true;
  }
  ReportRefusal();
  return false;
}

void WebStore::ReportRefusal() {
  if (reported_) return;
  reported_ = true;
  Log::Error("浏览器拒绝保存进度，游戏在内存中继续");
  orb_page_notice(kRefusedNotice);
}

}  // namespace orb
