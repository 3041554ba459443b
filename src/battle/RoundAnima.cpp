#include "battle/RoundAnima.h"

#include <vector>

#include "battle/GameControl.h"
#include "battle/GameInitialize.h"
#include "board/ElementBall.h"
#include "kit/MusicControl.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "screens/FirstPlayTeach.h"
#include "progress/SkillShopWindow.h"
#include "state/PlayerData.h"
#include "data/StageNames.h"
#include "state/RunStream.h"

namespace orb {

namespace {
GameInitialize& Setup(const ObjectRef& gi) {
  GameInitialize* found = gi ? gi->Get<GameInitialize>() : nullptr;
  if (!found) throw ConfigError("the round banner has no GameInitialize");
  return *found;
}
}  // namespace

void RoundAnima::Hide() { Owner().SetActive(false); }

void RoundAnima::RoundShowStart(const std::string& text, const EventSound& sound) {
  Owner().SetActive(true);
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sound);
  if (SceneObject* label = roundText.Get()) label->Get<Label>()->text = text;
  if (!homeKnown_) home_ = Owner().LocalPosition();
  homeKnown_ = true;
  Owner().SetLocalPosition(home_);
  Owner().Get<Animator>()->Play("RoundInfShow");
}

const std::string& RoundAnima::Text() const {
  static const std::string none;
  SceneObject* label = roundText.Get();
  return label ? label->Get<Label>()->text : none;
}

bool RoundAnima::OnMessage(const std::string& name) {
  if (name != "RoundShowEnd") return false;
  RoundShowEnd();
  return true;
}

void RoundAnima::ChaosDebuffOne() {
  std::vector<ElementBall*> candidates;
  for (SceneObject* o : GetWorld().FindAllWithTag("Ball"))
    if (auto* ball = o->Get<ElementBall>(); ball && ball->GetBallType() <= 3) candidates.push_back(ball);
  const int level = PlayerData.Game_Level;
  const int n = (PlayerData.Game_Debuff1ValueUp * (level / 5 + 1)) / 2 + level / 3;
  std::vector<ElementBall*> chosen;
  for (int i = 0; i < n + 1 && !candidates.empty(); ++i) {
    const int pick = RunRandom(GetEngine(), RunStream::Curses).Range(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }
  for (ElementBall* ball : chosen) ball->SetBallType(4);
  if (chosen.empty()) return;
  Setup(GI).GC().ResetBallHighLight();
  if (MusicControl* mc = MusicControl::Find(GetWorld())) mc->PlayEvent(sounds::kNoElement);
}

void RoundAnima::RoundShowEnd() {
  GameInitialize& gi = Setup(GI);
  const std::string& stage = PlayerData.System_Stage;
  if (stage == stages::Game_Start) {
    gi.GameStartStage();
  } else if (stage == stages::Game_PlayerRound0) {
    // A run resumed within its round has had its round's start: the save holds what it did.
    const SavedRound* resumed = PlayerData.ResumedRound();
    const bool withinRound = resumed && resumed->WithinRound();
    const bool shopWasOpen = resumed && resumed->offersOnShow && PlayerData.Player_levelUpNum > 0;
    PlayerData.FinishResumingRound();
    if (!withinRound) {
      if (PlayerData.Game_IsDebuff1On) ChaosDebuffOne();
      gi.GC().SkillTrigger(triggers::PlayerRoundStart, true);
    }
    if (SkillShopWindow* shop = shopWasOpen ? SkillShopWindow::Find(GetWorld()) : nullptr) shop->OpenWindow(false);
    // A skill of the round's start may have ended the run (the boss killed by it): the run stays over.
    if (PlayerData.System_Stage != stages::GameOver) PlayerData.System_Stage = stages::Game_PlayerRound1;
    Hide();
    if (FirstPlayTeach* teach = PendingTutorial()) {
      teach->OpenWindow(0);
      if (PlayerData.Player_Level > 0) teach->OpenWindow(4);
    }
  } else if (stage == stages::Game_EnemyRound0) {
    gi.GC().SkillTrigger(triggers::EnemyRoundStart, true);
    if (FirstPlayTeach* teach = PendingTutorial(); teach && teach->GetStep() < 2) teach->OpenWindow(2);
    WaitToDo(0.3f);
  } else if (stage == stages::Game_LevelShow) {
    gi.GameStageInitialize(stages::Game_PlayerRound0);
  }
}

void RoundAnima::Update(float) {
  if (PlayerData.System_IsFirstHowToPlayOpen || !GetEngine().GetInput().TouchBegan()) return;
  if (Animator* animator = Owner().Get<Animator>(); animator && animator->State() == "RoundInfShow")
    animator->SkipTo(kSkipTo);
}

FirstPlayTeach* RoundAnima::PendingTutorial() const {
  return PlayerData.System_IsFirstHowToPlayOpen ? FirstPlayTeach::Find(GetWorld()) : nullptr;
}

void RoundAnima::WaitToDo(float waitTime) {
  Wait(waitTime, [this] {
    // The run may have ended during the wait, so the stage is tested again here; the banner hides
    // in both cases.
    if (PlayerData.System_Stage != stages::GameOver) Setup(GI).GameStageInitialize(stages::Game_EnemyRound1);
    Hide();
  });
}

}  // namespace orb
