// The ground game in the fight scene: both fighters' Tackle, the struggle bar with its tap button,
// the ground panels (on top: strike, elbow, hammer, hold; below: strike and three escapes), the
// markers the holds start from, the rage of each fighter and the random ground button, all connected
// to the round flow, the camera, the life models and the computer opponent.
#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fight/tackle.h"
#include "fight/touch_script.h"
#include "fight/tutorial_send.h"
#include "fightflow/camera_script.h"
#include "fightflow/computer_takedown.h"
#include "fightflow/grappling_phase.h"
#include "fightflow/random_rage.h"
#include "fightflow/round_timer.h"
#include "fightflow/sound_takes.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"
#include "fightflow/winning_by_points.h"
#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/fight_scene_parts.h"
#include "scenes/theme/fight_controls.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {

constexpr float kGroundStrikeBase = 50;  // both fighters' ground jab
// A slam, a throw and a trip for a style without takedowns, scaled by the fighter's damage factor.
constexpr std::array<float, 3> kDefaultTakedown{250, 500, 250};
constexpr float kPlayerDamageToTakedown = 3;
// The rage: about half of the fighters rage in a full round (twelve rolls of ten seconds).
constexpr float kRagePercent = 6.5f, kRageInterval = 10;
// The random ground button: about every twenty seconds while it is hidden.
constexpr float kGroundButtonPercent = 10.9f, kGroundButtonInterval = 2;

// Shows the ground buttons that the awards have filled; a press uses one up.
class GroundButtonsShown : public Component {
 public:
  SpecialButtons* buttons = nullptr;
  std::array<Button*, 3> top{}, bottom{};
  void Used(int index) {
    if (!buttons || index < 0 || index > 5) return;
    if (index < 3)
      buttons->top[static_cast<std::size_t>(index)].shown = false;
    else
      buttons->bottom[static_cast<std::size_t>(index - 3)] = false;
  }
  void LateUpdate() override {
    if (!buttons) return;
    for (std::size_t i = 0; i < 3; ++i) {
      if (top[i]) top[i]->object().set_active(buttons->top[i].shown);
      if (bottom[i]) bottom[i]->object().set_active(buttons->bottom[i]);
    }
  }
};

// The takedown button that the random ground roll shows: usable where a takedown on a special button
// would be, hidden again once pressed.
class RandomTakedownButton : public Component {
 public:
  Button* button = nullptr;
  fight::Controller* controller = nullptr;
  LookAtScript* look = nullptr;
  MidPosition* ring = nullptr;
  Animator* opponent = nullptr;
  void Used() { object().set_active(false); }
  void LateUpdate() override {
    const bool free = opponent && opponent->current_state(kGrapplingLayer).is_name("New State");
    const int in_ring = ring ? ring->PlayersInTheRing : 0;
    button->interactable = look && fight::grappling_usable(look->Distance, true, in_ring, free,
                                                           controller->NotCloseToTheEndOfTheRound);
  }
};

