// The controller's frame: the clinch glide, the grappling buttons and close quarters.
#include <cmath>

#include "fight/controller.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/smooth_damp.h"
#include "platform/ui/button.h"

namespace zub::fight {

// Does the controller's work for each frame: Update glides the player to the clinch position,
// refreshes the grappling buttons, reads the developer keys and last stops a forward step at close
// range. The glide is switched on by clinch() through ClinchPosFixBool and switches itself off.
// The buttons depend on the distance in the player's LookAtScript and on the opponent's animator
// state.
Controller::Controller() = default;

bool grappling_usable(float distance, bool takedown, int players_in_ring, bool opponent_free,
                      bool round_ending) {
  return distance > 0.35f && distance < 1.5f && (!takedown || players_in_ring == 2) && opponent_free &&
         !round_ending;
}

void Controller::update_grappling_buttons() {
  InputScript* in = player_input();
  LookAtScript* l = look(PlayerAnimator);
  if (!in || !l) return;
  bool opponent_free = OtherPlayerAnimC && OtherPlayerAnimC->current_state(5).is_name("New State");
  // Without MidPositionScript the count is 0, which turns takedowns off but leaves clinches
  // usable.
  int in_ring = MidPositionScript ? MidPositionScript->PlayersInTheRing : 0;
  for (int i = 0; i < 3; ++i) {
    const StandUpButton& b = in->buttons.stand_up[i];
    if (!b.grappling || !in->SuperPunchBtn[i]) continue;
    in->SuperPunchBtn[i]->interactable = grappling_usable(l->Distance, b.kind == SpecialKind::takedown,
                                                          in_ring, opponent_free, NotCloseToTheEndOfTheRound);
  }
}

void Controller::Update() {
  if (!PlayerAnimator) return;
  float dt = time().delta_time;
  if (ClinchPosFixBool && ClinchStayPos) {
    Object& p = PlayerAnimator->object();
    p.set_position(smooth_damp(p.position(), ClinchStayPos->position(), SmoothV, 1.5f, dt));
    SmoothF += dt;
    // Elapsed time ends the glide, wherever he then stands; SmoothF returns to 0 for the next one.
    if (SmoothF > 1.5f) {
      ClinchPosFixBool = false;
      SmoothF = 0;
    }
  }
  update_grappling_buttons();
  developer_keys();
  // Tested after developer_keys(), so a D press in the same frame cannot start a step below 0.75.
  if (LookAtScript* l = look(PlayerAnimator); l && l->Distance < 0.75f)
    PlayerAnimator->set_bool("StepForward", false);
}

}  // namespace zub::fight
