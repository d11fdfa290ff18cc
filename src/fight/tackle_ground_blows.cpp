// The actions of the ground phase: the ground jab, the buttons' elbows and hammer fists, the damage
// of every ground and clinch blow at its impact event, the three holds and the escape from below.
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/tackle.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace zub {
namespace {

constexpr int kClinchBlow = 700;           // the event's code for a blow in the clinch hold
constexpr float kBlowFromBelow = 0.5f;     // a blow from the bottom does half
constexpr float kClinchBlowFactor = 4;     // a clinch blow, times the bar's fill
constexpr float kVariantContestDelay = 5;  // the variant hold's contest starts later
// Codes written to SubmissionEventInt. They differ from the entries of SubmissionList: entry 2
// starts the kneebar, whose code is 5, and entry 3 the guillotine, whose code is 4.
constexpr int kArmbarEvent = 1, kGuillotineEvent = 4, kKneebarEvent = 5;

// A null animator counts as being in no state, so callers need no check of their own.
bool in_state(Animator* animator, int layer, std::string_view state) {
  return animator && animator->current_state(layer).name == state;
}

}  // namespace

// The next jab is picked from the state now playing on the grappling layer, not from a counter as
// with the elbows and hammers.
void Tackle::RegularAttacks() {
  if (!Player1AnimC) return;
  if (on_top()) {
    if (in_state(Player1AnimC, kGrapplingLayer, "IdleAttacker")) Player1AnimC->set_trigger("GroundJabLeft");
    Player1AnimC->set_trigger(in_state(Player1AnimC, kGrapplingLayer, "GroundLeftJab") ? "GroundJabLeft"
                                                                                       : "GroundJabRight");
  } else {
    // From below the hands alternate: while LeftPunchDefender plays the right is asked for, and in
    // any other state the left.
    Player1AnimC->set_trigger(in_state(Player1AnimC, kGrapplingLayer, "LeftPunchDefender")
                                  ? "GroundJabRDefender"
                                  : "GroundJabLDefender");
  }
}

// Jab triggers still pending are dropped first, so a queued jab does not play after the elbow. The
// counter is raised before the test: from 0, the first elbow is the right, the second the left.
// SpecialGroundPunches stays set until Player1GroundAttack uses it up.
void Tackle::ElbowGround() {
  if (Player1AnimC) {
    Player1AnimC->reset_trigger("GroundJabRight");
    Player1AnimC->reset_trigger("GroundJabLeft");
    Player1AnimC->set_trigger(++ElbowCounter % 2 == 1 ? "GRElbowRight" : "GRElbowLeft");
  }
  SpecialGroundPunches = true;
  set_shown(SuperBunchBtn1, false);
}

// Works as ElbowGround does but with its own counter, so an elbow thrown in between does not
// disturb the order of the hammers.
void Tackle::HammerSlamGroundF() {
  if (Player1AnimC) {
    Player1AnimC->reset_trigger("GroundJabRight");
    Player1AnimC->reset_trigger("GroundJabLeft");
    Player1AnimC->set_trigger(++HammerCounter % 2 == 1 ? "GRHammerRight" : "GRHammerLeft");
  }
  SpecialGroundPunches = true;
  set_shown(SuperBunchBtn2, false);
}

// Turns the state playing at the impact into DamageValue2. Jabs are scaled by MultiplyDmgValue,
// while elbows and hammers take their own field with the sign flipped. With Damage_RegularPunches
// at -10 and a multiplier of 2, a jab from the top gives -20 and one from below -10. A state that
// is not listed leaves the previous value in place.
void Tackle::CheckDamageValue() {
  const auto state = Player1AnimC ? Player1AnimC->current_state(kGrapplingLayer).name : std::string_view{};
  if (state == "Ground_RightJab" || state == "GroundLeftJab")
    DamageValue2 = Damage_RegularPunches * MultiplyDmgValue;
  else if (state == "GroundHammerRight")
    DamageValue2 = -Damage_RightGroundHammer;
  else if (state == "GroundHammerLeft")
    DamageValue2 = -Damage_LeftGroundHammer;
  else if (state == "ElbowRight")
    DamageValue2 = -Damage_RightElbow;
  else if (state == "ElbowLeft")
    DamageValue2 = -Damage_LeftElbow;
  else if (state == "RightPunchDefender" || state == "PassivGroundLeft")
    DamageValue2 = Damage_RegularPunches * MultiplyDmgValue * kBlowFromBelow;
}

// LifeFloat carries the damage into GetLifeGround, so it has to be written before each call. A
// pending elbow or hammer is checked first and wins even over the clinch code; the flag is cleared
// so that it counts for one blow.
void Tackle::Player1GroundAttack(int PassivInt) {
  CheckDamageValue();
  HealthScript* opponent = opponent_health();
  if (!opponent) return;
  if (SpecialGroundPunches) {
    opponent->LifeFloat = DamageValue2;
    opponent->GetLifeGround(PassivInt);
    SpecialGroundPunches = false;
  } else if (PassivInt == kClinchBlow) {
    // Without a MiniGame the fill stays 0 and the clinch blow carries no damage. If the player
    // started the clinch, the fill is the bar's height over its maximum, with 0 for an unset
    // maximum to avoid the division; otherwise RegenPowerClinch_AI is taken as it is.
    float fill = 0;
    if (MiniGame)
      fill = MiniGame->Player1_Started_Clinch
                 ? (MiniGame->MaxSizeF > 0 ? MiniGame->height / MiniGame->MaxSizeF : 0)
                 : MiniGame->RegenPowerClinch_AI;
    // DamageValue2 plays no part here. A bar at 30 of 60 gives 0.5, and times 4 that makes the
    // blow worth twice a regular punch after MultiplyDmgValue.
    opponent->LifeFloat = fill * Damage_RegularPunches * MultiplyDmgValue * kClinchBlowFactor;
    opponent->GetLifeGround(kClinchBlow);
    SpecialGroundPunches = false;
  } else {
    opponent->LifeFloat = DamageValue2;
    opponent->GetLifeGround(PassivInt);
  }
}

void Tackle::EndRegularAttack() {
  if (Player1AnimC) Player1AnimC->set_integer("GroundInt", 0);
}

void Tackle::EndGroundPunch() { EndRegularAttack(); }

void Tackle::SubmissionEndOF() {
  if (Player1AnimC) Player1AnimC->set_integer("SubmissionInt", 0);
}

// Goes through SubmissionList in order rather than drawing at random: a list of 3, 1 gives
// guillotine, armbar, guillotine and so on. The wrap is tested before the read, so a list that has
// become shorter is caught too. An unknown entry starts no hold but still uses up its turn. In the
// tutorial it is the guillotine each time and the counter stands still.
void Tackle::RandomSubmission() {
  if (TutorialBool) {
    Submission4();
    return;
  }
  if (SubmissionList.empty()) return;
  if (SubmissionCounter >= static_cast<int>(SubmissionList.size())) SubmissionCounter = 0;
  switch (SubmissionList[SubmissionCounter]) {
    case 1:
      Submission1();
      break;
    case 2:
      Submission5();
      break;
    case 3:
      Submission4();
      break;
    default:
      break;
  }
  ++SubmissionCounter;
}

void Tackle::Submission1() { start_hold(Hold::armbar); }
void Tackle::Submission4() { start_hold(Hold::guillotine); }
void Tackle::Submission5() { start_hold(Hold::kneebar); }

// Shared start of the three holds; they differ only in the row of Kind chosen below. Everything is
// set up at once, and the contest itself follows after kHoldContestDelay.
void Tackle::start_hold(Hold hold) {
  struct Kind {
    int event;
    GroundView view;
    const char *attacker, *defender;
    Object* marker;
    bool with_rotation;
  };
  // The row is built on each call because the markers are members that can change between fights.
  const Kind kind =
      hold == Hold::armbar
          ? Kind{kArmbarEvent, GroundView::armbar, "ArmbarAttacker", "ArmbarDefender", GroundArmbarPos, true}
      : hold == Hold::guillotine ? Kind{kGuillotineEvent,  GroundView::guillotine, "GuitineAttacker",
                                        "GuitineDefender", GuitineStartPos,        true}
                                 : Kind{kKneebarEvent,     GroundView::kneebar, "KneebarAttacker",
                                        "KneebarDefender", KneeBar_Start_Pos,   false};
  if (MiniGame) MiniGame->SubmissionEventInt = kind.event;
  call(seams.camera_view, kind.view, true);
  set_shown(GroundBarGO, false);
  set_shown(SuperBunchBtn3, false);
  both_rebound();
  both_ints("GroundInt", 0);
  if (Player1AnimC) Player1AnimC->set_trigger(kind.attacker);
  if (Player2AnimC) Player2AnimC->set_trigger(kind.defender);
  // Only rotation is frozen from here on; position is left free until an exit sets the constraints
  // again.
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* body = fighter ? fighter->get<Rigidbody>() : nullptr) body->set_constraints(freeze_rotation);
  // Without a marker the hold starts where the pair lies. The kneebar takes over the marker's
  // position but keeps the current rotation.
  if (kind.marker) {
    object().set_position(kind.marker->position());
    if (kind.with_rotation) object().set_rotation(kind.marker->rotation());
  }
  if (MiniGame) {
    bool& flag = hold == Hold::armbar       ? MiniGame->ArmBarBool
                 : hold == Hold::guillotine ? MiniGame->GuitineBool
                                            : MiniGame->KneeBarBool;
    flag = true;
  }
  StartCornerMiniGameWithDelay(kHoldContestDelay);
}