// Hands the spawn's values to both fighters' ground game once every component has woken.
class GroundGameSetup : public Component {
 public:
  SpawnScript* spawn = nullptr;
  fight::Controller* controller = nullptr;
  Tackle *mine = nullptr, *theirs = nullptr;
  CornerMiniGame* bar = nullptr;
  void Start() override {
    const GrapplingValues& g = spawn->grappling;
    const FighterMoveSet& m = spawn->player_moves;
    for (Tackle* t : {mine, theirs}) {
      t->Player1SpeedF = g.player_speed;
      t->Player2SpeedF = g.opponent_speed;
      t->Player1_IdleFloat = spawn->Script_Prefab_Player1.IdleFloat;
      t->Player2_IdleFloat = spawn->Script_Prefab_Player2.IdleFloat;
      t->Damage_RegularPunches = kGroundStrikeBase;
    }
    mine->MultiplyDmgValue = g.player_damage;
    mine->TakeDownDamageF = m.TakeDownDamageF;
    mine->Damage_LeftElbow = m.Damage_LeftElbow;
    mine->Damage_RightElbow = m.Damage_RightElbow;
    mine->Damage_LeftGroundHammer = m.Damage_LeftGroundHammer;
    mine->Damage_RightGroundHammer = m.Damage_RightGroundHammer;
    mine->SubmissionList = m.SubmissionList;
    // The random ground button takes the fighter down even where his style has no takedown of its own.
    if (controller && controller->TakeDownList.empty()) {
      controller->TakeDownList = {1, 2, 3};
      for (std::size_t i = 0; i < mine->TakeDownDamageF.size(); ++i)
        mine->TakeDownDamageF[i] = kDefaultTakedown[i] * -g.player_damage / kPlayerDamageToTakedown;
    }
    theirs->MultiplyDmgValue = g.opponent_damage;
    theirs->TakeDownDamageF = g.TakeDownDamageF;
    theirs->Damage_LeftElbow = theirs->Damage_RightElbow = g.computer_strike_damage;
    theirs->Damage_LeftGroundHammer = theirs->Damage_RightGroundHammer = g.computer_strike_damage;
    bar->ArmbarDmg_P1 = m.ArmbarDmg_P1;
    bar->KneeBarDmg_P1 = m.KneeBarDmg_P1;
    bar->GuitineDmg_P1 = m.GuitineDmg_P1;
    bar->ArmbarDmg_P2 = bar->KneeBarDmg_P2 = bar->GuitineDmg_P2 = g.computer_strike_damage;
    bar->Multiplayerbool = spawn->MultiplayerBool;
    // The computer's ground choices run through its own ground game.
    if (auto* combat = theirs->object().get<AICombat>()) {
      combat->ground_moves.regular_attack = [t = theirs] { t->RegularAttacks(); };
      combat->ground_moves.hammer = [t = theirs] { t->HammerSlamGroundF(); };
      combat->ground_moves.elbow = [t = theirs] { t->ElbowGround(); };
      combat->ground_moves.submission = [t = theirs] { t->Submission2(0); };
    }
  }
};

// A marker on the opponent's root: where the other fighter is placed for a hold.
Object* marker(Scene& scene, Object* root, const char* name, glm::vec3 at, float yaw) {
  Object* o = scene.create(name, root);
  o->set_local_position(at);
  o->set_local_euler_angles({0, yaw, 0});
  return o;
}

Button* ground_button(Object& panel, char32_t icon, const char* word, const std::string& key,
                      const char* role, glm::vec2 at, float size = 104) {
  Button* b = theme::action_button(panel, icon, word, key, role, size);
  b->object().get<RectTransform>()->place({1, 0}, {0.5f, 0.5f}, at, {size, size});
  return b;
}

struct StruggleBar {
  Object* root = nullptr;
  CornerMiniGame* game = nullptr;
  Button* tap = nullptr;
};

// The struggle bar: a tall gauge at the right edge with the tap button under it.
StruggleBar struggle_bar(Object& screen) {
  StruggleBar s;
  RectTransform* r = theme::node(screen, "CornerMiniGame");
  r->place({1, 0.5f}, {1, 0.5f}, {-70, 40}, {64, 330});
  s.root = &r->object();
  theme::rounded(*s.root, theme::color::rgb(0x0B0C10, 0.8f), 14);
  RectTransform* fill = theme::node(*s.root, "Fill");
  fill->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 300});
  Image* gauge = theme::flat(fill->object(), theme::color::gold);
  gauge->kind = Image::Kind::filled;
  gauge->fill = Image::Fill::vertical;
  gauge->fill_amount = 0;
  s.game = s.root->add<CornerMiniGame>();
  s.game->ProgressBarImg = gauge;
  s.tap = theme::action_button(*s.root, theme::icon::fist, "TAP", "J", "struggle", 120);
  s.tap->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 1}, {-30, -16}, {120, 120});
  ZUB_ACTION(s.tap, CornerMiniGame, s.game, ButtonPushEnergy);
  return s;
}

