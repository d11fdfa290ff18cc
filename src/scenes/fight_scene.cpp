// The fight scene: its objects in the order they must wake (the spawn and the venue first), and the
// wiring of the fight's components to each other, to the cameras, the sounds and the screen.
#include "scenes/fight_scene.h"

#include "fight/controller.h"
#include "fight/head_look_controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/load_moves.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fight/touch_script.h"
#include "fightflow/arena_script.h"
#include "fightflow/camera_script.h"
#include "fightflow/computer_in_fight.h"
#include "fightflow/fighter_marks.h"
#include "fightflow/ring_fade.h"
#include "fightflow/round_points.h"
#include "fightflow/round_timer.h"
#include "fightflow/sound_takes.h"
#include "fightflow/sounds.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"
#include "fightflow/winning_by_points.h"
#include "online/online_events.h"
#include "platform/audio/source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "scenes/fight_scene_end.h"
#include "scenes/fight_scene_parts.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

// The corners: the player's is red, the computer's blue, across the ring.
constexpr glm::vec3 kPlayerStart{-1.6f, 1, 1.6f}, kOpponentStart{1.6f, 1, -1.6f};
// Yaw turns from +z toward +x: 135 degrees gives the direction (0.71, -0.71) in x and z, from the
// player's start to the opponent's, and -45 is its opposite. Moving a start off this diagonal
// needs new angles too.
constexpr float kPlayerYaw = 135, kOpponentYaw = -45;  // facing each other across the ring
// The stools lie on the same diagonal as the starts but farther out, about 4.1 from the centre
// instead of 2.3. A y of 1 is the height of the canvas.
constexpr glm::vec3 kPlayerStool{-2.9f, 1, 2.9f}, kOpponentStool{2.9f, 1, -2.9f};
// The bottle in the right glove, in the hand bone's frame: held in the fist, its spout past the thumb.
constexpr glm::vec3 kBottleInGlove{0.06f, 0.0f, 0.04f};
constexpr glm::vec3 kBottleTurn{0, 0, 90};  // degrees

// Every camera this function's callers set up gets the same near clip, background and colour
// grade, so a cut between views changes only the place and the lens. The default field of view
// serves the main camera; the other shots pass narrower ones.
Camera* camera(Scene& scene, const char* name, glm::vec3 at, glm::vec3 look, float fov = 58) {
  Object* o = scene.create(name);
  o->set_position(at);
  o->look_at(look);
  auto* c = o->add<Camera>();
  c->field_of_view = fov;
  c->near_clip = 0.05f;
  c->clear_color = {0.01f, 0.01f, 0.015f, 1};
  auto* grade = o->add<ColorCorrection>();
  grade->contrast = 1.06f;
  grade->saturation = 1.08f;
  return c;
}

// A shot of a fighter from in front of him, a little to his side, at chest height.
Object* corner_shot(Scene& scene, const char* name, glm::vec3 fighter, glm::vec3 toward, float side) {
  // For the red corner's start, front is (0.71, 0, -0.71) and across is (-0.71, 0, -0.71), so a
  // side of 0.7 puts the camera at about (0.31, 2.5, -1.30). The two points must differ, and not
  // only in height, or a normalize here divides by zero.
  const glm::vec3 front = glm::normalize(toward - fighter);
  const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), front));
  const glm::vec3 at = fighter + front * 3.4f + across * side + glm::vec3(0, 1.5f, 0);
  return &camera(scene, name, at, fighter + glm::vec3(0, 0.95f, 0), 44)->object();
}

Object* stool_mark(Scene& scene, const char* name, glm::vec3 at) {
  Object* o = scene.create(name);
  o->set_position(at);
  // Aiming at the centre at the mark's own height keeps the mark level, so whoever takes its
  // rotation does not lean.
  o->look_at(glm::vec3(0, at.y, 0));
  return o;
}

AudioSource* source(Scene& scene, const char* name) { return scene.create(name)->add<AudioSource>(); }

