// The computer's grappling decisions: when it starts a clinch, and what it does on the ground.
#include <algorithm>
#include <string>

#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/ai_rules.h"
#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr float kClinchTryAfter = 19;   // seconds of fighting before a try
constexpr float kClinchTryReset = -30;  // the timer after a try: tries are 49 s apart or more
constexpr float kClinchTryNear = 0.35f;
constexpr float kClinchTryFar = 1.4f;
constexpr float kClinchStartFar = 1.5f;
constexpr int kClinchPunchesNeeded = 60;  // divided by the ground class
constexpr int kClinchChanceCap = 4499;    // of 10000: 45 % at most
constexpr float kClinchApart = 0.8f;
constexpr float kKneeClinchApart = 0.95f;
constexpr float kGroundCadence = 0.45f;
constexpr int kTopSpecialsBeforePause = 3;
constexpr float kGroundPauseTimer = -3;

}  // namespace

void AICombat::clinch_try(float dt) {
  // The timer runs on through the refusals below, so once it is past 19 each pass tests again
  // until a draw is made; the draw resets it, won or lost.
  GroundTimerF += dt;
  if (GroundTimerF <= kClinchTryAfter) return;
  if (!MidPositionScript || MidPositionScript->PlayersInTheRing != 2 || NoEventBool || GroundBool2) return;
  if (!player_free() || !AI_LoockAtScript) return;
  float d = AI_LoockAtScript->Distance;
  if (d <= kClinchTryNear || d >= kClinchTryFar) return;
  int punches = AI_Inputscript ? AI_Inputscript->tally.TotalPunches : 0;
  // Class 1 needs more than 60 punches and class 2 more than 30; the max keeps a class of 0 from
  // dividing by zero.
  if (punches <= kClinchPunchesNeeded / std::max(GroundFighterInt, 1)) return;
  int c = random().range(0, 10000);
  // The division drops the fraction: with RandomGroundF at 30, a draw of 2999 gives 29 and passes,
  // while 3000 gives 30 and fails. With 60 the cap decides instead, and 4500 fails.
  if (c <= kClinchChanceCap && RandomGroundF > static_cast<float>(c / 100) && !NotCloseToTheEndOfTheRound &&
      player1HealthScript) {
    for (const std::string& kind : player1HealthScript->SpecialGenerationList) {
      if (kind != "CD" && kind != "CK") continue;
      // One try starts one clinch at most: the round count raised below shuts out the rest of the
      // list.
      if (ClinchTwice2 >= GroundFighterInt || NoTMoreThenOneClinchEvent2 != 0) continue;
      clinch(kind == "CK");
      ++ClinchTwice2;
      ++NoTMoreThenOneClinchEvent2;
    }
  }
  GroundTimerF = kClinchTryReset;
}