// A rage badge: the fire and the word, at the top of the screen on the raging fighter's side.
Object* rage_badge(Object& screen, bool right) {
  RectTransform* r = theme::node(screen, right ? "RageOpponent" : "RagePlayer");
  const float edge = right ? 1.0f : 0.0f;
  r->place({edge, 1}, {edge, 1}, {right ? -40.0f : 40.0f, -124}, {200, 56});
  theme::rounded(r->object(), theme::color::rgb(0x8A1016, 0.9f), 28);
  theme::label(r->object(), theme::icon::text(theme::icon::rage) + " RAGE",
               theme::heading(36, theme::color::gold));
  r->object().set_active(false);
  return &r->object();
}

// One rage object a fighter, woken by the bell; the player's also tints the screen's edge red.
void build_rage(FightParts& parts, Object& screen) {
  RectTransform* glow = theme::filler(screen, "RageGlow");
  theme::flat(glow->object(), theme::color::rgb(0xC0121C, 0.16f))->raycast_target = false;
  glow->object().set_active(false);
  std::vector<RandomRage*> rages;
  for (bool computer : {false, true}) {
    Object* o = parts.scene->create(computer ? "RageComputer" : "RagePlayer");
    o->add<AudioSource>();
    auto* rage = o->add<RandomRage>();
    rage->AIBool = computer;
    rage->chance = {kRagePercent, kRageInterval};
    rage->SoundsGO = o;
    rage->RageSound = sound_take("Rage");
    rage->RageImgPlayer = rage_badge(screen, computer);
    rage->RageBGImage = computer ? nullptr : &glow->object();
    rage->Player1 = parts.player.root;
    rage->Player2 = parts.opponent.root;
    CameraScript* camera = parts.camera;
    rage->seams.camera_rotate_player1 = [camera](bool on) { camera->CamRotatePlayer1 = on; };
    rage->seams.camera_rotate_player2 = [camera](bool on) { camera->CamRotatePlayer2 = on; };
    Object* opponent = parts.opponent.root;
    rage->seams.aggression = [opponent] {
      auto* c = opponent->get<AICombat>();
      return c ? c->MoreAgressivF : 0.0f;
    };
    rage->seams.set_aggression = [opponent](float a) {
      if (auto* c = opponent->get<AICombat>()) c->MoreAgressivF = a;
    };
    o->set_active(false);
    rages.push_back(rage);
    if (!computer) parts.player_rage = o;
  }
  // The rages roll while the fight runs: the bell wakes them, a break or the finale puts them to sleep.
  auto before = parts.start->seams.computer_active;
  parts.start->seams.computer_active = [before, rages](bool on) {
    if (before) before(on);
    for (RandomRage* rage : rages) {
      if (!on && rage->RageBool) rage->Reset();  // a rage never outlasts the round
      rage->object().set_active(on);
    }
  };
}

// The random ground roll and the takedown button it shows among the controls.
void build_random_takedown(const FightParts& parts) {
  Button* b =
      theme::action_button(*parts.hud.controls, theme::icon::takedown, "TAKEDOWN", "4", "takedown", 104);
  b->object().get<RectTransform>()->place({1, 0}, {0.5f, 0.5f}, {-430, 80}, {104, 104});
  b->interactable = false;  // until its first check, in the frame it appears
  auto* shown = b->object().add<RandomTakedownButton>();
  shown->button = b;
  shown->controller = parts.controller;
  shown->look = parts.player.look;
  shown->ring = parts.controller->MidPositionScript;
  shown->opponent = parts.opponent.animator;
  // The fight's controller lives in its own namespace; the action keeps its plain name.
  b->add_action(action_name("Controller", "GroundTakeDowns"),
                [c = parts.controller] { c->GroundTakeDowns(); });
  ZUB_ACTION(b, RandomTakedownButton, shown, Used);
  b->object().set_active(false);
  Object* o = parts.scene->create("RandomGround");
  auto* roll = o->add<RandomGround>();
  roll->chance = {kGroundButtonPercent, kGroundButtonInterval};
  roll->GroundBtnGO = &b->object();
  o->set_active(false);
  auto before = parts.start->seams.computer_active;
  parts.start->seams.computer_active = [before, o](bool on) {
    if (before) before(on);
    o->set_active(on);
  };
}

