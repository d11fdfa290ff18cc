// "CareerShow": the career fighter against the chosen stage's opponent, as a fight poster, and the
// countdown to the fight.
#include "career/load_career_fighters.h"
#include "platform/audio/clip.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/career_scenes.h"
#include "scenes/fighter_card.h"
#include "scenes/fighter_stage.h"
#include "scenes/loading_cover.h"
#include "scenes/versus_poster.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "shell/scene_steps.h"

namespace zub {
namespace {

void build(Scene& scene) {
  const FighterStage stage = fighter_stage(scene);
  // The poster supplies the spots, labels and hubs; the rest of the function connects them to the
  // component that loads the two fighters.
  VersusPoster poster = versus_poster(scene, stage, "CAREER FIGHT");
  auto* show = poster.controller->add<Load_Career_Fighters>();
  show->Player1.anchor = poster.left_spot;
  show->Player2.anchor = poster.right_spot;
  show->Player1Labels = poster.left;
  // Boosts is set after the label set is assigned, because that assignment would overwrite it. The
  // opponent's labels get none here.
  show->Player1Labels.RecalcBoosts = poster.controller->add<Boosts>();
  show->Player2Labels = poster.right;
  show->StageText = poster.event;
  // The models are asked for when the hub calls this, not now, when no fighter has been loaded
  // yet.
  poster.fight_hub->ReadyFighters = [show] { return show->shown_models(); };
  ZUB_ACTION(poster.frame.back, LoadLevel, poster.back_hub, LoadLevelFunc, "Career");
}

}  // namespace

void register_career_show_scene() { Engine::register_scene("CareerShow", build); }

}  // namespace zub
