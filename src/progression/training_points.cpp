/*
 * Runs a training session from ticket to collected points. Starting or repeating rolls the five
 * gains, resets the pass counters and sets the exercises going; the last power pass then starts
 * the routine that shows the totals and enables collecting. Two flags guard the order: running_
 * blocks a second start, and collectable_ lets a finished run be collected once. Collecting hands
 * the gains to a timed routine that passes them to the attribute screen in stages.
 */
#include "progression/training_points.h"

#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "fighter/wallet_labels.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progression/abillity_script.h"
#include "progression/ad_manager.h"
#include "progression/charge.h"
#include "progression/training_rules.h"
#include "shell/button_feedback.h"
#include "shell/ui_sequence.h"

namespace zub {

namespace {
constexpr const char* kProgressSteps[] = {"Training in Progress", "Training in Progress.",
                                          "Training in Progress..", "Training in Progress..."};
constexpr float kProgressStepSeconds = 0.45f;
constexpr float kEndPause = 0.15f;
constexpr float kFirstStagePause = 0.5f;
constexpr float kStagePause = 0.35f;
}  // namespace

void TrainingPoints::Start() { start_routine(ProgressText()); }

// Loops without end, independent of any run, and hiding the label does not stop it. One cycle of
// four texts takes 4 x 0.45 = 1.8 seconds.
Routine TrainingPoints::ProgressText() {
  for (;;)
    for (const char* step : kProgressSteps) {
      if (TrainingInProgress_Text != nullptr) TrainingInProgress_Text->text = step;
      co_await seconds(kProgressStepSeconds);
    }
}

void TrainingPoints::roll(bool retry) {
  for (float* f : {&PowerFloat, &HealthFloat, &StaminaFloat, &SpeedFloat, &DefenceFloat})
    *f = stage_gain(random().range(0, kGainDraws), retry);
  // CalcPower counts down from this value, so it must be set before the exercises start.
  StepCounterPower = StepCounterHealth = StepCounterStamina = StepCounterSpeed = StepCounterDefence =
      kTrainingPasses;
}

void TrainingPoints::begin_run(bool retry) {
  set_shown(Training_Border_GO, true);
  if (TrainingInProgress_Text != nullptr) TrainingInProgress_Text->object().set_active(true);
  for (Object* countdown : ALL_Seq) {
    set_shown(countdown, true);
    if (auto* timer = countdown != nullptr ? countdown->get_in_children<UI_Timer>() : nullptr)
      timer->StartSeq();
  }
  set_shown(CollectButtonGO, false);
  set_shown(Watch_Btn, false);
  if (GlobalTraining_Tickets_GO != nullptr)
    if (auto* tickets = GlobalTraining_Tickets_GO->get<GlobalTrainingTickets>())
      tickets->CalcTrainingTickets(0);
  // The roll and both flags come before the exercises start, because CalcPower ends a run only
  // while running_ is true.
  roll(retry);
  collectable_ = false;
  running_ = true;
  for (Object* exercise : Sequences) {
    set_shown(exercise, true);
    if (auto* sequence = exercise != nullptr ? exercise->get<UI_Training_Sequence>() : nullptr)
      sequence->BlizzardFunc();
  }
}

void TrainingPoints::StartTraining() {
  const int tickets = protected_prefs().get_int(keys::TrainingTickets);
  if (tickets <= 0) return set_shown(No_Tickets, true);
  if (running_) return;  // one run at a time; a second press spends nothing
  // Spent before begin_run, so the ticket label is updated there after the new count is stored.
  protected_prefs().set_int(keys::TrainingTickets, tickets - 1);
  begin_run(false);
}

// Takes no ticket. Gains not yet collected are lost, since begin_run rolls over them and closes
// collecting until the new run ends.
void TrainingPoints::RepeatTraining() {
  if (running_) return;
  clear_gains();
  begin_run(true);
}

// Only asks for the video; the repeat itself is a separate call to RepeatTraining.
void TrainingPoints::RedoTraining() {
  if (AdMAnagerGO != nullptr)
    if (auto* ads = AdMAnagerGO->get<AdManager>()) ads->Show_Training_Video();
}

void TrainingPoints::CalcPower() {
  // Clearing running_ at once means further power passes cannot start the ending twice. With 5
  // passes, the fifth call brings the counter to 0 and ends the run; the other four attributes'
  // counters have no say in it.
  if (--StepCounterPower <= 0 && running_) {
    running_ = false;
    start_routine(End_Of_Training());
  }
}

Routine TrainingPoints::End_Of_Training() {
  co_await seconds(kEndPause);
  for (Object* countdown : ALL_Seq) set_shown(countdown, false);
  const auto put = [](Text* label, float f) {
    if (label != nullptr) label->text = fmt::format("{:.0f}", run_gain(f));
  };
  put(PowerText, PowerFloat);
  put(StaminaText, StaminaFloat);
  put(HealthText, HealthFloat);
  put(SpeedText, SpeedFloat);
  put(DefenceText, DefenceFloat);
  sound_on(EndSoundOfTrainingGO);
  if (TrainingInProgress_Text != nullptr) TrainingInProgress_Text->object().set_active(false);
  set_shown(CollectButtonGO, true);
  set_shown(Watch_Btn, true);
  // Set last, so EndTraining does nothing until the totals and buttons are up.
  collectable_ = true;
}

void TrainingPoints::clear_gains() {
  for (Text* label : {PowerText, HealthText, StaminaText, SpeedText, DefenceText})
    if (label != nullptr) label->text.clear();
}

void TrainingPoints::EndTraining() {
  if (!collectable_) return;  // a run is collected once
  // Cleared before anything else happens, so a second press adds no points.
  collectable_ = false;
  if (auto* sound = object().get<PlaySingleAudio>()) {
    sound->SoundFile = Collect_Sound;
    sound->SucessSound();
  }
  set_shown(Training_Border_GO, false);
  set_shown(CollectButtonGO, false);
  clear_gains();
  if (EndSeqOfTrainingGO != nullptr)
    if (auto* celebration = EndSeqOfTrainingGO->get<UI_Sequence>()) celebration->BlizzardFunc();
  // The gains are passed by value, so a new run may roll fresh ones while these are still being
  // added. The order is power, stamina, speed, health, defence, and AddPoints reads them by index,
  // so both must change together.
  start_routine(AddPoints({PowerFloat, StaminaFloat, SpeedFloat, HealthFloat, DefenceFloat}));
}

Routine TrainingPoints::AddPoints(std::array<float, 5> f) {
  co_await seconds(kFirstStagePause);
  if (auto* sound = object().get<PlaySingleAudio>()) {
    // Collecting and adding points share one audio component, so the clip is set just before each
    // play.
    sound->SoundFile = AddPointsSound;
    sound->SucessSound();
  }
  auto* screen = object().get<Abillity_Script>();
  const auto add = [screen, f](int stage) {
    if (screen == nullptr) return;
    screen->Recalc_Power(stage_gains(f[0])[static_cast<std::size_t>(stage)]);
    screen->Recalc_Stamina(stage_gains(f[1])[static_cast<std::size_t>(stage)]);
    screen->Recalc_Speed(stage_gains(f[2])[static_cast<std::size_t>(stage)]);
    screen->Recalc_Health(stage_gains(f[3])[static_cast<std::size_t>(stage)]);
    screen->Recalc_Defence(stage_gains(f[4])[static_cast<std::size_t>(stage)]);
  };
  // The first stage lands 0.5 seconds after collecting and the other four follow 0.35 apart, so
  // the last comes at 0.5 + 4 x 0.35 = 1.9 seconds. Stopping the routine earlier would lose the
  // remaining stages, as the gains are held nowhere else for adding later.
  add(0);
  for (int stage = 1; stage < 5; ++stage) {
    co_await seconds(kStagePause);
    add(stage);
  }
}

// Called from Start and again by begin_run, so each run counts from the full number of passes.
void UI_Timer::StartSeq() {
  Counter = kTrainingPasses;
  draw();
}

void UI_Timer::count_down() {
  --Counter;
  draw();
}

void UI_Timer::draw() {
  // The label must sit on the timer's own object; without one, Counter still changes but nothing
  // is shown.
  if (auto* label = object().get<Text>()) label->text = std::to_string(Counter);
}

}  // namespace zub
