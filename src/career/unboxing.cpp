/*
 * Runs a reward overlay as a small timed sequence. Open fills in the amounts, hides the reward
 * objects and resets the step counter; Update then advances that counter until everything is
 * visible; CollectItems credits the wallet, closes the overlay and notifies the rest of the
 * screen. The scene object's active state doubles as the open flag.
 */
#include "career/unboxing.h"

#include "career/career_banners.h"
#include "career/career_stage_swiping.h"
#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/button_feedback.h"
#include "shell/ui_sequence.h"

namespace zub {
namespace {}  // namespace

bool Unboxing::open() const { return object().active_self(); }

void Unboxing::BlizzardFunc() {
  const int stage = Career_Script ? Career_Script->CurrentStageCounter : 0;
  const int last_box = (Career_Script ? Career_Script->MaxStages : kCareerStages) / kStagesPerPage;
  Open(career_box_reward(stage / kStagesPerPage, last_box, career_content().boxes));
}

void Unboxing::Open(BoxReward box) {
  reward = box;
  if (Text_1) Text_1->text = std::to_string(reward.ability_points);
  if (Text_2) Text_2->text = std::to_string(reward.gold);
  if (Text_3) Text_3->text = std::to_string(reward.boosts);
  for (Object* o : {Show_Object1, Show_Object2, Show_Object3, CollectGO}) set_shown(o, false);
  CounterInt = 0;
  Timer = 0;
  object().set_active(true);
  if (WayBack) WayBack->interactable = false;
  if (LightningBoltSound) play_once(object(), LightningBoltSound);
  if (CelebrationGO)
    if (auto* book = CelebrationGO->get<UI_Sequence>()) book->BlizzardFunc();
}

void Unboxing::Update() {
  if (CounterInt > kLastStep) return;
  Timer += time().delta_time;
  // At most one step passes per frame and the reset drops any excess time, so slow frames lengthen
  // the reveal. Counting starts at 0, so kLastStep (32) is the 33rd tick, at least 33 * 0.05 =
  // 1.65 seconds after opening.
  if (Timer <= kStepSeconds) return;
  if (CounterInt == kFirstStep) set_shown(Show_Object1, true);
  if (CounterInt == kSecondStep) set_shown(Show_Object2, true);
  if (CounterInt == kLastStep) {
    set_shown(Show_Object3, true);
    set_shown(CollectGO, true);
  }
  Timer = 0;
  ++CounterInt;
}

void Unboxing::CollectItems() {
  // Collecting deactivates the object, so a second press pays nothing.
  if (!open()) return;
  // A negative amount makes spend a credit.
  spend(keys::Gold, -reward.gold);
  spend(keys::Boosts, -reward.boosts);
  spend(keys::AbillityPoints, -reward.ability_points);
  if (GlobalGold) GlobalGold->CalcGold(0);
  if (GlobalAbillityPoints_) GlobalAbillityPoints_->CalcAbillityPoints(0);
  // Closed before the callbacks below, so that one of them may open another box without it being
  // shut again here.
  object().set_active(false);
  if (WayBack) WayBack->interactable = true;
  if (Career_Script) Career_Script->BoxCollected();
  if (Collected) Collected();
  if (hintsScript) hintsScript->CheckHints();
}

}  // namespace zub
