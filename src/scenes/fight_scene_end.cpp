// The end of a fight in the fight scene: the finale's cameras, marks, flash and skip; the results
// board fed from the spawn and the tallies; the missions checked from the career's templates; and the
// pause. Everything meets the round flow at its finale seam.
#include "scenes/fight_scene_end.h"

#include <algorithm>
#include <array>

#include "career/missions.h"
#include "fight/ai_combat.h"
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/tackle.h"
#include "fight/touch_script.h"
#include "fighter/store_keys.h"
#include "fightflow/arena_script.h"
#include "fightflow/camera_script.h"
#include "fightflow/ending.h"
#include "fightflow/next_round_cam.h"
#include "fightflow/replay_cams.h"
#include "fightflow/round_timer.h"
#include "fightflow/sound_takes.h"
#include "fightflow/sounds.h"
#include "fightflow/start_script.h"
#include "fightflow/winning_by_points.h"
#include "online/online_events.h"
#include "platform/audio/source.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/ad_manager.h"
#include "scenes/fight_board.h"
#include "scenes/fight_options.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {

Object* finale_camera(Scene& scene, const char* name, float fov, bool graded) {
  Object* o = scene.create(name);
  auto* c = o->add<Camera>();
  c->field_of_view = fov;
  c->near_clip = 0.05f;
  c->clear_color = {0.01f, 0.01f, 0.015f, 1};
  // The replays are drained of colour, like a broadcast's slow-motion look back.
  auto* grade = o->add<ColorCorrection>();
  grade->contrast = graded ? 1.15f : 1.06f;
  grade->saturation = graded ? 0.35f : 1.08f;
  grade->tint = graded ? glm::vec4(1.0f, 0.95f, 0.86f, 1) : glm::vec4(1);
  grade->set_enabled(!graded);
  o->set_active(false);
  return o;
}

void aim(Object* camera, glm::vec3 from, glm::vec3 at) {
  camera->set_position(from);
  camera->look_at(at);
}

namespace {

// The ring's floor is at the fighters' root height; the marks stand on it.
constexpr float kFloor = 1;
constexpr glm::vec3 kRingCentre{0, kFloor, 0};
// The replay cameras stay this far inside the corner posts, and this high over the canvas (metres).
constexpr float kReplayInside = 3.1f, kReplayLowest = 0.35f;
// The camera angles the options offer, in degrees of the fight camera's side angle.
constexpr std::array<float, kCameraAngles> kCameraAngleDegrees{75, 45, 20};

// A white flash over the screen that fades on real time, so slow motion does not hold it.
class FlashFade : public Component {
 public:
  Image* image = nullptr;
  void OnEnable() override { alpha_ = 1; }
  void Update() override {
    alpha_ -= time().unscaled_delta_time / kSeconds;
    if (image) image->color.w = std::max(alpha_, 0.0f) * kPeak;
    if (alpha_ <= 0) object().set_active(false);
  }

 private:
  static constexpr float kSeconds = 0.45f;
  static constexpr float kPeak = 0.85f;
  float alpha_ = 0;
};

// The fight's logo sweeps across the screen on a band, on real time, and is gone.
class LogoSweep : public Component {
 public:
  RectTransform* band = nullptr;
  std::function<void()> whoosh;
  void OnEnable() override {
    t_ = 0;
    if (whoosh) whoosh();
  }
  void Update() override {
    t_ += time().unscaled_delta_time / kSeconds;
    // Fast in, a held moment in the middle, fast out.
    const float u = std::clamp(t_, 0.0f, 1.0f);
    const float x = u < 0.3f ? 1 - u / 0.3f : u < 0.7f ? 0 : -(u - 0.7f) / 0.3f;
    if (band) band->position.x = x * kTravel;
    if (t_ >= 1) object().set_active(false);
  }

