// JSON records for the tables: an array of objects whose members are texts, 32-bit integers or arrays of texts.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orb {

// A fault in a JSON document, with where it is: "skills.json: record 3 (S004): member \"Quality\" is not an integer".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One object of the array. Readers return the empty value for a missing member and throw JsonError for a member
// of the wrong type. Members() lists the names the object has, in document order.
class JsonRecord {
 public:
  JsonRecord();
  ~JsonRecord();
  JsonRecord(JsonRecord&&) noexcept;
  JsonRecord& operator=(JsonRecord&&) noexcept;
  bool Has(const std::string& member) const;
  std::string String(const std::string& member) const;
  int Int(const std::string& member) const;
  std::vector<std::string> Strings(const std::string& member) const;
  std::vector<std::string> Members() const;
  int Index() const { return index_; }

 private:
  friend std::vector<JsonRecord> ParseJsonRecords(const std::string&, const std::string&);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string source_;
  int index_ = 0;
  [[noreturn]] void Fail(const std::string& member, const std::string& what) const;
};

// Parses text that must be a JSON array of objects; source names the document in messages.
std::vector<JsonRecord> ParseJsonRecords(const std::string& text, const std::string& source);

}  // namespace orb
