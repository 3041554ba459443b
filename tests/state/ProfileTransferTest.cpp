// Profile export and import: a round trip keeps every key, and a damaged or foreign file changes nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "data/JsonData.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "state/PlayerData.h"
#include "state/ProfileTransfer.h"
#include "state/RunSave.h"
#include "support/TempFolder.h"
#include "state/RunStream.h"

namespace orb::test {
namespace {

class ProfileTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkillItem skills;
    for (const char* sid : {"S000", "S001", "S002"}) {
      SkillDataContent book;
      book.SID = sid;
      book.SystemType = "Book";
      skills.Item.push_back(book);
    }
    AchievementItem achievements;
    achievements.Item.push_back(AchievementDataContent{});
    achievements.Item.back().AID = "A001";
    JsonData::Install(std::move(skills), std::move(achievements));
    PlayerData.InitialiseForProcess(1080, 1920, "0.230");
    PlayerData.AttachServices({source.get(), nullptr, &random, nullptr, [](const std::string& name) { return name == "Enemy0"; }});
    PlayerData.Player_Gold = 1234;
    PlayerData.System_MaxDifficulty = 9;
    PlayerData.PlayerSystem_FinishGameData = {"0##2026/01/01 10:00:00##3##5##失败##12##S000@Null@Null@Null@Null##S000"};
    PlayerData.PlayerSystem_FinishAchievementID = {"A001"};
    PlayerData.PlayerSystem_FinishAchievementTime = {"2026/01/01 10:00:00"};
    PlayerData.SaveData();
    PlayerData.ResetPlayerData();
    PlayerData.ThisGameEquipBookSkill = {"S000", "Null", "Null", "Null", "Null"};
    PlayerData.OwnedSkillID = {"S000"};
    SavedField field;
    field.ballTypes.fill(2);
    field.enemies = {"17#Enemy0#4"};
    PlayerData.SaveGameData(field);
    target->SetFloat("Gold", 5);
    target->SetString("HaveData", "yes");
  }
  void TearDown() override { PlayerData.InitialiseForProcess(1080, 1920, "0.230"); }

  std::unique_ptr<Store> source = MakeMemoryStore();
  std::unique_ptr<Store> target = MakeMemoryStore();
  std::vector<Random> random = std::vector<Random>(kRunStreamCount);
};

TEST_F(ProfileTransferTest, ARoundTripKeepsEveryKeyAndTheSavedRun) {
  const std::string document = ProfileTransfer::ExportText(*source, "0.230");
  EXPECT_EQ(ProfileTransfer::ImportText(document, *target), "");
  EXPECT_TRUE(target->Snapshot() == source->Snapshot());
  EXPECT_EQ(target->GetFloat("Gold"), 1234.0f);
  EXPECT_EQ(target->GetInt("HaveGameSaveData"), 1);
}

TEST_F(ProfileTransferTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
  const std::string good = ProfileTransfer::ExportText(*source, "0.230");
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    std::string document;
    std::string reason;
  };
  const Case cases[] = {
      {good.substr(0, good.size() / 2), "不是有效的 JSON"},
      {"[1, 2]", "不是本游戏导出的存档文件"},
      {with("\"orbsiege-profile\"", "\"another-game\""), "不是本游戏导出的存档文件"},
      {with("\"formatVersion\": 1", "\"formatVersion\": 2"), "格式版本 2"},
      {with("\"BGM\": 1", "\"Password\": 1"), "\"Password\" 不属于本游戏"},
      {with("\"BGM\": 1", "\"BGM\": \"on\""), "\"BGM\""},
      {with("\"BGM\": 1", "\"BGM\": 1.5"), "\"BGM\""},
      {with("\"MaxDifficulty\": 9", "\"MaxDifficulty\": 16"), "\"MaxDifficulty\"：16 不在 0 到 15 之间"},
      {with("\"Gold\": 1234.0", "\"Gold\": -1"), "\"Gold\""},
      {with("\"Gold\": 1234.0", "\"Gold\": 1234.5"), "\"Gold\"：1234.5 不是整数"},
      {with("\"S000,Null,Null,Null,Null\"", "\"S000,Null\""), "EquipBookSkill"},
      {with("\"S000,Null,Null,Null,Null\"", "\"S000,S000,S000,S000,S000\""), "\"S000\" 出现了不止一次"},
      {with("\"S000,S001,S002\"", "\"S001,S002\""), "\"S000\" 不在 \"OwnedBookSkillID\" 中"},
      {with("\"S000,S001,S002\"", "\"S000,S001,S009\""), "技能表中没有 \"S009\""},
      {with("\"FinishAchievementID\": \"A001\"", "\"FinishAchievementID\": \"A002\""), "成就表中没有 \"A002\""},
      {with("\"FinishAchievementID\": \"A001\"", "\"FinishAchievementID\": \"A001,A001\""),
       "\"FinishAchievementTime\"：有 1 项，而 \"FinishAchievementID\" 有 2 项"},
      {with("\"HaveData\": \"yes\",", ""), "缺少 HaveData"},
      {with("17#Enemy0#4", "17#Dragon#4"), "未完成的对局无法读取"},
      {with("\"BGM\": 1", "\"BGM\": " + std::string(100000, '[')), "嵌套超过 3 层"},
      {with("\"BGM\": 1", "\"BGM\": 99999e5000"), "不是有效的 JSON"},
      {with("\"HaveData\": \"yes\"", "\"HaveData\": \"" + std::string(70000, 'y') + "\""),
       "\"HaveData\"：文本长 70000 字节，超过 65536 字节"},
      {good + std::string(ProfileTransfer::kMaxDocumentBytes, ' '), "超过存档文件的上限"},
  };
  const auto before = target->Snapshot();
  for (const Case& c : cases) {
    const std::string why = ProfileTransfer::ImportText(c.document, *target);
    EXPECT_NE(why.find(c.reason), std::string::npos) << "got: " << why << "\nwanted: " << c.reason;
    EXPECT_TRUE(target->Snapshot() == before) << c.reason;
  }
}

