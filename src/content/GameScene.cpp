// The battle scene: its controllers, the pool, the music, the top bar with its buttons, the banner and the fade.
#include <string>
#include <vector>

#include "battle/AnimationEnd.h"
#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "kit/ObjectPool.h"
#include "battle/RoundAnima.h"
#include "content/BattleLook.h"
#include "content/Clips.h"
#include "content/Content.h"
#include "content/FrontScreens.h"
#include "content/UiParts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "kit/EventSound.h"
#include "kit/MusicControl.h"
#include "kit/WindowRegistry.h"

namespace orb {

namespace {

// PoolTemplates joins these names with the combat templates, so a name added here reaches both the
// object pool and GameInitialize.
const std::vector<std::string> kBattleTemplates = {"ElementBall", "WindowBall",  "EnemiesArea",      "PlayerHurtArea",
                                                   "Effects1",    "BattleBackground", "BallDeleteEffect"};
const std::vector<std::string> kBattleClips = {"BGM0",        "BGM1",          "BGM2",        "SE_BulletHit", "SE_BulletS",
                                               "SE_Button",   "SE_EnemyDie",   "SE_GameOver", "SE_HPUp",      "SE_LevelUp",
                                               "SE_PlayerHurt", "SE_Victory",  "SE_Wrong"};
// Pairs of looks, the normal one at 2i and its "off" one at 2i + 1. The pairs must keep the order
// of the names and places in BuildTopBar: settings, owned skills, chaos.
const char* kButtonLooks[] = {"btn_settings", "btn_settings_off", "btn_skills", "btn_skills_off", "btn_chaos", "btn_chaos_off"};

// The 1080 × 1920 design frame, centred on screens taller than the design so that it stays with the board.
SceneObject& DesignFrame(World& world, SceneObject& canvas) {
  return UiNode(world, &canvas, "Frame", {0, 0, 1080, 1920}, {0, 0.5f}, {0, 0.5f});
}

// The bar hangs from the canvas and not from the design frame. On a screen taller than the design
// the frame moves down to stay centred, while the bar keeps its place on the canvas.
void BuildTopBar(Engine& engine, SceneObject& canvas, GameInitialize& gi) {
  World& world = engine.GetWorld();
  SceneObject& top = UiNode(world, &canvas, "TopUI", {0, 0, 1080, 170});
  gi.topUI = top.Ref();
  const Rect places[] = {{910, 12, 150, 150}, {750, 12, 150, 150}, {20, 12, 150, 150}};
  const char* names[] = {"SettingButton", "OwnedSkillButton", "ChaosButton"};
  for (int i = 0; i < 3; ++i) {
    // Both looks are required although only the first is shown now, because gi.buttonImg names the
    // second for later use. For i = 1 the pair is entries 2 and 3.
    for (int look = 0; look < 2; ++look) engine.RequireSprite(kButtonLooks[2 * i + look]);
    gi.buttonImg[2 * i] = kButtonLooks[2 * i];
    gi.buttonImg[2 * i + 1] = kButtonLooks[2 * i + 1];
    SceneObject& button = UiNode(world, &top, names[i], places[i]);
    button.Add<Image>(kButtonLooks[2 * i]);
    // This handler only plays the click sound; WireBattleButtons adds what the button opens. The
    // MusicControl is looked up at each press, and without one the press is silent.
    button.Add<Button>([&engine] {
      if (MusicControl* mc = MusicControl::Find(engine.GetWorld())) mc->ButtonSE();
    });
    gi.gameButton[i] = button.Ref();
  }
}

// The label starts empty and the banner is switched off once it is wired, so nothing shows until
// it is activated through gi.roundAnima.
void BuildBanner(Engine& engine, SceneObject& frame, GameInitialize& gi) {
  World& world = engine.GetWorld();
  engine.RequireSprite("round_banner");
  SceneObject& banner = UiNode(world, &frame, "RoundAnima", {0, 420, 1080, 240});
  UiNode(world, &banner, "Plaque", {0, 0, 1080, 240}).Add<Image>("round_banner");
  SceneObject& text = UiNode(world, &banner, "RoundText", {0, 0, 1080, 240});
  Label& label = text.Add<Label>("", 88, Color::Hex("#FFF3D6"), TextAlign::Center);
  label.verticalAlign = Label::VerticalAlign::Middle;
  banner.Add<Animator>().AddState("RoundInfShow", clips::RoundInfShow());
  RoundAnima& round = banner.Add<RoundAnima>();
  round.roundText = text.Ref();
  round.GI = gi.Owner().Ref();
  banner.SetActive(false);
  gi.roundAnima = banner.Ref();
}

// The battle's own clips, its events' and the sound of every skill animation.
std::vector<std::string> BattleClips() {
  std::vector<std::string> clips = kBattleClips;
  for (const EventSound& sound : sounds::kAll) clips.push_back(sound.clip);
  for (const std::string& name : SkillAnimationNames()) clips.push_back("SE_" + name);
  return clips;
}

std::vector<std::string> PoolTemplates() {
  std::vector<std::string> names = kBattleTemplates;
  // The range takes its two ends from two separate calls, so CombatTemplateNames must return a
  // reference to the same vector each time.
  names.insert(names.end(), CombatTemplateNames().begin(), CombatTemplateNames().end());
  return names;
}

void BuildGameScene(Engine& engine) {
  World& world = engine.GetWorld();
  // Beside the battle's backdrop on screens wider than it: the backdrop's own darkened edge.
  engine.GetCamera().background = Color::Hex("#08070F");
  world.Create("ObjectPool").Add<ObjectPool>(PoolTemplates());
  world.Create("MusicControl").Add<MusicControl>(BattleClips());
  WindowRegistry::Of(world);
  SceneObject& control = world.Create("GameControl");
  GameControl& gc = control.Add<GameControl>();
  std::vector<std::string>& animations = gc.Skills().skillAnimationName;
  animations = PanelEffectNames();
  animations.insert(animations.end(), SkillAnimationNames().begin(), SkillAnimationNames().end());
  SceneObject& setup = world.Create("GameInitialize");
  GameInitialize& gi = setup.Add<GameInitialize>();
  gi.objList = PoolTemplates();
  gi.gameControl = control.Ref();
  gc.GI = setup.Ref();

  SceneObject& canvas = UiCanvasObject(world, "BattleCanvas", look::kCanvasBattle, true);
  SceneObject& frame = DesignFrame(world, canvas);
  BuildTopBar(engine, canvas, gi);
  BuildBattleHud(engine, canvas, frame, gi);
  BuildBanner(engine, frame, gi);
  gi.blackIn = BuildSceneFade(engine).Ref();
  BuildResultWindows(engine, gc, gi);
  BuildSkillShopWindow(engine);
  BuildBattleChaosWindow(engine, canvas);
  SceneObject& windows = UiCanvasObject(world, "FrontWindowCanvas", look::kCanvasWindows + 5, false);
  BuildSettingWindow(engine, windows, true);
  BuildOwnedSkillWindow(engine, windows);
  BuildFirstPlayTeach(engine);
  WireBattleButtons(engine, gi);
  BuildConfirmationWindow(engine);
  BuildBattleMetaWindows(engine, gi);
}

}  // namespace

// The scene builder is only stored here and runs when the scene is loaded. The templates are
// registered alongside it, so the names given to the pool are known by then.
void RegisterGameScene(Engine& engine) {
  RegisterBattleTemplates(engine);
  RegisterCombatTemplates(engine);
  RegisterSkillAnimations(engine);
  engine.RegisterScene("GameScene", BuildGameScene);
}

}  // namespace orb
