/*
 * Holds ReadPlainJson against the nlohmann parser. The quick reader returns false for any text it
 * leaves to the library, be it valid or faulty; when it returns true, its tree must match the
 * library's in kinds, member order and values. A table of texts fixes which ones it takes, and the
 * game's own tables are then put through the same comparison.
 */
#include "platform/PlainJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BuildInfo.h"
#include "platform/AssetReader.h"

namespace orb {
namespace {

using Json = nlohmann::ordered_json;

// The same tree: the same kinds (an unsigned 5 is not a signed 5), members in the same order, the same values.
bool SameTree(const Json& a, const Json& b) {
  // The kinds are compared first because the library's == treats a signed 5 and an unsigned 5 as
  // equal. Equal sizes let the loops below walk both trees while testing for the end of one.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    for (auto x = a.items().begin(), y = b.items().begin(); x != a.items().end(); ++x, ++y)
      if (x.key() != y.key() || !SameTree(x.value(), y.value())) return false;
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameTree(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

// Empty when the library rejects the text, which keeps a parse error apart from a parsed null.
std::optional<Json> Library(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error&) {
    return std::nullopt;
  }
}

TEST(PlainJsonTest, BuildsWhatTheLibraryBuildsOrLeavesTheTextToIt) {
  struct Case {
    std::string text;
    bool plain;  // whether the quick reader takes it
  };
  // Integers are taken up to the limits of 64 bits: 18446744073709551615 and -9223372036854775808
  // are read, while one step further out goes to the library, which makes a floating-point number
  // of it. The library stores 0 as unsigned but -0 as signed, so the quick reader has to keep that
  // difference too.
  const Case cases[] = {
      {R"([{"SID": "S001", "Name": "火球", "Tags": ["fire", "aoe"], "Low": -2147483648, "High": 18446744073709551615}])",
       true},
      {R"( {"a": [true, false, null, [], {}], "b": -0, "c": 0, "d": -9223372036854775808} )", true},
      {R"({"a": 1, "b": 2, "a": 3})", true},  // a repeated member: first place, last value
      {R"(["tab\t quote\" slash\/ back\\ \b\f\n\r", "", "𝄞 é"])", true},
      {"[\"\xF0\x9F\x8E\xB2\", \"\xE2\x82\xAC\", \"\xC3\xA9\"]", true},
      // Valid, but for the library to read.
      {R"([1.5])", false},
      {R"([1e3])", false},
      {R"([18446744073709551616])", false},
      {R"([-9223372036854775809])", false},
      {R"(["\u00e9"])", false},
      {"\xEF\xBB\xBF[1]", false},
      {std::string(300, '[') + std::string(300, ']'), false},
      // Faults the library reports in its own words.
      {"", false},
      {"[1,]", false},
      {"[01]", false},
      {"[-]", false},
      {"[1] x", false},
      {R"({"a" 1})", false},
      {R"(["unterminated)", false},
      {"[\"a\x01\"]", false},
      {R"(["\x"])", false},
      {"[\"\xC0\xAF\"]", false},              // overlong
      {"[\"\xED\xA0\x80\"]", false},          // a surrogate
      {"[\"\xF4\x90\x80\x80\"]", false},      // past U+10FFFF
      {"[\"\xE2\x82\"]", false},              // cut short
      {"[tru]", false},
  };
  for (const Case& c : cases) {
    Json quick;
    const bool took = ReadPlainJson(c.text, quick);
    EXPECT_EQ(took, c.plain) << c.text;
    const std::optional<Json> library = Library(c.text);
    // A declined text needs no further check, since the library may either read it or reject it.
    if (took) {
      ASSERT_TRUE(library) << c.text;
      EXPECT_TRUE(SameTree(quick, *library)) << c.text << "\n" << quick.dump() << "\n" << library->dump();
    }
  }
}

TEST(PlainJsonTest, TheGamesTablesAreReadQuicklyAsTheLibraryReadsThem) {
  const AssetReader assets(build::kAssetDir);
  for (const char* table : {"tables/skills.json", "tables/achievements.json"}) {
    const std::string text = assets.Read(table);
    Json quick;
    ASSERT_TRUE(ReadPlainJson(text, quick)) << table;
    EXPECT_TRUE(SameTree(quick, Json::parse(text))) << table;
  }
}

}  // namespace
}  // namespace orb