// The contest the bar is deciding, for the fight's phase.
Contest contest_on(const CornerMiniGame& bar) {
  if (!bar.showing()) return Contest::none;
  if (bar.Clich_Stay_Event) return Contest::clinch;
  if (bar.PlayerTackleDown || bar.AI_TackleDownBool) return Contest::takedown;
  if (bar.Player1_DMG_MiniGame || bar.Player2_DMG_MiniGame) return Contest::submission;
  if (bar.PlayerGetTackledContinue || bar.PlayerPlayer_On_Ground) return Contest::escape;
  return Contest::none;
}

}  // namespace

void build_grappling(FightParts& parts) {
  Scene& scene = *parts.scene;
  const FighterRig& player = parts.player;
  const FighterRig& opponent = parts.opponent;
  CameraScript* camera = parts.camera;
  Object& screen = parts.hud.canvas->object();

  // The player's clip events that only the tutorial listens to.
  player.root->add<Tutorial_Send>();

  // The ground game of each fighter.
  auto* mine = player.root->add<Tackle>();
  auto* theirs = opponent.root->add<Tackle>();
  theirs->AiBool = true;
  for (Tackle* t : {mine, theirs}) {
    t->Player1GO = player.root;
    t->Player2GO = opponent.root;
    t->ControllerScript = parts.controller;
    t->touchscript = parts.touch;
    t->PlayerInput = player.input;
    t->JoyStickGO = parts.hud.stick;
    t->AllButtonsGO = parts.hud.controls;
    t->Player1AudioSource = player.root->get<AudioSource>();
    t->Player2AudioSource = opponent.root->get<AudioSource>();
    t->GroundSound = sound_take("Takedown");
    t->GrapSound = sound_take("Grab");
    t->seams.between_rounds = [] { return StartScript::BetweenTheRoundBool; };
    t->seams.camera_view = [camera](GroundView view, bool on) {
      switch (view) {
        case GroundView::ground:
          camera->GroundBool = on;
          break;
        case GroundView::armbar:
          camera->Armbar_Cam_Bool = on;
          break;
        case GroundView::guillotine:
          camera->Guitine_Cam_Bool = on;
          break;
        case GroundView::kneebar:
          camera->Knee_Bar_Cam_Bool = on;
          break;
      }
    };
    t->seams.camera_ground_to_normal = [camera] { camera->GroundTONormal_Cam(); };
    t->seams.camera_stop_shaking = [camera] { camera->CamShakingBool = false; };
    Object* computer = opponent.root;
    t->seams.computer_grounded = [computer](bool on_top) {
      if (auto* c = computer->get<AICombat>()) {
        c->GroundBool2 = true;
        c->AI_IsON_TOP_Ground_Bool = on_top;
      }
      if (auto* m = computer->get<AIMovement>()) m->set_enabled(false);
    };
    t->seams.computer_stood_up = [computer](bool stay_off) {
      auto* c = computer->get<AICombat>();
      if (c) c->GroundBool2 = c->NoAttacksAIBool2 = false;
      if (stay_off) return;
      if (c) c->set_enabled(true);
      if (auto* m = computer->get<AIMovement>()) m->set_enabled(true);
    };
    t->seams.computer_reset = [computer] {
      if (auto* c = computer->get<AICombat>()) {
        c->set_enabled(false);
        c->GroundBool2 = c->NoAttacksAIBool2 = false;
      }
      if (auto* m = computer->get<AIMovement>()) m->set_enabled(true);
    };
    t->seams.computer_events_free = [computer] {
      if (auto* c = computer->get<AICombat>()) c->NoEventBool = false;
    };
  }
  mine->Player1AnimC = theirs->Player2AnimC = player.animator;
  mine->Player2AnimC = theirs->Player1AnimC = opponent.animator;
  mine->TackleFinalPos = marker(scene, opponent.root, "TackleFinalPos", {0, 0, 0.55f}, 180);
  theirs->TackleFinalPos = marker(scene, player.root, "TackleFinalPos", {0, 0, 0.55f}, 180);
  for (auto [t, other] : {std::pair{mine, opponent.root}, std::pair{theirs, player.root}}) {
    t->EndGroundPosIdleGround = marker(scene, other, "EndGroundPosIdleGround", {0, 0, 0.6f}, 180);
    t->GroundArmbarPos = marker(scene, other, "GroundArmbarPos", {0.35f, 0, 0.15f}, -90);
    t->GuitineStartPos = marker(scene, other, "GuitineStartPos", {0, 0, 0.5f}, 180);
    t->KneeBar_Start_Pos = marker(scene, other, "KneeBar_Start_Pos", {0, 0, -0.65f}, 0);
  }

  // The struggle bar hides itself when it wakes with the scene, so that the first contest finds it
  // awake: woken by that contest instead, it would hide the bar the contest had just shown.
  StruggleBar bar = struggle_bar(screen);
  bar.game->Player_1 = player.root;
  bar.game->Player_2 = opponent.root;
  if (auto* brain = opponent.root->get<AICombat>()) brain->MiniGameBorderScript = bar.game;
  parts.spawn->AI_CornerMinigame = bar.game;
  bar.game->serve(parts.controller->seams);
  Tackle::serve(bar.game->seams, mine, theirs);
  for (Tackle* t : {mine, theirs}) t->MiniGame = bar.game;
  bar.game->seams.camera_shaking = [camera](bool on) { camera->CamShakingBool = on; };
  bar.game->seams.camera_off_the_ground = [camera] { camera->GroundBool = false; };

  // The ground panels: on top, the strike and the three awarded moves; below, the strike and three escapes.
  RectTransform* ground = theme::filler(screen, "GroundBar");
  ground->object().set_active(false);
  for (Tackle* t : {mine, theirs}) t->GroundBarGO = &ground->object();
  // An escape's bar takes the place of the ground panel; a grappling start, that of the stand-up buttons.
  bar.game->seams.hide_ground_buttons = [g = &ground->object()] { g->set_active(false); };
  parts.controller->seams.hide_ground_buttons = [c = parts.hud.controls] { c->set_active(false); };
  Button* strike =
      ground_button(ground->object(), theme::icon::fist, "STRIKE", "J", "ground strike", {-180, 90}, 128);
  ZUB_ACTION(strike, Tackle, mine, RegularAttacks);
  RectTransform* top = theme::filler(ground->object(), "ActivGroundBar");
  RectTransform* below = theme::filler(ground->object(), "PassivGroundBar");
  for (Tackle* t : {mine, theirs}) {
    t->Activ_Ground_Bar = &top->object();
    t->Passiv_Ground_Bar = &below->object();
  }
  auto* shown = ground->object().add<GroundButtonsShown>();
  shown->buttons = &player.input->buttons;
  const glm::vec2 at[3] = {{-330, 80}, {-300, 210}, {-170, 260}};
  const std::pair<char32_t, const char*> top_moves[3] = {
      {theme::icon::elbow, "ELBOW"}, {theme::icon::hammer, "HAMMER"}, {theme::icon::hold, "SUBMIT"}};
  for (int i = 0; i < 3; ++i) {
    const std::string key = std::to_string(i + 1);
    Button* b = ground_button(top->object(), top_moves[i].first, top_moves[i].second, key,
                              ("ground" + key).c_str(), at[i]);
    ZUB_ACTION_WITH(b, GroundButtonsShown, shown, Used, i);
    if (i == 0) ZUB_ACTION(b, Tackle, mine, ElbowGround);
    if (i == 1) ZUB_ACTION(b, Tackle, mine, HammerSlamGroundF);
    if (i == 2) ZUB_ACTION(b, Tackle, mine, RandomSubmission);
    shown->top[static_cast<std::size_t>(i)] = b;
    Button* e =
        ground_button(below->object(), theme::icon::escape, "ESCAPE", key, ("ground" + key).c_str(), at[i]);
    ZUB_ACTION_WITH(e, GroundButtonsShown, shown, Used, i + 3);
    ZUB_ACTION_WITH(e, Tackle, mine, Submission2, i + 1);
    shown->bottom[static_cast<std::size_t>(i)] = e;
  }
  mine->SuperBunchBtn1 = &shown->top[0]->object();
  mine->SuperBunchBtn2 = &shown->top[1]->object();
  mine->SuperBunchBtn3 = &shown->top[2]->object();
  mine->SuperPassivBtn1 = &shown->bottom[0]->object();
  mine->SuperPassivBtn2 = &shown->bottom[1]->object();
  mine->SuperPassivBtn3 = &shown->bottom[2]->object();

  // The life models ask about the ground game.
  for (const FighterRig* rig : {&player, &opponent}) {
    HealthSeams& s = rig->health->seams;
    s.player_lies_at_bottom = [mine] { return mine->Player1_LAY_On_Ground_Bool; };
    s.submission_on_bar = [g = bar.game] { return g->showing() && g->SubmissionEventInt != 0; };
    s.struggle_bar_showing = [g = bar.game] { return g->showing(); };
    // The striker gets up: the top fighter's component, the other one's for the victim.
    Tackle* striker = rig == &player ? theirs : mine;
    s.end_ground_from_top = [striker] { striker->GetOutOfGround_FromTop(); };
    s.end_ground_phase = [mine] { mine->DeactivateGround(); };
  }
  parts.start->seams.computer_on_ground = [computer = opponent.root, g = bar.game] {
    auto* c = computer->get<AICombat>();
    return (c && c->GroundBool2) || g->showing();
  };
  parts.start->seams.end_ground_phase = [mine] { mine->DeactivateGround(); };
  parts.decision->seams.computer_on_ground = parts.start->seams.computer_on_ground;
  parts.start->phases.grappling = [g = bar.game, mine, a = player.animator, computer = opponent.root] {
    auto* c = computer->get<AICombat>();
    return grappling_phase(contest_on(*g), a->current_state(kGrapplingLayer).name,
                           mine->Player1_LAY_On_Ground_Bool, c && c->GroundBool2);
  };
  parts.decision->seams.end_ground_phase = [mine] { mine->DeactivateGround(); };

  build_rage(parts, screen);
  build_random_takedown(parts);

  auto* starter = scene.create("ComputerTakedown")->add<ComputerTakedownStarter>();
  starter->controller = parts.controller;
  starter->bar = bar.game;
  starter->look = player.look;
  starter->ring = parts.controller->MidPositionScript;
  starter->rounds = parts.start->object().get<RoundTimer>();
  starter->computer = opponent.root;

  auto* setup = scene.create("GroundGameSetup")->add<GroundGameSetup>();
  setup->spawn = parts.spawn;
  setup->controller = parts.controller;
  setup->mine = mine;
  setup->theirs = theirs;
  setup->bar = bar.game;
  parts.struggle_bar = bar.game;
  parts.struggle_tap = bar.tap;
}

}  // namespace zub
