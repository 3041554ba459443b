#include "content/Content.h"

#include <charconv>

#include "platform/Engine.h"
#include "state/PlayerData.h"

namespace orb {

namespace {

const char* kFirstScene = "GameScene";

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  return !text.empty() && std::from_chars(text.data(), end, out).ptr == end;
}

// Options that set up the profile as the title screen or a finished tutorial would.
std::string Configure(Engine& engine, const std::map<std::string, std::string>& options, std::string& firstScene) {
  const Vec2 screen = engine.ScreenSize();
  PlayerData.InitialiseForProcess(screen.x, screen.y, Engine::VersionText());
  if (const auto scene = options.find("--scene"); scene != options.end()) {
    if (scene->second != "GameScene") return "未知场景: " + scene->second + "（可用: GameScene）";
    firstScene = scene->second;
  }
  if (const auto chaos = options.find("--chaos"); chaos != options.end()) {
    int level = 0;
    if (!ParseInt(chaos->second, level) || level < 0 || level > PlayerData.System_FinalDifficulty)
      return "混沌等级应为 0 到 " + std::to_string(PlayerData.System_FinalDifficulty) + " 的整数: " + chaos->second;
    PlayerData.System_Difficulty = level;
    PlayerData.System_MaxDifficulty = level;
  }
  if (const auto tutorial = options.find("--tutorial"); tutorial != options.end()) {
    if (tutorial->second != "done" && tutorial->second != "pending")
      return "--tutorial 只能是 done 或 pending: " + tutorial->second;
    PlayerData.System_IsFirstHowToPlayOpen = tutorial->second == "pending";
  }
  return "";
}

}  // namespace

Game GameDescription() {
  Game game;
  game.title = "元素球阵";
  game.firstScene = kFirstScene;
  game.registerContent = RegisterContent;
  game.options = {{"--scene", "NAME", "直接从某个场景开始（GameScene：战斗）"},
                  {"--chaos", "D", "混沌等级 D（0 到 15），并解锁到该等级"},
                  {"--tutorial", "done|pending", "新手教学已完成或尚未完成"}};
  game.configure = Configure;
  return game;
}

void RegisterContent(Engine& engine) {
  RegisterGameScene(engine);
  RegisterGameDump(engine);
}

}  // namespace orb
