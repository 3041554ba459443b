// The test program's start-up installs the record's progress rules, as the game's does, before any case runs.
#include <gtest/gtest.h>

#include "progress/RecordRules.h"

namespace orb::test {
namespace {

class RecordRulesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { RecordRules::Install(); }
};

// gtest owns the environment; registering it here, at static initialisation, puts it before every case.
[[maybe_unused]] ::testing::Environment* const kRecordRules =
    ::testing::AddGlobalTestEnvironment(new RecordRulesEnvironment);

}  // namespace
}  // namespace orb::test
