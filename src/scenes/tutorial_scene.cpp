#include "scenes/tutorial_scene.h"

#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/tackle.h"
#include "fight/touch_panels.h"
#include "fight/touch_script.h"
#include "fight/tutorial_send.h"
#include "fightflow/arena_script.h"
#include "fightflow/camera_script.h"
#include "fightflow/random_rage.h"
#include "fightflow/sound_takes.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"
#include "platform/audio/source.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/fight_scene_parts.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/panels.h"
#include "scenes/tutorial_panels.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

// The fighters face each other in the middle of the gym's ring, in reach of a step.
// Within clinch range (under 1.5 m), since the grappling lessons give the stick no part.
constexpr glm::vec3 kPlayerAt{-0.5f, 1, 0.5f}, kOpponentAt{0.5f, 1, -0.5f};
constexpr float kPlayerYaw = 135, kOpponentYaw = -45;
constexpr glm::vec3 kCriticalPlayer{0.6f, 1, -0.6f}, kCriticalOpponent{-0.6f, 1, 0.6f};

// The fight camera alone films the lessons: the walk-in's, the break's and the venue's stay dark. It
// runs once everything, the venue included, has woken.
class OnlyCamera : public Component {
 public:
  Object* keep = nullptr;
  void Start() override {
    for (const auto& o : scene().objects())
      if (o->get<Camera>() && o.get() != keep) o->set_active(false);
    keep->set_active(true);
  }
};

// The first special button says what the lesson's move is.
void relabel(Button& button, const char* word, char32_t glyph) {
  int texts = 0;
  for (Object* child : button.object().children())
    if (auto* text = child->get<Text>()) text->text = texts++ == 0 ? word : theme::icon::text(glyph);
}

Object* mark(Scene& scene, const char* name, glm::vec3 at) {
  Object* o = scene.create(name);
  o->set_position(at);
  return o;
}

// The computer as the lessons switch it: footwork, combat and its flags.
void computer_seams(TutorialSeams& s, Object* computer) {
  s.computer_active = [computer](bool movement, bool combat) {
    if (auto* m = computer->get<AIMovement>()) m->set_enabled(movement);
    if (auto* c = computer->get<AICombat>()) c->set_enabled(combat);
  };
  s.computer_no_attacks = [computer](bool off) {
    if (auto* c = computer->get<AICombat>()) c->NoAttacksAIBool2 = off;
  };
  s.computer_tutorial = [computer](bool on) {
    if (auto* c = computer->get<AICombat>()) c->TutorialBool = on;
  };
  s.computer_ground = [computer](bool on) {
    if (auto* c = computer->get<AICombat>()) c->GroundBool2 = on;
  };
  s.computer_never_defends = [computer] {
    if (auto* c = computer->get<AICombat>()) c->Blockchance = 0;
    if (auto* in = computer->get<InputScript>()) in->DodgeChance = 0;
  };
}

