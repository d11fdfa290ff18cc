// The ends of the fighter's clips and his idle variations.
#include "fight/hit_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {

// Each handler is reached by the name bound here, so an event renamed in a clip needs the same
// change in this list. The small handlers read PlayerAnimator when their event fires: it is still
// null during construction and has to be set before the first of them.
InputScript::InputScript() {
  ZUB_EVENT_INT(AttackFunction);
  ZUB_EVENT_INT(SendDodge);
  ZUB_EVENT(CancledDodge);
  ZUB_EVENT(EndOfAttack);
  ZUB_EVENT(EndOfHitTrigger);
  ZUB_EVENT(EndOfPassiv);
  ZUB_EVENT(EndOfBlock);
  ZUB_EVENT_FLOAT(CheckDistance);
  ZUB_EVENT(IdleEnd);
  ZUB_EVENT(EndOfMovement);
  ZUB_EVENT(GotHitted2);
  ZUB_EVENT(KnockDown_SoundF);
  ZUB_EVENT(ZelvoVarrPunchSound);
  ZUB_EVENT(ZelvoVarrKickSound_Smal);
  ZUB_EVENT(ZelvoVarrKickSound_Big);
  ZUB_EVENT(HeadBlockBool);
  ZUB_EVENT(BodyBlockBool);
  ZUB_EVENT(LowKickBlock);
  ZUB_EVENT(MultiplayerBlock);
  ZUB_EVENT(HighKick);
  on_event("BlockBreaker", [this](const EventArgs&) { PlayerAnimator->set_bool("BlockBreaker", false); });
  on_event("HardBreakFalse", [this](const EventArgs&) { PlayerAnimator->set_bool("HardBreak", false); });
  on_event("EndOFKO", [this](const EventArgs&) { PlayerAnimator->set_integer("KO", 0); });
  on_event("EndingEnd", [this](const EventArgs&) {
    PlayerAnimator->set_integer("KO", 0);
    PlayerAnimator->set_integer("EndingInt", 0);
  });
  on_event("EndOfEtnry", [this](const EventArgs&) { PlayerAnimator->set_bool("StartFight", false); });
  on_event("YouCanCounter", [this](const EventArgs&) { YouCanCounterBool = true; });
}

void InputScript::disarm(std::initializer_list<HitScript*> which) {
  for (HitScript* h : which)
    if (h) h->HitCheckBool = false;
}

// The animator's "Attack" is not touched here. With attack_in_play_ back at 0, the next
// EndOfAttack clears whatever id it finds there.
void InputScript::ResetInputScript() {
  attack_in_play_ = 0;
  HittedEnemyBool = false;
  YouCanCounterBool = false;
  disarm({MyLeftHand, MyRightHand, MyLeftLegLow, MyRightLegLow});
}

void InputScript::CancledDodge() { PlayerAnimator->set_integer("DodgeInt", 0); }

// A strike asked for while this one played (a chained tap) waits in "Attack" for the strike layer's
// exit; the end of this clip clears only its own id, so the next one is kept.
void InputScript::EndOfAttack() {
  int asked = PlayerAnimator->get_integer("Attack");
  // If strike 4 is ending and a tap has asked for 5, asked is 5 and attack_in_play_ is 4, so 5
  // survives. When no strike frame has registered since the last end, attack_in_play_ is 0 and
  // whatever was asked for is cleared.
  if (attack_in_play_ == 0 || asked == attack_in_play_) PlayerAnimator->set_integer("Attack", 0);
  attack_in_play_ = 0;
  disarm({MyLeftHand, MyRightHand, MyLeftLegLow, MyRightLegLow});
}

// The legs keep their state here; they wait for EndOfAttack, a reset or the next strike frame.
void InputScript::EndOfHitTrigger() { disarm({MyLeftHand, MyRightHand}); }

// Unlike EndOfAttack, this drops "Attack" whatever its id, so a strike asked for during the
// reaction is not kept.
void InputScript::EndOfPassiv() {
  PlayerAnimator->set_integer("Passiv", 0);
  PlayerAnimator->set_integer("Attack", 0);
  disarm({MyLeftHand, MyRightHand});
}

void InputScript::EndOfBlock() {
  PlayerAnimator->set_integer("Block", 0);
  PlayerAnimator->set_integer("Attack", 0);
  disarm({MyLeftHand, MyRightHand});
}

void InputScript::CheckDistance(float neededDistance) {
  // The test is strict and a missing look counts as far: with 1.5 needed, a Distance of 1.2 writes
  // 0 and one of 1.5 writes 1.
  PlayerAnimator->set_float("distance", look && look->Distance < neededDistance ? 0.0f : 1.0f);
}

void InputScript::IdleEnd() {
  int r = random().range(0, 1000);
  // The integer division has to come before the cast, as it puts the value on steps of 0.25: r =
  // 730 gives 3 and then 0.75.
  PlayerAnimator->set_float("IdleFloat2", static_cast<float>(r / 200) * 0.25f);
  PlayerAnimator->set_integer("IdleInt", 0);
}

void InputScript::EndOfMovement() {
  for (const char* b : {"StepForward", "StepBackward", "StepRight", "StepLeft", "BigStepBackward",
                        "BigStepForward", "BigStepLeft", "BigStepRight"})
    PlayerAnimator->set_bool(b, false);
}

void InputScript::GotHitted2() {
  // One landed hit starts one reaction; clearing the flag below keeps a repeated event from
  // playing it again.
  if (!HittedEnemyBool) return;
  PassivFunction();
  HittedEnemyBool = false;
}

void InputScript::KnockDown_SoundF() {
  if (KnockDownSoundGO && GroundKOSound) KnockDownSoundGO->play_one_shot(GroundKOSound);
}

void InputScript::signature_sound(const std::shared_ptr<AudioClip>& clip) {
  if (!ZelvoVarrBool || !clip) return;
  if (auto* source = object().get<AudioSource>()) source->play_one_shot(clip);
}
void InputScript::ZelvoVarrPunchSound() { signature_sound(ZelvoVarrPunchClip); }
void InputScript::ZelvoVarrKickSound_Smal() { signature_sound(ZelvoVarrKick1Clip); }
void InputScript::ZelvoVarrKickSound_Big() { signature_sound(ZelvoVarrKick2Clip); }

void InputScript::HeadBlockBool() {
  // An empty std::function throws when called, hence the test before the call here and in the next
  // handlers.
  if (!AI_Bool && computer_block) computer_block(true);
}
void InputScript::BodyBlockBool() {
  if (!AI_Bool && computer_block) computer_block(false);
}
void InputScript::LowKickBlock() {
  if (!AI_Bool && computer_low_kick_block) computer_low_kick_block();
}
void InputScript::MultiplayerBlock() {
  if (!AI_Bool && Multiplayerbool && computer_block) computer_block(true);
}

void InputScript::HighKick() {
  // PassivFunction reads this id back: 15 is above 12, so the reaction plays at full weight even
  // while the other fighter strikes.
  PlayerAnimator->set_integer("Attack", 15);
  buttons.stand_up[2].shown = false;
}

}  // namespace zub