// A list written empty reads back as one empty entry that later entries follow (",S001"): a profile the game wrote
// that way is still its own and must import.
TEST_F(ProfileTransferTest, AProfileWhoseListsGrewFromEmptyImports) {
  PlayerData.PlayerSystem_UnlockSkillInfID.clear();
  PlayerData.PlayerSystem_FinishAchievementID.clear();
  PlayerData.PlayerSystem_FinishAchievementTime.clear();
  PlayerData.SaveData();
  PlayerData.LoadData();
  PlayerData.PlayerSystem_UnlockSkillInfID.push_back("S001");
  PlayerData.PlayerSystem_FinishAchievementID.push_back("A001");
  PlayerData.PlayerSystem_FinishAchievementTime.push_back("2026/01/01 10:00:00");
  PlayerData.SaveData();
  ASSERT_EQ(source->GetString("UnlockSkillInfID"), ",S001");
  EXPECT_EQ(ProfileTransfer::ImportText(ProfileTransfer::ExportText(*source, "0.230"), *target), "");
  EXPECT_TRUE(target->Snapshot() == source->Snapshot());
}

TEST_F(ProfileTransferTest, TheProgramExportsAndImportsTheStoreItIsGiven) {
  // Named by the process: other builds on the machine may run this test at the same time.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orbsiege-transfer-test-" + std::to_string(getpid()));
  // Process numbers are reused, so a directory left by an earlier run could still hold an old
  // a.db.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "profile.json").string();
  // The program's output is discarded, and only the status counts: zero for success, anything else
  // for failure.
  const auto run = [&](const std::string& args) {
    return std::system((std::string(ORBSIEGE_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  };
  {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(file) << ProfileTransfer::ExportText(*source, "0.230");
  }
  EXPECT_EQ(run("--store " + (dir / "a.db").string() + " --import-profile " + file), 0);
  // Without this, the checks below could pass on the imported document even if the export wrote
  // nothing.
  std::filesystem::remove(file);
  EXPECT_EQ(run("--store " + (dir / "a.db").string() + " --export-profile " + file), 0);
  std::ifstream in(file);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string exported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(exported.find("\"MaxDifficulty\": 9"), std::string::npos);
  EXPECT_NE(exported.find("17#Enemy0#4"), std::string::npos);
  {
    std::ofstream(file) << "{}";
  }
  EXPECT_NE(run("--store " + (dir / "a.db").string() + " --import-profile " + file), 0);
  std::filesystem::remove_all(dir);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An export replaces a regular file, writes through a link to one, and refuses anything else under the name; the
// player's own files beside it are never touched, and nothing of the export is left behind.
TEST_F(ProfileTransferTest, AnExportReplacesOnlyARegularFileAndTouchesNothingElse) {
  namespace fs = std::filesystem;
  const TempFolder dir(fs::temp_directory_path(), "orbsiege-export-test");
  const fs::path folder = dir.Path() / "folder", pipe = dir.Path() / "pipe", real = dir.Path() / "real.json",
                 link = dir.Path() / "link.json", toNull = dir.Path() / "null.json",
                 dangling = dir.Path() / "dangling.json", kept = dir.Path() / "kept.json";
  fs::create_directory(folder);
  std::ofstream(folder / "inside") << "mine";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  std::ofstream(real) << "old";
  chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);
  fs::create_symlink("/dev/null", toNull);
  fs::create_symlink(dir.Path() / "nowhere", dangling);
  std::ofstream(kept) << "old";
  std::ofstream(kept.string() + ".part") << "the player's own";

  for (const fs::path& refused : {folder, pipe, toNull, dangling}) {
    const std::string why = ProfileTransfer::ExportFile(refused.string(), *source, "0.230");
    EXPECT_NE(why.find("未作改动"), std::string::npos) << refused << ": " << why;
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(FileText(folder / "inside"), "mine");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_FALSE(fs::exists(dir.Path() / "nowhere"));

  EXPECT_EQ(ProfileTransfer::ExportFile(link.string(), *source, "0.230"), "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(FileText(real).find("orbsiege-profile"), std::string::npos);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::mask, fs::perms(0640));
  EXPECT_EQ(ProfileTransfer::ExportFile(kept.string(), *source, "0.230"), "");
  EXPECT_NE(FileText(kept).find("orbsiege-profile"), std::string::npos);
  EXPECT_EQ(FileText(kept.string() + ".part"), "the player's own");

  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 8u) << "a temporary file was left behind";
}

}  // namespace
}  // namespace orb::test