// The variant hold drives the animators through SubmissionInt, 5 for Player1 and 6 for Player2,
// instead of triggers. It borrows the guillotine's marker and sets neither an event code nor a
// hold flag in MiniGame.
void Tackle::Submission3() {
  set_shown(GroundBarGO, false);
  set_shown(SuperBunchBtn3, false);
  both_rebound();
  both_ints("GroundInt", 0);
  if (Player1AnimC) Player1AnimC->set_integer("SubmissionInt", 5);
  if (Player2AnimC) Player2AnimC->set_integer("SubmissionInt", 6);
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* body = fighter ? fighter->get<Rigidbody>() : nullptr) body->set_constraints(freeze_rotation);
  if (GuitineStartPos) {
    object().set_position(GuitineStartPos->position());
    object().set_rotation(GuitineStartPos->rotation());
  }
  StartCornerMiniGameWithDelay(kVariantContestDelay);
}

// MiniGame and AiBool are read when the delay is over, not when it is scheduled, so a change
// during the wait decides which side's contest starts.
void Tackle::StartCornerMiniGameWithDelay(float DelayT) {
  start_routine(after(
      DelayT,
      [this] {
        if (!MiniGame) return;
        if (AiBool)
          MiniGame->StartMiniGameDMG_Player2();
        else
          MiniGame->StartMiniGameDMG_Player1();
      },
      true));
}