// Hands the fight's lesson hooks to the driver: the touch control's punches and backward steps, the
// life models' blocks and the finish, the struggle bar's contests and the ground game's start.
void lesson_hooks(const FightParts& p, TutorialScript* t) {
  LessonSeams& l = p.touch->lessons;
  l.jab = [t] { t->Tutorial_Jab(); };
  l.hooks = [t] { t->TutorialHooks(); };
  l.uppercut = [t] { t->Tutorial_UpperCut(); };
  l.body_punches = [t] { t->TutorialBodyPunches(); };
  l.backward = [t](bool big) {
    if (big)
      t->RecieveResult_Moevemnt_Backward_1_BIG();
    else
      t->RecieveResult_Moevemnt_Backward_1();
  };
  p.player.health->seams.tutorial_blocks = [t] { t->RecievesBlocks(); };
  p.opponent.health->seams.tutorial_critical_end = [t] { t->CriticalEventEnd(); };
  CornerMiniGame* bar = p.struggle_bar;
  bar->TutorialBool = true;
  t->seams.computer_takedown = [c = p.controller, bar] {
    c->ComputerTakedown(random().range(1, 4));
    bar->AI_TackleDown();
  };
  StruggleSeams& s = bar->seams;
  s.tutorial_takedown = [t] { t->FreezeTutorial_TakeDown(); };
  s.tutorial_clinch = [t] { t->FreezeTutorial_Clinch(); };
  s.tutorial_bottom_hints = [t] { t->FreezeGround_bottom_Clinch_Hints(); };
  s.tutorial_clinch_ended = [t] { t->EndOf_Clinch_Event_Tutorial(); };
  s.tutorial_ground_ended = [t] { t->END_Ground(); };
  for (Object* root : {p.player.root, p.opponent.root})
    if (auto* tackle = root->get<Tackle>()) {
      tackle->TutorialBool = true;
      tackle->seams.tutorial_ground_hints = [t] { t->FreezeTutorial_Ground_PunchesHints(); };
    }
  // The ground lesson ticks off the top buttons as they are used; the submission also brings its hint,
  // whose continue ends the lesson.
  if (auto* mine = p.player.root->get<Tackle>()) {
    auto button = [](Object* o) { return o ? o->get<Button>() : nullptr; };
    if (Button* elbow = button(mine->SuperBunchBtn1)) ZUB_ACTION(elbow, TutorialScript, t, PressedElbow);
    if (Button* hammer = button(mine->SuperBunchBtn2)) ZUB_ACTION(hammer, TutorialScript, t, PressedHammer);
    if (Button* hold = button(mine->SuperBunchBtn3)) {
      ZUB_ACTION(hold, TutorialScript, t, PressedSubmission);
      ZUB_ACTION(hold, TutorialScript, t, FreezeSubmissionHints_FUNC);
    }
  }
  if (auto* send = p.player.root->get<Tutorial_Send>()) {
    send->TutorialBool = true;
    send->TutorialGO_steps = [t](const std::string& step) { t->step_reported(step); };
    send->TutorialGO_punches = [t](const std::string& punch) { t->punch_reported(punch); };
  }
}

// The way out at any time: a corner button and the back key, which ask first.
void leave_button(Object& screen) {
  Button* leave = theme::icon_button(screen, theme::icon::close, "LEAVE");
  leave->object().get<RectTransform>()->place({0, 1}, {0, 1}, {24, -132}, {148, 64});
  theme::Dialog ask = theme::dialog(screen, "LEAVE THE TUTORIAL?",
                                    "You can come back to it from the main menu.", "LEAVE", "STAY");
  ask.root->set_active(false);
  Object* dialog = ask.root;
  leave->add_action("Dialog.Open", [dialog] {
    dialog->set_active(true);
    if (auto* m = dialog->get<theme::PanelMotion>()) m->show();
  });
  auto* hub = screen.add<LoadLevel>();
  ask.confirm->add_action("Tutorial.Leave", [] { time().time_scale = 1; });
  ZUB_ACTION(ask.confirm, LoadLevel, hub, LoadLevelFunc, std::string(scene_names::MainMenu));
  theme::bind_back_key(*leave);
  theme::bind_back_key(*ask.cancel);
}

