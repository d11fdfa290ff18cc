// The map's pages, arrows, stage buttons and page box.
#include <algorithm>

#include "career/career_stage_swiping.h"
#include "career/unboxing.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

constexpr int kLastPage = kCareerPages - 1;
constexpr float kBoxBreakSeconds = 0.5f;

// The last page's box has its own flag for each fighter. Winning all 130 stages already makes page
// 25 a done page, so that alone can't tell whether its box has been opened.
std::string gold_box_key(std::string_view fighter) { return "BrokenBox_26" + std::string(fighter); }

}  // namespace

void CareerStageSwiping::show_label() {
  if (CareerStage_Text)
    CareerStage_Text->text = std::to_string(PageCounter_Index + 1) + " / " + std::to_string(kCareerPages);
  Calc_Classes();
}

void CareerStageSwiping::Calc_Classes() {
  if (ShowPage) ShowPage(PageCounter_Index, PageCounter_Index * kStagesPerPage);
}

void CareerStageSwiping::show_arrows() {
  if (SwipeLeft_GO) SwipeLeft_GO->set_active(!no_career && PageCounter_Index > 0);
  if (SwipeRight_GO) SwipeRight_GO->set_active(!no_career && PageCounter_Index < kLastPage);
}

// With 130 stages won the current page is 26, one past the last, so the page shown is held at 25.
// The buttons come last because their box check may move the map and redraw it.
void CareerStageSwiping::CheckCurrentStage() {
  My_Current_Page = career_page(CurrentStageCounter);
  PageCounter_Index = std::min(My_Current_Page, kLastPage);
  show_arrows();
  show_label();
  ActivateCurrentBtn();
}

void CareerStageSwiping::ActivateCurrentBtn() {
  const bool current_page = PageCounter_Index == My_Current_Page;
  const bool done_page = PageCounter_Index < My_Current_Page;
  // With 37 stages won, the current page is 7 and the button is 2: buttons 0 and 1 show as won, 2
  // as next, 3 and 4 as closed.
  CurrentBtnInt = CurrentStageCounter - My_Current_Page * kStagesPerPage;
  for (int b = 0; b < kStagesPerPage && ShowStage; ++b) {
    StageLook look = StageLook::closed;
    if (no_career)
      look = StageLook::closed;
    else if (done_page || (current_page && b < CurrentBtnInt))
      look = StageLook::won;
    else if (current_page && b == CurrentBtnInt)
      look = StageLook::next;
    ShowStage(b, look);
  }
  const bool last_page = PageCounter_Index == kLastPage;
  BoxLook box = done_page ? BoxLook::opened : BoxLook::closed;
  if (last_page)
    box = protected_prefs().get_int(gold_box_key(fighter)) == 1 ? BoxLook::opened : BoxLook::closed;
  if (ShowBox) ShowBox(box, last_page);
  Calc_If_Box();
}

void CareerStageSwiping::Calc_If_Box() {
  box_waiting = false;
  // Leaving here keeps a fighter without a ladder from getting a reward file.
  if (no_career) return;
  AvaibleBoxes = CurrentStageCounter / kStagesPerPage;
  const CareerFile file{fighter};
  const std::optional<int> collected = file.boxes_collected();
  if (!collected) {
    // A first visit (or a restored career) starts counting from here.
    file.set_boxes_collected(0);
    return;
  }
  // With 37 stages won, 7 boxes are earned, so a stored count of 6 leaves one waiting.
  if (*collected >= AvaibleBoxes) return;
  box_waiting = true;
  // The map stays on the box's page until it is opened.
  My_Current_Page = career_page(CurrentStageCounter);
  PageCounter_Index = std::min(My_Current_Page, kLastPage);
  show_arrows();
  show_label();
  // This redraws what ActivateCurrentBtn has just drawn. The next stage shows as closed because
  // StartFight refuses while a box waits; only on a finished career, where the current page is 26,
  // are all five won.
  for (int b = 0; b < kStagesPerPage && ShowStage; ++b)
    ShowStage(
        b, PageCounter_Index < My_Current_Page || b < CurrentStageCounter - My_Current_Page * kStagesPerPage
               ? StageLook::won
               : StageLook::closed);
  if (ShowBox) ShowBox(BoxLook::waiting, PageCounter_Index == kLastPage);
}

// While a box waits, swiping has no lasting effect: ActivateCurrentBtn ends in Calc_If_Box, which
// brings the map back to the box's page.
void CareerStageSwiping::SwipeStageLeft() {
  PageCounter_Index = std::max(PageCounter_Index - 1, 0);
  show_arrows();
  show_label();
  ActivateCurrentBtn();
}

void CareerStageSwiping::SwipeStageRight() {
  PageCounter_Index = std::min(PageCounter_Index + 1, MaxStages / kStagesPerPage - 1);
  show_arrows();
  show_label();
  ActivateCurrentBtn();
}

void CareerStageSwiping::StartFight(int ButtonInt) {
  if (no_career || box_waiting) return;
  // Button 2 on page 7 is stage 37. With 37 stages won that is the next one and may be fought,
  // while button 3 is refused below.
  const int stage = std::clamp(ButtonInt, 0, kStagesPerPage - 1) + PageCounter_Index * kStagesPerPage;
  // Only the next stage and won ones can be fought.
  if (stage > CurrentStageCounter || stage >= kCareerStages) return;
  save_game_mode(GameMode::Career);
  // The stage goes under two keys with different readers: SimulateFight compares this one with the
  // stages won, and Load_Career_Fighters takes the opponent from the other. Both must be set
  // before the scene changes.
  protected_prefs().set_int(keys::My_Selected_Opponent_Career_Stage, stage);
  protected_prefs().set_int(keys::Current_Career_Opponent_Int, stage);
  if (LoadingScreenGO) LoadingScreenGO->LoadLevelFunc("CareerShow");
}

void CareerStageSwiping::PressOnBox() {
  if (!box_waiting) return;
  // Cleared before the routine starts, so a second press can't start it again.
  box_waiting = false;
  if (ShowBox) ShowBox(BoxLook::closed, PageCounter_Index == kLastPage);
  start_routine(DelayShowOf());
}

Routine CareerStageSwiping::DelayShowOf() {
  if (BlockingLayer) BlockingLayer->set_active(true);
  // Page 26 is reached only with all 130 stages won.
  const bool gold = My_Current_Page >= kCareerPages;
  if (ShowBox) ShowBox(BoxLook::opened, gold);
  co_await seconds(kBoxBreakSeconds);
  if (BlockingLayer) BlockingLayer->set_active(false);
  // The box counts only once collected, so a box left open when the game closes is offered again.
  if (unboxing_script)
    unboxing_script->BlizzardFunc();
  else
    BoxCollected();
}

void CareerStageSwiping::SimulateFight() {
  const CareerFile file{fighter};
  if (!file.has_stage())
    file.set_stage(1);
  else if (file.stage() == protected_prefs().get_int(keys::My_Selected_Opponent_Career_Stage))
    file.set_stage(file.stage() + 1);
  Load_On_Start();
}

void CareerStageSwiping::BoxCollected() {
  // Stores the number of boxes earned rather than adding one, so a single opening settles whatever
  // was due.
  CareerFile{fighter}.set_boxes_collected(CurrentStageCounter / kStagesPerPage);
  // The flag must be set before CheckCurrentStage, which reads it to draw the last page's box.
  if (My_Current_Page >= kCareerPages) protected_prefs().set_int(gold_box_key(fighter), 1);
  CheckCurrentStage();
}

}  // namespace zub
