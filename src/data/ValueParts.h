// Cutting a table's value text into its parts: "1_2_3" cut at '_' gives "1", "2" and "3".
#pragma once

#include <string_view>
#include <vector>

namespace orb {

// Every cut gives one more part, so an empty text is one empty part and a trailing cut ends in an empty one.
inline std::vector<std::string_view> Split(std::string_view text, char cut) {
  std::vector<std::string_view> parts;
  for (size_t at; (at = text.find(cut)) != std::string_view::npos; text.remove_prefix(at + 1))
    parts.push_back(text.substr(0, at));
  parts.push_back(text);
  return parts;
}

}  // namespace orb
