/*
 * Turns a JSON array of objects into records that each own their object and remember their source
 * and index. ParseJsonRecords tries ReadPlainJson first; when that returns false, the text is read
 * again through LocatingReader, which builds the document while tracking where it stands. The
 * typed readers look members up through Impl::Find and report a wrong type through Fail, which
 * names the record and the member.
 */
#include "platform/Json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/PlainJson.h"

namespace orb {

namespace {

using Json = nlohmann::ordered_json;  // ordered so that Members() follows the document

// The members that name a record in messages, in the order they are looked for.
constexpr const char* kIdentifierMembers[] = {"SID", "AID", "ID"};

// The library keeps unsigned and signed integers apart, so the unsigned case is tested first:
// 18446744073709551615 read as int64_t would come out as -1 and pass the range check.
std::optional<int> ToInt32(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  const auto number = value.get<int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

// Keeps the JSON library's types out of the header. Find returns a pointer into the object, so it
// holds only while the record does.
struct JsonRecord::Impl {
  Json object;
  // The member, or null when the record has none of that name.
  const Json* Find(const std::string& member) const {
    const auto it = object.find(member);
    return it == object.end() ? nullptr : &*it;
  }
};

JsonRecord::JsonRecord() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
JsonRecord::~JsonRecord() = default;
// A moved-from record has a null impl_, and the readers dereference it unchecked, so it may only
// be assigned to or destroyed.
JsonRecord::JsonRecord(JsonRecord&&) noexcept = default;
JsonRecord& JsonRecord::operator=(JsonRecord&&) noexcept = default;

bool JsonRecord::Has(const std::string& member) const { return impl_->Find(member) != nullptr; }

std::string JsonRecord::String(const std::string& member) const {
  const Json* value = impl_->Find(member);
  if (!value) return {};
  if (!value->is_string()) Fail(member, "is not a string");
  return value->get<std::string>();
}

int JsonRecord::Int(const std::string& member) const {
  const Json* value = impl_->Find(member);
  if (!value) return 0;
  // Goes by how the number was written: 3 passes, while 3.0 is stored as a float and is refused.
  if (!value->is_number_integer()) Fail(member, "is not an integer");
  const std::optional<int> number = ToInt32(*value);
  if (!number) Fail(member, "is out of the 32-bit integer range");
  return *number;
}

std::vector<std::string> JsonRecord::Strings(const std::string& member) const {
  const Json* value = impl_->Find(member);
  if (!value) return {};
  if (!value->is_array()) Fail(member, "is not an array of strings");
  std::vector<std::string> out;
  out.reserve(value->size());
  for (const Json& item : *value) {
    if (!item.is_string()) Fail(member, "is not an array of strings");
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::vector<std::string> JsonRecord::Members() const {
  std::vector<std::string> names;
  names.reserve(impl_->object.size());
  for (const auto& item : impl_->object.items()) names.push_back(item.key());
  return names;
}

void JsonRecord::Fail(const std::string& member, const std::string& what) const {
  std::string where = fmt::format("{}: record {}", source_, index_);
  // The first of these members that holds a string names the record; one of another type is passed
  // over, so building the message cannot itself fail on it.
  for (const char* name : kIdentifierMembers) {
    const Json* id = impl_->Find(name);
    if (id && id->is_string()) {
      where += fmt::format(" ({})", id->get<std::string>());
      break;
    }
  }
  throw JsonError(fmt::format("{}: member \"{}\" {}", where, member, what));
}

namespace {

// Builds the document as the library's own reader does, and keeps track of the record and the member being read,
// so that a number too large to hold ("1e400", an integer of a thousand digits) is reported where it stands.
class LocatingReader {
 public:
  LocatingReader(Json& document, const std::string& source) : dom_(document, true), source_(source) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) { return dom_.number_float(value, text); }
  bool string(std::string& value) {
    // Depth 2 is directly inside a record, so strings in a nested array or object never name it.
    // The first identifier met in the document is kept.
    if (depth_ == 2 && IsIdentifier(member_) && identifier_.empty()) identifier_ = value;
    return dom_.string(value);
  }
  bool binary(Json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) {
    // The outer array is depth 1 and a record depth 2. In [{"SID":"S1"},{"Quality":1e400}] the
    // second object raises record_ from 0 to 1 and clears the name, so the fault is reported as
    // record 1, member "Quality", without S1.
    if (++depth_ == 2) {
      ++record_;
      member_.clear();
      identifier_.clear();
    }
    return dom_.start_object(size);
  }
  bool key(std::string& name) {
    if (depth_ == 2) member_ = name;
    return dom_.key(name);
  }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) {
    ++depth_;
    return dom_.start_array(size);
  }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    // Outside a record, or before its first key, there is no member to name, so only the source
    // and the library's message are given. Both paths throw, which is why the result of sax_parse
    // needs no check.
    if (depth_ < 2 || member_.empty()) throw JsonError(fmt::format("{}: {}", source_, error.what()));
    const std::string id = identifier_.empty() ? "" : fmt::format(" ({})", identifier_);
    throw JsonError(fmt::format("{}: record {}{}: member \"{}\": {}", source_, record_, id, member_, error.what()));
  }

 private:
  static bool IsIdentifier(const std::string& member) {
    for (const char* name : kIdentifierMembers)
      if (member == name) return true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const std::string& source_;
  int depth_ = 0;
  int record_ = -1;
  std::string member_;
  std::string identifier_;
};

}  // namespace

std::vector<JsonRecord> ParseJsonRecords(const std::string& text, const std::string& source) {
  Json document;
  if (!ReadPlainJson(text, document)) {
    // Starts the second reading from an empty document, whatever the first attempt put there.
    document = Json();
    LocatingReader reader(document, source);
    Json::sax_parse(text, &reader);
  }
  if (!document.is_array()) throw JsonError(source + ": not a JSON array");
  std::vector<JsonRecord> records;
  records.reserve(document.size());
  for (size_t i = 0; i < document.size(); ++i) {
    Json& item = document[i];
    if (!item.is_object()) throw JsonError(fmt::format("{}: record {} is not an object", source, i));
    JsonRecord& record = records.emplace_back();
    // Moves the object out instead of copying it; the emptied document is dropped on return.
    record.impl_->object = std::move(item);
    record.source_ = source;
    record.index_ = static_cast<int>(i);
  }
  return records;
}

}  // namespace orb