// The escape from below: BtnInt 1 to 3 names the passive button that was pressed, which is then
// hidden. Only the opponent is moved to the marker, and the contest starts at once instead of
// after a delay.
void Tackle::Submission2(int BtnInt) {
  set_shown(BtnInt == 3   ? SuperPassivBtn3
            : BtnInt == 2 ? SuperPassivBtn2
            : BtnInt == 1 ? SuperPassivBtn1
                          : nullptr,
            false);
  set_shown(AllButtonsGO, false);
  set_shown(GroundBarGO, false);
  both_rebound();
  both_ints("GroundInt", 0);
  if (Player1AnimC) Player1AnimC->set_trigger("GroundClinchBottom");
  if (Player2AnimC) Player2AnimC->set_trigger("GroundClinchTop");
  if (Object* opponent = opponent_fighter(); opponent && EndGroundPosIdleGround) {
    opponent->set_position(EndGroundPosIdleGround->position());
    opponent->set_rotation(EndGroundPosIdleGround->rotation());
  }
  if (!MiniGame) return;
  // The panel is activated before its contest is started on it.
  MiniGame->object().set_active(true);
  if (AiBool)
    MiniGame->StartContinueMiniGame();
  else
    MiniGame->StartContinueMiniGame_Player_On_Ground();
}

}  // namespace zub