// Effects and the announcer's calls come from sound_take by name, music from AudioClip::load by
// path. The Thai variants have fields of their own beside the ordinary ones.
void load_sounds(Sounds& s, Announcer& a) {
  s.BoxingBellSound = sound_take("Bell");
  s.StartingSound = AudioClip::load("Music/FightLoop");
  s.StartingSoundMuayThai = AudioClip::load("Music/WalkInThai");
  s.NewRoundSound = AudioClip::load("Music/BetweenRounds");
  s.MuayThaiBetweenTheRounds = AudioClip::load("Music/BetweenRoundsThai");
  s.RoundEndsTapping = sound_take("Clapper");
  s.BoxLogoSound = sound_take("LogoWhoosh");
  s.WinSound = AudioClip::load("Music/Win");
  s.CriticalHitSound = sound_take("CriticalHit");
  s.CompleteCriticalSound = sound_take("CriticalDone");
  a.WelcomeSound_Clip = sound_take("Welcome");
  a.WelcomeSound1_Clip = sound_take("WelcomeAgain");
  a.KO_Sound_Clip = sound_take("KO");
  a.TKO_Sound_Clip = sound_take("TKO");
  a.Winner_By_Decission = sound_take("Decision");
  a.Winner_By_Submission = sound_take("Submission");
}

// Gives one fighter his blow sounds twice over: FighterMarks holds the sets of takes, while the
// input script holds a single take under the same names. The rig's root, health and input must
// exist already.
void load_blow_sounds(FighterRig& f, AudioSource* cheering) {
  auto* marks = f.root->add<FighterMarks>();
  marks->health = f.health;
  marks->input = f.input;
  marks->punch = sound_takes("Punch");
  marks->body_punch = sound_takes("BodyPunch");
  marks->kick = sound_takes("Kick");
  marks->heavy_kick = sound_takes("HeavyKick");
  f.input->PunchSound1 = sound_take("Punch");
  f.input->PunchSound2 = sound_take("BodyPunch");
  f.input->KickSound1 = sound_take("Kick");
  f.input->KickSound2 = sound_take("HeavyKick");
  f.input->GroundKOSound = sound_take("KnockDown");
  // This is the source already on the fighter's root, not a new one.
  f.input->KnockDownSoundGO = f.root->get<AudioSource>();
  f.input->ZelvoVarrPunchClip = sound_take("SignaturePunch");
  f.input->ZelvoVarrKick1Clip = sound_take("SignatureKickSmall");
  f.input->ZelvoVarrKick2Clip = sound_take("SignatureKickBig");
  f.health->BlockSound = sound_take("Block");
  f.health->GroundPunchSound = sound_take("GroundPunch");
  f.health->KO_SOund = sound_take("KnockOut");
  f.health->cheeringAudio = cheering;
}

// Picks from a rig the parts StartScript works with. The values are matched by position, so their
// order must follow RoundFighter's.
RoundFighter round_fighter(const FighterRig& rig) {
  return {rig.root, rig.animator, rig.root->get<Rigidbody>(), rig.input, rig.health, rig.look};
}

}  // namespace