void build(Scene& scene) {
  Arena_Script::next_fight = VenueChoice{Venue::gym, VenueColour::none};
  FightParts p = build_fight_scene(scene, {.fight_end = false});
  p.spawn->TutorialBool = true;
  // No walk-in, bell or rounds: the lessons run the fight.
  p.start->set_enabled(false);
  p.controller->set_enabled(true);
  p.hud.bars->set_active(true);
  p.hud.controls->set_active(true);
  p.hud.stick->set_active(false);
  p.hud.clock_plate->set_active(false);
  p.hud.skip->object().set_active(false);
  scene.create("OnlyFightCamera")->add<OnlyCamera>()->keep = &p.camera->object();
  // The walk to the centre turns the facing on in a fight; here the fighters start in the centre.
  p.player.look->set_enabled(true);
  p.opponent.look->set_enabled(true);
  p.player.root->set_position(kPlayerAt);
  p.player.root->set_euler_angles({0, kPlayerYaw, 0});
  p.opponent.root->set_position(kOpponentAt);
  p.opponent.root->set_euler_angles({0, kOpponentYaw, 0});

  // The special buttons gather on an attack bar that the lessons show and hide.
  Object* attack_bar = scene.create("AttackBar", p.hud.controls);
  attack_bar->add<RectTransform>()->stretch();
  for (Button* b : p.player.input->SuperPunchBtn) b->object().set_parent(attack_bar, false);
  attack_bar->set_active(false);

  Object* driver = scene.create("Tutorial");
  driver->add<AudioSource>();
  auto* success = driver->add<PlaySingleAudio>();
  success->SoundFile = sound_take("Success");
  auto* t = driver->add<TutorialScript>();
  t->success = success;
  t->Player1GO = p.player.root;
  t->Player2GO = p.opponent.root;
  t->touch = p.touch;
  t->Main_Cam = &p.camera->object();
  t->SoundGO = scene.create("TutorialVoice")->add<AudioSource>();
  t->YouGotIt = sound_take("YouGotIt");
  t->Yess = sound_take("Yes");
  t->YouGotI2 = sound_take("WellDone");
  t->CashSound = sound_take("Cash");
  t->Joy_Stick_GO = p.hud.stick;
  t->JoyStick_Off_Check_Quit_GO = p.hud.stick->add<JoyStickShow>();
  t->MinibarGO = &p.struggle_bar->object();
  t->MiniBarBtnGO = p.struggle_tap;
  t->AttackBar_GO = attack_bar;
  t->ATTACK_Btn1 = p.player.input->SuperPunchBtn[0];
  t->ATTACK_Btn2 = p.player.input->SuperPunchBtn[1];
  t->ATTACK_Btn3 = p.player.input->SuperPunchBtn[2];
  t->Players_Border_GO = p.hud.bars;
  t->BodyPlayer1 = &p.hud.player.body->object();
  t->BodyPlayer2 = &p.hud.opponent.body->object();
  t->CriticalPos1 = mark(scene, "CriticalPos1", kCriticalPlayer);
  t->CriticalPos2 = mark(scene, "CriticalPos2", kCriticalOpponent);
  t->CamPos2 = mark(scene, "CamPos2", kCriticalPlayer + glm::vec3(-1.8f, 0.9f, -1.8f));
  // The rage lesson wakes the player's rage object, which rages at once and reports its end.
  Object* rage = p.player_rage;
  if (auto* r = rage->get<RandomRage>()) {
    r->chance = {100, 0.2f};
    r->seams.tutorial_rage_ended = [t] { t->Reset_Rage_Event(); };
  }
  t->Rage_SoundGO = rage;
  computer_seams(t->seams, p.opponent.root);
  t->seams.computer_active(false, false);  // he waits for the blocking lesson
  t->seams.computer_no_attacks(true);
  // Nobody is finished, and no stun fills, before the critical lesson.
  for (HealthScript* h : {p.player.health, p.opponent.health}) {
    h->LifeFloor = 1;
    h->TutorialBool_Critical = true;
  }
  t->seams.camera_follows = [camera = p.camera](bool on) { camera->set_enabled(on); };
  lesson_hooks(p, t);

  // The special-move lesson: its two buttons name their move before they throw it, and show at its start.
  Button* punch = p.player.input->SuperPunchBtn[0];
  Button* kick = p.player.input->SuperPunchBtn[1];
  punch->actions.insert(punch->actions.begin(), {action_name("TutorialScript", "PressedSuperPunch"),
                                                 [t] { t->PressedSuperPunch(); }});
  kick->actions.insert(kick->actions.begin(),
                       {action_name("TutorialScript", "PressedSuperKick1"), [t] { t->PressedSuperKick1(); }});

  Object& screen = p.hud.canvas->object();
  const TutorialCards cards = build_tutorial_panels(screen, *t);
  // He keeps his guard down in the blocking lesson, so that he attacks.
  cards.block_start->add_action("Tutorial.OpponentAttacks", [t] { t->seams.computer_never_defends(); });
  Button* first = p.player.input->SuperPunchBtn[0];
  cards.specials_start->add_action("Tutorial.NameTheButton",
                                   [first] { relabel(*first, "SPECIAL", theme::icon::glove); });
  cards.clinch_start->add_action("Tutorial.NameTheButton",
                                 [first] { relabel(*first, "CLINCH", theme::icon::versus); });
  cards.knee_start->add_action("Tutorial.NameTheButton",
                               [first] { relabel(*first, "KNEES", theme::icon::power); });
  cards.takedown_start->add_action("Tutorial.NameTheButton",
                                   [first] { relabel(*first, "TAKEDOWN", theme::icon::takedown); });
  cards.specials_start->add_action("Tutorial.ShowSpecialButtons", [input = p.player.input] {
    for (int i : {0, 1}) input->buttons.stand_up[static_cast<std::size_t>(i)].shown = true;
  });
  leave_button(screen);
}

}  // namespace

void register_tutorial_scene() { Engine::register_scene(std::string(scene_names::Tutorial), build); }

}  // namespace zub
