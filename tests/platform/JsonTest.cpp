/*
 * Checks how ParseJsonRecords turns a text into records and how the readers of a record treat
 * members that are present, absent or of the wrong type. Faults arrive as JsonError, and its
 * message is what gets compared: faults of the document go through ErrorOf and are matched by a
 * fragment, faults of a member are matched word for word. The source name passed with each text
 * comes back at the front of every such message.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <functional>

namespace orb {
namespace {

// On success it returns a marker that contains none of the expected fragments, so a bad document
// that is accepted fails the check instead of passing unseen.
std::string ErrorOf(const std::string& text) {
  try {
    ParseJsonRecords(text, "skills.json");
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(JsonTest, BadDocumentsNameTheSourceAndTheFault) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // The syntax faults are matched only up to the kind of exception, since the rest of that message
  // is the JSON library's own wording.
  const Case cases[] = {
      {R"({"SID": "S001"})", "skills.json: not a JSON array"},
      {R"("text")", "skills.json: not a JSON array"},
      {"[1]", "skills.json: record 0 is not an object"},
      {R"([{}, {}, {}, ["S004"]])", "skills.json: record 3 is not an object"},
      {R"([{"SID": "S001"},])", "skills.json: [json.exception.parse_error"},
      {"", "skills.json: [json.exception.parse_error"},
      {R"([{"SID": "S001"}] trailing)", "skills.json: [json.exception.parse_error"},
  };
  for (const Case& c : cases) EXPECT_NE(ErrorOf(c.text).find(c.fragment), std::string::npos) << ErrorOf(c.text);
}

TEST(JsonTest, ReadersReturnMembersInDocumentOrder) {
  const auto records = ParseJsonRecords(R"([
    {"SID": "S001", "Name": "火球", "Quality": 3, "Tags": ["fire", "aoe"], "Low": -2147483648, "High": 2147483647},
    {"SID": "S002"}
  ])", "skills.json");
  ASSERT_EQ(records.size(), 2u);
  const JsonRecord& fire = records[0];
  EXPECT_EQ(fire.String("Name"), "火球");
  EXPECT_EQ(fire.Int("Quality"), 3);
  EXPECT_EQ(fire.Int("Low"), -2147483648);
  EXPECT_EQ(fire.Int("High"), 2147483647);
  EXPECT_EQ(fire.Strings("Tags"), (std::vector<std::string>{"fire", "aoe"}));
  EXPECT_EQ(fire.Members(), (std::vector<std::string>{"SID", "Name", "Quality", "Tags", "Low", "High"}));
  EXPECT_TRUE(fire.Has("Tags"));
  // Indices count from 0, so the second record is 1, the same number that error messages show.
  EXPECT_EQ(records[1].Index(), 1);
}

// An absent member is no error: each reader returns its type's empty value. Has is what tells an
// absent "Quality" from one that holds 0.
TEST(JsonTest, MissingMembersReadAsEmpty) {
  const auto records = ParseJsonRecords(R"([{}])", "skills.json");
  EXPECT_FALSE(records[0].Has("Name"));
  EXPECT_EQ(records[0].String("Name"), "");
  EXPECT_EQ(records[0].Int("Quality"), 0);
  EXPECT_TRUE(records[0].Strings("Tags").empty());
  EXPECT_TRUE(records[0].Members().empty());
}

TEST(JsonTest, WrongMemberTypesNameRecordIdentifierAndMember) {
  struct Case {
    const char* record;
    std::function<void(const JsonRecord&)> read;
    const char* message;
  };
  // Three empty records go in front, so the record under test has index 3 and a message that
  // always said 0 would fail.
  const std::string prefix = R"([{}, {}, {}, )";
  // The name in parentheses is taken from "SID", "AID" or "ID"; a "SID" that is the number 4 is
  // passed over in favour of "E4", and with no usable one the parentheses are left out. The two
  // range cases lie one past each end of a 32-bit integer. A null member counts as a wrong type,
  // not as absent.
  const Case cases[] = {
      {R"({"SID": "S004", "Quality": 1.5})", [](const JsonRecord& r) { r.Int("Quality"); },
       R"(skills.json: record 3 (S004): member "Quality" is not an integer)"},
      {R"({"AID": "A1", "Quality": "3"})", [](const JsonRecord& r) { r.Int("Quality"); },
       R"(skills.json: record 3 (A1): member "Quality" is not an integer)"},
      {R"({"ID": "E7", "Quality": 2147483648})", [](const JsonRecord& r) { r.Int("Quality"); },
       R"(skills.json: record 3 (E7): member "Quality" is out of the 32-bit integer range)"},
      {R"({"Quality": -2147483649})", [](const JsonRecord& r) { r.Int("Quality"); },
       R"(skills.json: record 3: member "Quality" is out of the 32-bit integer range)"},
      {R"({"SID": 4, "ID": "E4", "Name": 4})", [](const JsonRecord& r) { r.String("Name"); },
       R"(skills.json: record 3 (E4): member "Name" is not a string)"},
      {R"({"Name": null})", [](const JsonRecord& r) { r.String("Name"); },
       R"(skills.json: record 3: member "Name" is not a string)"},
      {R"({"Tags": ["a", 1]})", [](const JsonRecord& r) { r.Strings("Tags"); },
       R"(skills.json: record 3: member "Tags" is not an array of strings)"},
      {R"({"Tags": "a"})", [](const JsonRecord& r) { r.Strings("Tags"); },
       R"(skills.json: record 3: member "Tags" is not an array of strings)"},
  };
  for (const Case& c : cases) {
    // Parsing stays outside the try block because a mistyped member must not fail here, only once
    // it is read.
    const auto records = ParseJsonRecords(prefix + c.record + "]", "skills.json");
    try {
      c.read(records[3]);
      ADD_FAILURE() << "no error for " << c.record;
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace orb
