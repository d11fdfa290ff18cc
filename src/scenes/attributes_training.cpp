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
constexpr int kFramesPerExercise = 48;  // what the bar expects of each folder
// The panel, in reference units: a row of tiles under the title, each attribute's name and gain under
// its tile, and one line at the foot for the progress or the buttons. It fits a 4:3 screen.
constexpr glm::vec2 kPanel{940, 470};
constexpr float kTile = 172, kTileStep = 180;  // a tile's side, and from one tile to the next
constexpr float kTilesTop = 84;                // from the panel's top edge
constexpr float kGainTop = kTilesTop + kTile + 8, kGainHeight = 92;
constexpr float kFootRow = 28, kFootHeight = 70;  // from the panel's bottom edge
constexpr float kProgressWidth = 300;

// One exercise tile: its icon until its pictures come, the pictures, its name and its countdown.
UI_Training_Sequence* exercise_tile(Object& parent, const Exercise& e, float x, TrainingPoints& run,
                                    bool counts_run, std::vector<Object*>& countdowns) {
  RectTransform* tile = theme::node(parent, e.title);
  tile->place({0.5f, 1}, {0.5f, 1}, {x, -kTilesTop}, {kTile, kTile});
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
  RectTransform* caption = theme::filler(tile->object(), "Caption", {6, 6, 6, kTile - 38});
  theme::flat(caption->object(), theme::color::shade)->raycast_target = false;
  theme::label(caption->object(), e.title, theme::heading(24, theme::color::text), {0, 0, 0, 0});
  RectTransform* count = theme::node(tile->object(), "Countdown");
  count->place({1, 1}, {1, 1}, {-8, -8}, {46, 46});
  theme::rounded(count->object(), theme::color::red, 23)->raycast_target = false;
  Text* number = theme::label(count->object(), "5", theme::figure(30));
  auto* timer = number->object().add<UI_Timer>();
  sequence->SeqX = timer;
  countdowns.push_back(&count->object());
  return sequence;
}

// An attribute's name under its tile and, once the run is over, its gain under the name.
Text* gain(Object& parent, const char* name, float x) {
  RectTransform* r = theme::node(parent, name);
  r->place({0.5f, 1}, {0.5f, 1}, {x, -kGainTop}, {kTile, kGainHeight});
  theme::label(r->object(), name, theme::strong(19, theme::color::text_dim), {0, kGainHeight - 28, 0, 0});
  return theme::label(r->object(), "", theme::figure(58, theme::color::gold), {0, 0, 0, 28});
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
  RectTransform* panel = theme::panel(shade->object(), kPanel, "TRAINING");
  Object& p = panel->object();
  // Tile i trains the attribute written under it, in the order the gains are listed.
  const char* attributes[] = {"POWER", "STAMINA", "HEALTH", "SPEED", "DEFENCE"};
  Text** gains[] = {&run->PowerText, &run->StaminaText, &run->HealthText, &run->SpeedText, &run->DefenceText};
  static_assert(std::size(attributes) == std::size(kExercises));
  float x = -kTileStep * (std::size(kExercises) - 1) / 2.0f;
  for (std::size_t i = 0; i < std::size(kExercises); ++i) {
    UI_Training_Sequence* sequence = exercise_tile(p, kExercises[i], x, *run, i == 0, run->ALL_Seq);
    run->Sequences.push_back(&sequence->object());
    *gains[i] = gain(p, attributes[i], x);
    x += kTileStep;
  }
  // The foot row holds the progress while the run goes on and the two buttons once it is over.
  // Its dots come and go after the words, which stay put: the line starts at the left of a box about
  // as wide as the words and three dots.
  run->TrainingInProgress_Text =
      store_parts::line(p, "Training in Progress", theme::heading(40, theme::color::text), {0.5f, 0},
                        {0, kFootRow}, {kProgressWidth, kFootHeight});
  run->TrainingInProgress_Text->style.align = {0, 0.5f};
  const glm::vec2 button{380, kFootHeight};
  Button* collect = theme::button(p, theme::ButtonKind::reward, "COLLECT", button, theme::icon::check);
  collect->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {-200, kFootRow}, button);
  ZUB_ACTION(collect, TrainingPoints, run, EndTraining);
  run->CollectButtonGO = &collect->object();
  Button* watch =
      theme::button(p, theme::ButtonKind::secondary, "VIDEO: TRAIN AGAIN", button, theme::icon::gift);
  watch->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {200, kFootRow}, button);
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
  download->ShownWhileDownloading = &strip->object();
}

}  // namespace zub::attributes_parts
