// One table record's problem lines: each is prefixed with the table, the record's position and its identifier.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace orb {

class RecordReport {
 public:
  RecordReport(std::vector<std::string>& out, const char* table, size_t index, const std::string& id)
      : out_(out), where_(fmt::format("{}: record {} ({})", table, index, id)) {}
  void operator()(const std::string& problem) { out_.push_back(where_ + ": " + problem); }

 private:
  std::vector<std::string>& out_;
  std::string where_;
};

}  // namespace orb