// The computer pulls the player in: both held still and facing along their old line, the player where
// he stood, and the struggle bar decides it.
void AICombat::clinch(bool knee) {
  // The refusals come before the first change, so a clinch that cannot start leaves controls,
  // colliders and flags as they were.
  if (!AI_LoockAtScript || !AI_Animator || !Player1Animator) return;
  float d = AI_LoockAtScript->Distance;
  if (d <= kClinchTryNear || d >= kClinchStartFar) return;
  if (!MidPositionScript || MidPositionScript->PlayersInTheRing != 2) return;
  GroundTimerF = kClinchTryReset;
  if (auto* in = Player1Animator->object().get<InputScript>()) in->NoEventBool = true;
  NoEventBool = true;
  if (touchscript) touchscript->set_enabled(false);
  if (JoyStickGO) JoyStickGO->set_active(false);
  if (ControllerPlayer1) call(ControllerPlayer1->seams.hide_ground_buttons);
  if (AIMovement) AIMovement->set_enabled(false);
  NoAttacksAIBool2 = true;
  if (ControllerPlayer1) ControllerPlayer1->ColliderOff();
  Object& own = object();
  Object& player = Player1Animator->object();
  for (Object* o : {&own, &player}) {
    // As triggers with kinematic bodies, the two can be placed close together without the physics
    // pushing them apart.
    if (auto* c = o->get<CapsuleCollider>()) c->set_trigger(true);
    if (auto* b = o->get<Rigidbody>()) b->set_kinematic(true);
  }
  for (LookAtScript* l : {AI_LoockAtScript, playerLookAtScript})
    if (l) {
      l->InstantRotation();
      l->FacingSmmoth = false;
      l->TimerFloat = 0;
    }
  AI_Animator->rebind();
  Player1Animator->rebind();
  // The numbers go in pairs, computer and player: 200 with 201, or 202 with 203 for the knee.
  AI_Animator->set_integer("SubmissionInt", knee ? 202 : 200);
  Player1Animator->set_integer("SubmissionInt", knee ? 203 : 201);
  Dir = own.position() - player.position();
  for (LookAtScript* l : {AI_LoockAtScript, playerLookAtScript})
    if (l) l->InstantRotation();
  float apart = knee ? kKneeClinchApart : kClinchApart;
  // Two fighters on the same spot give a line of zero length, which cannot be normalized, so the z
  // axis stands in.
  glm::vec3 unit = glm::length(Dir) > 0 ? glm::normalize(Dir) : glm::vec3(0, 0, 1);
  own.set_position(player.position() + unit * apart);
  // With the player at x = 2 and the computer at 3.2, a clinch without the knee moves the computer
  // to 2.8, and 2.8 - 0.8 leaves the player at 2.
  player.set_position(own.position() - unit * apart);
  if (ClinchStayPos) own.set_rotation(ClinchStayPos->rotation());
  if (MiniGameBorderScript) MiniGameBorderScript->StartStay_Clinch_Attacker(false);
}

void AICombat::ground_step(float dt) {
  if (DeactivateGroundForNow) return;
  AttackTimer += dt;
  RandomAttack = combat_draw(random(), 2);
  if (AttackTimer > kGroundCadence) {
    ON_GroundAI();
    AttackTimer = 0;
  }
}

void AICombat::ground_pause_test() {
  if (Submission_ON_TopCounter < kTopSpecialsBeforePause || !Player1Animator) return;
  const auto& s = Player1Animator->current_state(5);
  // In any other state the count is kept, so the test is repeated after the next attack from the
  // top.
  if (!s.is_name("IdleDefender") && !s.is_name("RightPunchDefender") && !s.is_name("LeftPunchDefender"))
    return;
  Submission_ON_TopCounter = 0;
  DeactivateGroundForNow = true;
  // The timer has to climb from -3 past 0.45 before the next ground attack, and ground_step does
  // not advance it while the pause lasts.
  AttackTimer = kGroundPauseTimer;
  if (RandomAttack == 2) SpecialAttackPunches = 0;
}

void AICombat::ON_GroundAI() {
  guard_down();
  // With 7 needed, a special is ready from the eighth blow.
  bool ready = SpecialAttackPunches > neededSpecialPunches;
  bool top = AI_IsON_TOP_Ground_Bool;
  // Underneath, pick 1 stays a plain attack even with a special ready, and the blow count is kept;
  // on top, a ready special is used whichever pick was drawn.
  if (!ready || (!top && RandomAttack == 1)) {
    call(ground_moves.regular_attack);
    if (top) ground_pause_test();
    return;
  }
  if (top) {
    if (RandomAttack == 1) {
      call(ground_moves.hammer);
      SpecialAttackPunches = 0;
      ++Submission_ON_TopCounter;
    } else {
      ++Submission_ON_TopCounter;
      call(ground_moves.elbow);
      SpecialAttackPunches = 0;
    }
    ground_pause_test();
    return;
  }
  // Underneath with a special ready: a submission only while the player strikes from above.
  if (!Player1Animator) return;
  const auto& s = Player1Animator->current_state(5);
  // Returning here keeps the blow count, so the special stays ready for a later pass. In the
  // tutorial the count is cleared below without a submission.
  if (!s.is_name("IdleAttacker") && !s.is_name("Ground_RightJab") && !s.is_name("GroundLeftJab")) return;
  if (!TutorialBool) call(ground_moves.submission);
  SpecialAttackPunches = 0;
}

}  // namespace zub
