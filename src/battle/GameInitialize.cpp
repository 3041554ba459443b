#include "battle/GameInitialize.h"

#include "battle/GameControl.h"
#include "kit/ObjectPool.h"
#include "kit/WindowRegistry.h"
#include "battle/RoundAnima.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "kit/MusicControl.h"
#include "kit/WindowRegistry.h"
#include "state/PlayerData.h"
#include "state/RunSave.h"
#include "state/RunStart.h"
#include "data/StageNames.h"

namespace orb {

namespace {
constexpr const char* kChaosPanel = "ChaosInfWindow";
}  // namespace

namespace {
template <class T>
T& Required(const ObjectRef& ref, const char* what) {
  T* found = ref ? ref->Get<T>() : nullptr;
  if (!found) throw ConfigError(std::string("the battle scene has no ") + what);
  return *found;
}
}  // namespace

SceneObject& GameInitialize::SpriteCreate(const std::string& obj, float width, float height, float x, float y,
                                          bool isOnlySize) {
  return BattleLayout::SpriteCreate(Pool(), GetListObj(obj), width, height, x, y, isOnlySize);
}

// The returned reference points into objListName, which OnStart fills, so no template can be
// spawned before that.
const std::string& GameInitialize::GetListObj(const std::string& name) const {
  for (const std::string& listed : objListName)
    if (listed == name) return listed;
  throw ConfigError("the battle has no template \"" + name + "\" in its list");
}

void GameInitialize::Update(float) {
  if (!(GetEngine().ScreenSize() == fittedScreen_)) MainCameraInitialize();
  ShowButtons();
}

void GameInitialize::MainCameraInitialize() {
  Camera& camera = GetEngine().GetCamera();
  const Vec2 screen = GetEngine().ScreenSize();
  fittedScreen_ = screen;
  BattleLayout::FitCamera(GetEngine(), topUI.Get(), beginPosition);
  const float d = screen.x / screen.y;
  if (d >= BattleLayout::kDesignAspect && PlayerData.System_IsBallNumOn) {
    camera.halfHeight = BattleLayout::defaultScreenSize + 0.2f;
    camera.position = {0, -0.4f};
  }
}

void GameInitialize::SetButtonsEnabled(bool enabled) {
  buttonsAllowed_ = enabled;
  ShowButtons();
}

// A window over the battle (the shop, the curse choice, the settings, a confirmation, a result) takes every touch;
// the buttons behind it say so. The chaos panel is no such window: a tap beside it closes it.
void GameInitialize::ShowButtons() {
  const WindowRegistry* windows = WindowRegistry::Find(GetWorld());
  bool windowOpen = false;
  if (windows)
    for (const std::string& name : windows->OpenWindowNames()) windowOpen = windowOpen || name != kChaosPanel;
  const bool enabled = buttonsAllowed_ && !windowOpen;
  if (buttonsShown_ == (enabled ? 1 : 0)) return;
  buttonsShown_ = enabled ? 1 : 0;
  for (size_t i = 0; i < gameButton.size(); ++i) {
    SceneObject* b = gameButton[i].Get();
    if (!b) continue;
    b->Get<Button>()->interactable = enabled;
    b->Get<Image>()->sprite = buttonImg[2 * i + (enabled ? 0 : 1)];
  }
}

void GameInitialize::ResetButton() { SetButtonsEnabled(true); }

void GameInitialize::OnStart() {
  if (SceneObject* top = topUI.Get()) beginPosition = top->LocalPosition();
  MainCameraInitialize();
  objListName = objList;
  WindowRegistry::BeginBattle(GetEngine());
  PlayerData.System_IsInfWindowOpen = false;
  RunStart::Begin(GetEngine());
  PlayerData.ResetPlayerData();
  // A save of an older build kept no chaos description: the battle's chaos window shows the saved difficulty's.
  if (RunSave::IsResuming() && RunSave::ChaosTextWasLeftOut(PlayerData)) PlayerData.SetChaosInfText();
  // The run's copy of the equipped pages: the profile's, or those a challenge code lends.
  if (!RunSave::IsResuming())
    for (const std::string& book : PlayerData.ThisGameEquipBookSkill)
      if (book != "Null") PlayerData.OwnedSkillID.push_back(book);
  GC().Field().CreateEnemyArea();
  CreateBallArea();
  SpriteCreate("BattleBackground", 1080, 2400, 0, -240, true);
  const Vec2 screen = GetEngine().ScreenSize();
  realHeight = screen.y * 1080 / screen.x;
  SpriteCreate("PlayerHurtArea", 1280, 400, -100, realHeight / 2 + 760, false);
  if (!MC().IsBGMPlayingNow()) {
    PlayerData.System_BGMName = PlayerData.Game_Level > 10 ? "BGM1" : "BGM0";
    MC().PlayMusic(PlayerData.System_BGMName, 0, 1);
  }
  GameStageInitialize(stages::Game_Start);
  if (!RunSave::IsResuming()) GC().SkillTrigger(triggers::GameStart, true);
  if (PlayerData.System_IsFirstHowToPlayOpen) SetButtonsEnabled(false);
}

GameControl& GameInitialize::GC() const { return Required<GameControl>(gameControl, "battle controller"); }

ObjectPool& GameInitialize::Pool() const { return ObjectPool::Find(GetWorld()); }

MusicControl& GameInitialize::MC() const { return GC().MC(); }

void GameInitialize::CreateBallArea() { GC().GetBoard().CreateBallArea(); }
void GameInitialize::CreateAllBall() { GC().GetBoard().CreateAllBall(); }
void GameInitialize::LoadAllBall() { GC().GetBoard().LoadAllBall(); }

void GameInitialize::CreatePlayerHurtEffect() {
  if (!GetWorld().FindAllWithTag("PlayerHurtEffect").empty()) return;
  SpriteCreate("Effects1", 1080, realHeight, 0, (realHeight - 1920) * -0.5f, true);
}

RoundAnima& GameInitialize::Banner() const { return Required<RoundAnima>(roundAnima, "round banner"); }

}  // namespace orb