 private:
  static constexpr float kSeconds = 1.4f;
  static constexpr float kTravel = 1800;  // reference units: off the widest screen
  float t_ = 0;
};

Object* mark(Scene& scene, const char* name, glm::vec3 at, glm::vec3 facing) {
  Object* o = scene.create(name);
  o->set_position(at);
  o->look_at({facing.x, at.y, facing.z});
  return o;
}

// A mark of the venue, or a place of its own where the venue has none.
void aim_at_mark(Object* camera, Object* venue_mark, glm::vec3 from, glm::vec3 at) {
  if (venue_mark) {
    camera->set_position(venue_mark->position());
    camera->set_rotation(venue_mark->rotation());
  } else {
    aim(camera, from, at);
  }
}

std::string shown_name(const FighterStats& f) {
  // An online opponent travels without a first name, his games name standing as the surname; the
  // file's own name is the last resort.
  std::string name = f.ShownName;
  if (!f.Surname.empty()) name += (name.empty() ? "" : " ") + f.Surname;
  if (name.empty()) name = f.Name;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

FinaleKind kind_of(const FightDecision& d) {
  FinaleKind k;
  k.KO_Bool = d.end == FightEnd::knockout;
  k.TKO_Bool = d.end == FightEnd::technical_knockout;
  k.WinnerBySubmission = d.end == FightEnd::submission;
  k.WinnerByDecissionBool = d.end == FightEnd::decision;
  k.EndingOnGroundBool = d.on_ground;
  return k;
}

void tackles(Object* player, Object* computer, const std::function<void(Tackle&, bool computer)>& each) {
  for (Object* f : {player, computer})
    if (auto* t = f->get<Tackle>()) each(*t, f == computer);
}

}  // namespace

void build_fight_end(FightParts& parts) {
  Scene& scene = *parts.scene;
  Object* logic = &parts.start->object();
  Object& canvas = parts.hud.canvas->object();
  auto* ending = logic->add<Ending>();
  ending->Player1GO = parts.player.root;
  ending->Player2GO = parts.opponent.root;
  ending->MainCamGO = &parts.camera->object();
  ending->JoyStickGO = parts.hud.stick;
  ending->UI_BtnsGO = parts.hud.controls;
  ending->ResetGOs = {parts.hud.bars, parts.hud.clock_plate, parts.hud.score};

  // Cameras: the dazed loser, three replays on a rig placed at the knockout, the arena, the final
  // view and the view behind the board.
  ending->EndingCam1GO = finale_camera(scene, "EndingCam1", 40, false);
  aim(ending->EndingCam1GO, {2.4f, kFloor + 1.3f, 2.2f}, kRingCentre + glm::vec3(-0.2f, 0.9f, 0.1f));
  ending->ReplayCamsGOS = scene.create("ReplayCams");
  // On the rig, +z runs from the winner through the loser: a low side view that leans in on the loser's
  // face, a high view across that holds on him, and one from beyond the loser that creeps toward the
  // winner's face.
  struct ReplayShot {
    glm::vec3 at;
    bool follow_winner, drift;
    glm::vec3 offset;  // above or below the followed head
  };
  const ReplayShot shots[3] = {{{1.7f, 0.45f, 1.3f}, false, true, {0, -0.25f, 0}},
                               {{-2.0f, 1.5f, 0.4f}, true, false, {0, -0.35f, 0}},
                               {{0.5f, 0.5f, 2.6f}, true, true, {0, -0.1f, 0}}};
  for (int i = 0; i < 3; ++i) {
    Object* cam = finale_camera(scene, "ReplayCam", 44, true);
    cam->set_parent(ending->ReplayCamsGOS, false);
    cam->set_local_position(shots[i].at);
    auto* follow = cam->add<ReplayCams>();
    follow->Player1WinsBool = shots[i].follow_winner;
    follow->ReplayCamBool = shots[i].drift;
    follow->SpeedOfCam = 6;
    follow->OffsetPlayer = shots[i].offset;
    ending->ReplayCamGO[static_cast<std::size_t>(i)] = cam;
  }
  ending->EndingCamArenaView = finale_camera(scene, "EndingCamArenaView", 50, false);
  ending->LastCamGO = finale_camera(scene, "LastCam", 38, false);
  ending->VeryLastCamAngle = finale_camera(scene, "VeryLastCamAngle", 50, false);
  ending->PosLooser = mark(scene, "PosLooser", kRingCentre + glm::vec3(0.3f, 0, -0.2f), {3, 0, 3});
  ending->PosWinner = mark(scene, "PosWinner", kRingCentre + glm::vec3(-1.1f, 0, 0.4f), {3, 0, 3});
  ending->WinnerPlaceEndGO = mark(scene, "WinnerPlaceEnd", kRingCentre + glm::vec3(0, 0, 0.4f), {1, 0, 4});
  ending->LooserPlaceEndGO =
      mark(scene, "LooserPlaceEnd", kRingCentre + glm::vec3(1.7f, 0, -1.3f), {0, 0, 0});
  ending->BigCelebrationPosition = ending->WinnerPlaceEndGO;
  aim(ending->LastCamGO, {1.3f, kFloor + 1.5f, 4.4f},
      ending->WinnerPlaceEndGO->position() + glm::vec3(0, 1.05f, 0));

  // The flash and the finale's skip button on the fight screen.
  RectTransform* flash = theme::filler(canvas, "EndingFlash");
  Image* white = theme::flat(flash->object(), glm::vec4(1, 1, 1, 0));
  white->raycast_target = false;
  flash->object().add<FlashFade>()->image = white;
  flash->object().set_active(false);
  ending->EndingFlashingUI = &flash->object();
  Button* skip = theme::button(canvas, theme::ButtonKind::secondary, "SKIP", {180, 64}, theme::icon::next);
  skip->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-24, 24}, {180, 64});
  ZUB_ACTION(skip, Ending, ending, SkipEnding);
  skip->object().set_active(false);
  ending->SkipGO = &skip->object();

  // Sounds.
  ending->OwnSource = logic->add<AudioSource>();
  ending->KO_Sound_Source = scene.create("EndingSounds")->add<AudioSource>();

  // The logo that wipes the knockout away to the dazed loser.
  RectTransform* sweep = theme::filler(canvas, "LogoTransition");
  RectTransform* band = theme::node(sweep->object(), "Band");
  band->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1800, 220});
  theme::flat(band->object(), theme::color::red_deep)->raycast_target = false;
  RectTransform* logo = theme::node(band->object(), "Logo");
  logo->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* picture = logo->object().add<Image>();
  picture->sprite = Sprite::load("Logo/zub");
  picture->preserve_aspect = true;
  picture->raycast_target = false;
  auto* motion = sweep->object().add<LogoSweep>();
  motion->band = band;
  motion->whoosh = [ending] { ending->PlayLogoTransitionSound(); };
  sweep->object().set_active(false);
  ending->LogoTransitionGO = &sweep->object();
  ending->KO_Sound = sound_take("KnockDown");
  ending->LogoTransitionSound = sound_take("LogoWhoosh");
  ending->EndingThemeSound = AudioClip::load("Music/Ending");

  FinaleSeams& s = ending->seams;
  StartScript* start = parts.start;
  fight::Controller* controller = parts.controller;
  TouchScript* touch = parts.touch;
  InputScript* inputs[2] = {parts.player.input, parts.opponent.input};
  Object* computer_fighter = parts.opponent.root;
  s.stop_fighting = [start, controller, touch, inputs, computer_fighter] {
    controller->set_enabled(false);
    touch->set_enabled(false);
    start->DisableInputScript();
    if (start->seams.computer_active) start->seams.computer_active(false);
    // Nobody guards or slips any more: the replays show the finishing blow land.
    for (InputScript* input : inputs)
      if (input) input->DodgeChance = 0;
    if (auto* computer = computer_fighter->get<AICombat>()) {
      computer->Blockchance = 0;
      computer->BlockingBool = false;
    }
  };
  // The parts live only while the scene is built: the seams keep the scene's own objects.
  Object* player_root = parts.player.root;
  Object* computer_root = parts.opponent.root;
  s.ground_over = [player_root, computer_root] {
    tackles(player_root, computer_root, [](Tackle& t, bool) {
      t.GameOverBool = true;
      t.set_enabled(false);
    });
  };
  s.end_ground = [player_root, computer_root] {
    tackles(player_root, computer_root, [](Tackle& t, bool computer) {
      t.GameOverBool = true;
      if (computer) t.EndGround();
    });
  };
  // A knockout against the ropes must not put a replay camera outside them, looking through a rope.
  s.frame_replay = [](Object* cam) {
    glm::vec3 at = cam->position();
    at.x = std::clamp(at.x, -kReplayInside, kReplayInside);
    at.z = std::clamp(at.z, -kReplayInside, kReplayInside);
    at.y = std::max(at.y, kFloor + kReplayLowest);
    cam->set_position(at);
  };
  CameraScript* follow = parts.camera;
  s.camera_roll = [follow](bool on) { follow->RotateCamBool = on; };
  Arena_Script* arena = logic->get<Arena_Script>();
  Announcer* announcer = arena && arena->AnnouncerGO ? arena->AnnouncerGO->get<Announcer>() : nullptr;
  auto say = [announcer](void (Announcer::*call)()) {
    return [announcer, call] {
      if (announcer && announcer->object().alive()) (announcer->*call)();
    };
  };
  s.announce_ko = say(&Announcer::KO_Sound);
  s.announce_tko = say(&Announcer::TKOSound);
  s.announce_decision = say(&Announcer::Winner_By_DecissionF);
  s.announce_submission = say(&Announcer::Winner_By_SubmissionF);
  AudioSource* cheering = parts.player.health->cheeringAudio;
  auto big_cheer = sound_take("BigCheer");
  s.crowd_cheer = [cheering, big_cheer] {
    if (cheering) cheering->play_one_shot(big_cheer);
  };

  // The board, over the final view.
  ResultsBoardUi board = results_board(canvas);
  ending->WinboardGO = board.root;
  ending->Board = board.board;
  ending->VeryLastCamAngle->add<NextRoundCam>()->WinBoardGO = board.root;
  start->phases.board_shown = [root = board.root] { return root->active_self(); };
  WinBoard* b = board.board;
  parts.decision->seams.points_to_board = [b](int player_points, int opponent_points) {
    b->WinningByPointsBool = true;
    b->Player1_WinningByPoints = player_points;
    b->Player2_WinningByPoints = opponent_points;
  };
  try {
    b->missions = &mission_templates();
  } catch (const std::exception& e) {
    log::error("the missions cannot be read: {}", e.what());
  }
  // An online win pays its event's gold and online ability points.
  for (const OnlineEvent& e : online_content().events) {
    b->Gold_Prices_Int.push_back(e.gold);
    b->Abillity_Int.push_back(e.ability);
  }

  SpawnScript* spawn = parts.spawn;
  const HitTally* player_tally = &parts.player.input->tally;
  const HitTally* opponent_tally = &parts.opponent.input->tally;
  Text* player_corner = board.player_corner;
  Text* opponent_corner = board.opponent_corner;
  start->seams.finale = [=](const FightDecision& d) {
    b->Player1Name = spawn->Script_Prefab_Player1.Name;
    b->Player2Name = spawn->Script_Prefab_Player2.Name;
    b->Player1Shown = shown_name(spawn->Script_Prefab_Player1);
    b->Player2Shown = shown_name(spawn->Script_Prefab_Player2);
    player_corner->text = b->Player1Shown;
    opponent_corner->text = b->Player2Shown;
    b->TotalStrengthP1 = spawn->TotalStrengthP1;
    b->TotalStrengthP2 = spawn->TotalStrengthP2;
    b->Player1Tally = player_tally;
    b->Player2Tally = opponent_tally;
    aim_at_mark(ending->EndingCamArenaView, arena ? arena->end_mark : nullptr, {-6.5f, kFloor + 3.6f, 6.5f},
                kRingCentre);
    aim_at_mark(ending->VeryLastCamAngle, arena ? arena->board_mark : nullptr, {-4.2f, kFloor + 2.4f, 5.2f},
                kRingCentre + glm::vec3(0, 1, 0));
    ending->BigCelebrationBool = spawn->BigCelebrationBool;
    ending->Player1WinsBool = d.player_wins;
    ending->kind = kind_of(d);
    ending->StartEndScene(d.key);
  };

  // The house banner of the breaks and the full-screen card after every second fight.
  auto* ads = scene.create("Commercial_Banner")->add<MyBannerAds>();
  ads->IngameBool = true;
  start->seams.banner = [ads](bool shown) {
    if (shown)
      ads->ShowBanner();
    else
      ads->HideBanner();
  };
  ending->seams.show_ad = [ads] { ads->ShowFullScreenVideo(); };

  // The pause. Shadows off swaps the key light for a twin that casts none.
  FightOptionsUi options = fight_options(canvas, *logic);
  if (Object* key = scene.find("Key Light"); key && key->get<Light>()) {
    Object* flat = scene.create("Key Light Flat");
    flat->set_rotation(key->rotation());
    auto* twin = flat->add<Light>();
    const Light& lit = *key->get<Light>();
    twin->color = lit.color;
    twin->intensity = lit.intensity;
    flat->set_active(false);
    options.options->Mainlight = key->get<Light>();
    options.options->NO_ShadowLight = twin;
  }
  options.options->RoundTimer_S = logic->get<RoundTimer>();
  options.options->set_camera_angle = [follow](int angle) {
    follow->CameraAngle = kCameraAngleDegrees[static_cast<std::size_t>(angle)];
  };
  options.options->fight_running = [start] { return !start->outcome; };
  ending->ResetGOs.push_back(&options.open->object());

  build_old_end(parts, *ending);
}

}  // namespace zub