// Works in two passes: first it creates the objects and components, then it points them at each
// other. Many of the links run both ways, as between the controller and the touch script, so
// neither side could be wired fully while it was being created.
FightParts build_fight_scene(Scene& scene, const FightSceneOptions& options) {
  build_ring_lights(scene);
  build_ring_physics(scene);

  // The game logic: the spawn and the venue wake before anything else.
  Object* logic = scene.create(std::string(kFightLogicObject));
  auto* spawn = logic->add<SpawnScript>();
  // An online fight charges its event's entry fee, the one the event's card shows.
  for (const OnlineEvent& e : online_content().events) spawn->EntyFee_Int.push_back(e.fee);
  auto* moves = logic->add<Load_Moves>();
  auto* arena = logic->add<Arena_Script>();
  auto* start = logic->add<StartScript>();
  auto* timer = logic->add<RoundTimer>();
  auto* points = logic->add<RoundPoints>();
  auto* decision = logic->add<WinningByPoints>();
  auto* controller = logic->add<fight::Controller>();
  auto* touch = logic->add<TouchScript>();
  // The clock and the player's two control components start switched off, so the walk-in runs
  // without them. StartScript is handed all three further down.
  timer->set_enabled(false);
  controller->set_enabled(false);
  touch->set_enabled(false);

  // Sounds and Announcer each sit on the same object as an AudioSource of their own, so the bell
  // or music and the voice do not share a source. Ambient sound and cheering have one each as
  // well.
  AudioSource* ring_source = source(scene, "RingSounds");
  auto* sounds = ring_source->object().add<Sounds>();
  AudioSource* voice = source(scene, "Announcer");
  auto* announcer = voice->object().add<Announcer>();
  load_sounds(*sounds, *announcer);
  AudioSource* ambient = source(scene, "AmbientSound");
  AudioSource* cheering = source(scene, "Cheering");
  cheering->clip = sound_take("Cheer");

  // The flag tells the two builds apart: false for the player, true for the opponent. Both rigs
  // must exist before they are paired.
  FighterRig player = build_fighter_root(scene, false, kPlayerStart, kPlayerYaw);
  FighterRig opponent = build_fighter_root(scene, true, kOpponentStart, kOpponentYaw);
  pair_fighters(player, opponent);
  load_blow_sounds(player, cheering);
  load_blow_sounds(opponent, cheering);
  // Points at the buttons inside the player's input component, not inside the local rig, so the
  // pointer outlives this function. Only the opponent's health gets it.
  opponent.health->player_buttons = &player.input->buttons;
  player.input->ControllerScript = controller;

  // The cameras: the fight's, the walk-in's corner shots and the break's views.
  Camera* main = camera(scene, "Main Camera", kPlayerStart + glm::vec3(-2, 1.25f, 2), glm::vec3(0, 2, 0));
  // The main camera starts at (-3.6, 2.25, 3.6), behind the player on the fighters' diagonal,
  // until the follow script moves it.
  auto* follow = main->object().add<CameraScript>();
  follow->Player1 = player.root;
  follow->Player2 = opponent.root;
  auto* fade = main->object().add<RingFade>();
  fade->camera = follow;
  fade->arena = arena;
  Object* red_start = corner_shot(scene, "RedCornerStart", kPlayerStart, kOpponentStart, 0.7f);
  // The side is negated because across flips with the fighter's facing. With 0.7 and -0.7 both
  // cameras stand on the same side of the fighters' line, toward -x and -z, so a cut does not swap
  // left and right. The break's shots use 0.9 and -0.9 in the same way.
  Object* blue_start = corner_shot(scene, "BlueCornerStart", kOpponentStart, kPlayerStart, -0.7f);
  // Stands on the other diagonal, so both stools are equally far from it.
  Object* next_round = &camera(scene, "NextRoundCam", {-6.5f, 4.6f, -6.5f}, {0, 1.4f, 0}, 46)->object();
  // Go by the stool and not by the name: BlueCornerCam frames the player's stool and RedCornerCam
  // the opponent's. The coaches are wired to the same pairs below.
  Object* blue_corner = corner_shot(scene, "BlueCornerCam", kPlayerStool, glm::vec3(0, 1, 0), 0.9f);
  Object* red_corner = corner_shot(scene, "RedCornerCam", kOpponentStool, glm::vec3(0, 1, 0), -0.9f);
  // Parent of what shows only in the break: the stools and the kneeling coaches. The sitting marks
  // are created outside it, so hiding it leaves them active.
  Object* corners = scene.create("BetweenRounds");
  Object* player_stool = stool_mark(scene, "Player1SittingPos", kPlayerStool);
  Object* opponent_stool = stool_mark(scene, "Player2SittingPos", kOpponentStool);
  // The stools stand behind the sitting places, toward the corner posts.
  build_stool(scene, corners, kPlayerStool + glm::normalize(kPlayerStool * glm::vec3(1, 0, 1)) * 0.2f);
  // Multiplying by (1, 0, 1) drops the height, so the push is level and outward: 0.2 along the
  // diagonal moves the opponent's stool from (2.9, 1, -2.9) to about (3.04, 1, -3.04).
  build_stool(scene, corners, kOpponentStool + glm::normalize(kOpponentStool * glm::vec3(1, 0, 1)) * 0.2f);
  corners->set_active(false);
  Object* bottle = build_water_bottle(scene);
  // The quaternion is built from angles in radians, hence the conversion: the 90 degrees become
  // about 1.57, a quarter turn about z.
  bottle->set_local(kBottleInGlove, glm::quat(glm::radians(kBottleTurn)));

  FightHud hud = build_fight_hud(scene);
  hud.player.bind(*player.health);
  hud.opponent.bind(*opponent.health);
  build_special_buttons(hud, *player.input);
  hud.controls->set_active(false);  // the bell gives the player control
  hud.bars->set_active(false);
  // The name texts go into the rigs before the rigs are copied into the spawn script and the
  // returned parts; set later, they would be missing from those copies.
  player.name_texts = {hud.player.name, hud.score_names[0]};
  opponent.name_texts = {hud.opponent.name, hud.score_names[1]};

  spawn->player = player;
  spawn->opponent = opponent;
  spawn->controller = controller;
  spawn->moves = moves;
  spawn->startscript = start;
  spawn->soundScript = sounds;
  spawn->GlasGO = bottle;

  arena->start_script = start;
  arena->sound_Script = sounds;
  arena->AmbientSoundGO = ambient;
  arena->AnnouncerGO = &voice->object();

  start->spawn = spawn;
  start->Controller_Script = controller;
  start->touch = touch;
  start->timer = timer;
  start->points = points;
  start->sounds = sounds;
  // An object named MidPosition with its component must exist by now, because the result is used
  // without a check. The controller and the computer's wiring take the pointer from here, so they
  // have to come later.
  start->PlayerMId_Script = scene.find("MidPosition")->get<MidPosition>();
  start->player = round_fighter(player);
  start->opponent = round_fighter(opponent);
  start->JoyStickGO = hud.stick;
  start->AttackBtnsGO = hud.controls;
  start->SkipBtn = &hud.skip->object();
  arena->SkipBtnGO = &hud.skip->object();
  start->ScoreGO = hud.score;
  start->BigPlayerBorderGO = hud.bars;
  start->RedCornerStart = red_start;
  start->BlueCornerStart = blue_start;
  start->MainCamera = &main->object();
  start->NextRoundCamGO = next_round;
  start->RedCornerCam = red_corner;
  start->BlueCornerCam = blue_corner;
  start->BetweenRoundAllGO = corners;
  start->LogoTransitionGO = hud.logo;
  start->Player1SittingPos = player_stool;
  start->Player2SittingPos = opponent_stool;
  // Needs the stools and cameras in place: each kneeling coach is put on the side of his stool
  // away from the camera given for it. It fills the coach list with the ringside and then the
  // kneeling coach, the player's corner first, and an entry may be null.
  build_coaches(scene, *corners, *start, *player_stool, *blue_corner, *player.health, *opponent_stool,
                *red_corner, *opponent.health);
  start->GlasGO = bottle;
  start->WarmingUpList = {1, 2, 3, 4, 5};
  ZUB_ACTION(hud.skip, StartScript, start, SkipIntro);

  timer->RoundTimerText = hud.clock;
  timer->RoundsText = hud.round;
  timer->controllerscript = controller;
  points->RoundsTextPlayer1 = hud.player_cards;
  points->RoundsTextPlayer2 = hud.opponent_cards;
  points->ScoreBoardGO = hud.score;
  decision->Player1 = player.root;
  decision->Player2 = opponent.root;
  // StartScript, the controller and the computer's parts hold this same stick object, so hiding it
  // through one hides it for all.
  decision->JoyStickGO = hud.stick;

  controller->PlayerAnimator = player.animator;
  controller->touchscript = touch;
  controller->JoyStickGO = hud.stick;
  controller->MyHealthScript = player.health;
  controller->OtherPlayerAnimC = opponent.animator;
  controller->MidPositionScript = start->PlayerMId_Script;
  // Both collider lists run left arm, right arm, left leg, right leg. Keep the two in the same
  // order, so that an index means the same limb for either fighter.
  controller->Player1Collider = {player.left_arm_hit, player.right_arm_hit, player.left_leg_hit,
                                 player.right_leg_hit};
  controller->Player2Collider = {opponent.left_arm_hit, opponent.right_arm_hit, opponent.left_leg_hit,
                                 opponent.right_leg_hit};
  touch->Controller = controller;
  touch->PlayerAnimator = player.animator;
  touch->HealthScriptS = player.health;

  // The seams are callbacks that let the round logic reach the flow and the sounds without holding
  // them. They capture component pointers by value, since they run long after this function's
  // locals are gone. The reference is to a member of the decision component, so its address can be
  // passed on below.
  RoundSeams& rounds = decision->seams;
  rounds.next_round = [start] { start->NextRound(); };
  rounds.restore_fight_animations = [start] { start->DisableAnimations(); };
  rounds.stop_round_break = [start] { start->fight_over(); };
  rounds.tapping = [sounds] { sounds->RoundEndsTappingFunc(); };
  rounds.bell = [sounds] { sounds->BoxingBell2(); };
  rounds.logo_sound = [sounds] { sounds->BoxLogoSoundPlay(); };
  rounds.win_sound = [sounds] { sounds->WinSoundFunc(); };
  // A verdict on points enters through the same decided call as a fight ended by a health script,
  // so both endings take one path.
  rounds.decision_finale = [start](bool player_wins) {
    start->decided({FightEnd::decision, false, player_wins, 0, true});
  };
  // A copy of the pointer, so that the lambda below need not capture the whole screen or refer to
  // a local.
  Object* clock_plate = hud.clock_plate;
  // Both fighters get the same set of callbacks here; the attack lock further down goes to the
  // player alone.
  for (HealthScript* h : {player.health, opponent.health}) {
    HealthSeams& s = h->seams;
    // The rigs are captured by value and their head looks are fetched when the fight ends, so a
    // root without one is simply passed over. Both looks are off before the decision is handed on.
    s.decide_fight = [start, player, opponent](const FightDecision& d) {
      // A finished fighter's head no longer follows the other.
      for (Object* root : {player.root, opponent.root})
        if (auto* look = root->get<HeadLookController>()) look->set_enabled(false);
      start->decided(d);
    };
    s.hide_round_clock = [clock_plate] { clock_plate->set_active(false); };
    s.camera_shake = [follow] { follow->StartSingleShake(); };
    s.camera_ground_drift = [follow] { follow->RandomCamMovementGround(); };
    // The condition picks which flag is written: (true, false) sets CamRotatePlayer2, and (false,
    // false) clears it again, leaving the other flag as it was.
    s.camera_stun = [follow](bool on, bool player_stunned) {
      (player_stunned ? follow->CamRotatePlayer1 : follow->CamRotatePlayer2) = on;
    };
    s.disable_player_controls = [controller, touch] {
      controller->set_enabled(false);
      touch->set_enabled(false);
    };
    s.disable_input_scripts = [start] { start->DisableInputScript(); };
  }
  // Only a critical lock reaches the controller: (true, true) sets NoPunchesKnockedOn and (false,
  // true) clears it, while a call with critical false changes nothing.
  player.health->seams.lock_attacks = [controller](bool locked, bool critical) {
    if (critical) controller->NoPunchesKnockedOn = locked;
  };
  // Has to follow the wiring of StartScript, because it dereferences the ring's middle set there,
  // and it shares the round seams by address.
  add_computer_to_fight(*opponent.root, {spawn,
                                         start,
                                         &rounds,
                                         {.player = player.root,
                                          .controller = controller,
                                          .touch = touch,
                                          .joystick = hud.stick,
                                          .ring = start->PlayerMId_Script,
                                          .ring_middle = &start->PlayerMId_Script->object()}});
  // Clears the ground and shake flags only; the two stun rotations are switched off through their
  // own callback.
  start->seams.camera_reset = [follow] {
    follow->GroundBool = false;
    follow->CamShakingBool = false;
  };

  // The parts keep the rigs and the screen by value; the pointers below point into them.
  FightParts parts{&scene, player, opponent, hud, controller, touch, start, follow, decision, spawn};
  build_grappling(parts);
  // The finale is optional, so a caller can build the fight without it. It comes last because it
  // works on the finished parts.
  if (options.fight_end) build_fight_end(parts);
  return parts;
}

void register_fight_scene() {
  // The returned parts are dropped here, so whatever the running fight needs must be held by its
  // components and callbacks, not by FightParts.
  Engine::register_scene(std::string(scene_names::Zub_GameScene),
                         [](Scene& scene) { build_fight_scene(scene, {}); });
}

}  // namespace zub
