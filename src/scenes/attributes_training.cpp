#include <iterator>

#include "fighter/wallet_labels.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/ad_manager.h"
#include "progression/training_frames.h"
#include "scenes/attributes_parts.h"
#include "scenes/celebration.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/button_feedback.h"

namespace zub::attributes_parts {

namespace {

// The exercises of a run: the folder of its pictures and what its tile shows while none are there.
struct Exercise {
  const char* folder;
  const char* title;
  char32_t icon;
};
constexpr Exercise kExercises[] = {
    {"TrainingBag", "HEAVY BAG", theme::icon::glove}, {"TrainingPads", "PAD WORK", theme::icon::glove},
    {"TrainingRope", "ROPE", theme::icon::energy},    {"TrainingKicks", "KICK BAG", theme::icon::power},
    {"TrainingShadow", "SHADOW", theme::icon::fist},
};
constexpr int kFramesPerExercise = 48;         // what the bar expects of each folder
constexpr float kTile = 156, kTileStep = 164;  // pixels: a tile's side, and from one tile to the next

// One exercise tile: its icon until its pictures come, the pictures, its name and its countdown.
UI_Training_Sequence* exercise_tile(Object& parent, const Exercise& e, float x, TrainingPoints& run,
                                    bool counts_run, std::vector<Object*>& countdowns) {
  RectTransform* tile = theme::node(parent, e.title);
  tile->place({0.5f, 1}, {0.5f, 1}, {x, -96}, {kTile, kTile});
  theme::rounded(tile->object(), theme::color::surface_raised, 14)->raycast_target = false;
  theme::icon_label(tile->object(), e.icon, 76, theme::color::red * glm::vec4(1, 1, 1, 0.85f),
                    {0, 34, 0, 10});
  RectTransform* pictures = theme::filler(tile->object(), "Pictures", {6, 6, 6, 6});
  auto* image = pictures->object().add<Image>();
  image->preserve_aspect = true;
  image->raycast_target = false;
  image->set_enabled(false);  // until its first picture
  auto* sequence = pictures->object().add<UI_Training_Sequence>();
  pictures->object().add<AudioSource>();
  sequence->SequenceFolder = e.folder;
  sequence->LoopBool = true;
  sequence->PowerBool = counts_run;
  sequence->HealthBool = sequence->StaminaBool = sequence->SpeedBool = sequence->DefenceBool = counts_run;
  sequence->TrainingP_Script = &run;
  // One tile sounds each pass: the tiles pass together, and five at once would only be louder.
  if (counts_run) sequence->LightningBoltSound = AudioClip::load("Sounds/Lightning");
  sequence->Do_Not_Disable_It = true;
  // The exercise's name on a shaded strip across the foot of its pictures.
  RectTransform* caption = theme::filler(tile->object(), "Caption", {6, 6, 6, kTile - 34});
  theme::flat(caption->object(), theme::color::shade)->raycast_target = false;
  theme::label(caption->object(), e.title, theme::heading(22, theme::color::text), {0, 0, 0, 0});
  RectTransform* count = theme::node(tile->object(), "Countdown");
  count->place({1, 1}, {1, 1}, {-8, -8}, {42, 42});
  theme::rounded(count->object(), theme::color::red, 21)->raycast_target = false;
  Text* number = theme::label(count->object(), "5", theme::figure(28));
  auto* timer = number->object().add<UI_Timer>();
  sequence->SeqX = timer;
  countdowns.push_back(&count->object());
  return sequence;
}

Text* gain(Object& parent, const char* name, float x) {
  RectTransform* r = theme::node(parent, name);
  r->place({0.5f, 0}, {0.5f, 0}, {x, 176}, {120, 90});
  theme::label(r->object(), name, theme::strong(17, theme::color::text_dim), {0, 56, 0, 0});
  Text* figure = theme::label(r->object(), "", theme::figure(48, theme::color::gold), {0, 0, 0, 30});
  return figure;
}

}  // namespace

TrainingPoints* training_panel(store_parts::Screen& s, Abillity_Script& screen) {
  Object& o = screen.object();
  auto* run = o.add<TrainingPoints>();
  store_parts::give_sound(o, "Sounds/Collect");
  run->Collect_Sound = AudioClip::load("Sounds/Collect");
  run->AddPointsSound = AudioClip::load("Sounds/AddPoints");

  // A shade over everything, and the panel on it.
  RectTransform* shade = theme::filler(*s.frame.root, "TrainingShade");
  theme::flat(shade->object(), theme::color::shade)->raycast_target = true;
  run->Training_Border_GO = &shade->object();
  RectTransform* panel = theme::panel(shade->object(), {860, 600}, "TRAINING");
  panel->place({0.5f, 0.5f}, {0, 0}, {860, 600});
  Object& p = panel->object();
  float x = -kTileStep * (std::size(kExercises) - 1) / 2.0f;
  bool first = true;
  for (const Exercise& e : kExercises) {
    UI_Training_Sequence* sequence = exercise_tile(p, e, x, *run, first, run->ALL_Seq);
    run->Sequences.push_back(&sequence->object());
    first = false;
    x += kTileStep;
  }
  run->TrainingInProgress_Text = store_parts::line(
      p, "Training in Progress", theme::heading(38, theme::color::text), {0.5f, 0}, {0, 75}, {700, 46});
  float gx = -300;
  run->PowerText = gain(p, "POWER", gx);
  run->StaminaText = gain(p, "STAMINA", gx += 150);
  run->HealthText = gain(p, "HEALTH", gx += 150);
  run->SpeedText = gain(p, "SPEED", gx += 150);
  run->DefenceText = gain(p, "DEFENCE", gx += 150);

  Button* collect = theme::button(p, theme::ButtonKind::reward, "COLLECT", {360, 70}, theme::icon::check);
  collect->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {-190, 40}, {360, 70});
  ZUB_ACTION(collect, TrainingPoints, run, EndTraining);
  run->CollectButtonGO = &collect->object();
  Button* watch =
      theme::button(p, theme::ButtonKind::secondary, "VIDEO: TRAIN AGAIN", {360, 70}, theme::icon::gift);
  watch->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {190, 40}, {360, 70});
  ZUB_ACTION(watch, TrainingPoints, run, RedoTraining);
  run->Watch_Btn = &watch->object();

  // Collecting the gains is cheered round the fighter, as the panel closes.
  run->EndSeqOfTrainingGO = celebration(*s.frame.root, kBurstFlipbook, {s.fighter_x, 0.5f}, {-70, 60}, 440);
  Object* end_sound = s.frame.root->scene().create("TrainingEndSound");
  store_parts::give_sound(*end_sound, "Sounds/TrainingEnd");
  run->EndSoundOfTrainingGO = end_sound;
  shade->object().set_active(false);
  return run;
}

void picture_download(store_parts::Screen& s) {
  RectTransform* strip = theme::node(*s.frame.root, "Pictures");
  strip->place({0, 1}, {0, 1}, {store_parts::kMargin, -(store_parts::kHeader - 4)}, {330, 40});
  theme::ProgressBar bar = theme::progress_bar(strip->object(), 0, "TRAINING PICTURES", {220, 26});
  bar.rect->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {220, 26});
  Text* state = theme::label(strip->object(), "", theme::strong(16, theme::color::text_dim), {230, 0, 0, 0});
  state->style.align = {0, 0.5f};
  auto* download = strip->object().add<My_Download>();
  download->ProjectFolderString = std::string(kPackagedTrainingFolder);
  for (const Exercise& e : kExercises) {
    download->SubFolderOnServer.emplace_back(e.folder);
    download->SubfolderFileCount.push_back(kFramesPerExercise);
  }
  download->ProgressDownloadBar = bar.fill;
  download->ProgressText = state;
}

}  // namespace zub::attributes_parts
