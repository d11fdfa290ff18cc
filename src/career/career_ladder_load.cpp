// Loading, generating and extending the career fighter's ladder.
#include "career/career_content.h"
#include "career/career_stage_swiping.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/random.h"

namespace zub {
namespace {

// The pool and closing fighters of a career fighter's class; none where the class has no ladder.
struct ClassLadder {
  // The fields are filled in this order and filling stops at the first one missing. A pool
  // therefore implies that career and closing are set, and callers need to test only the pool.
  const FighterStats* career = nullptr;
  const LadderClass* closing = nullptr;
  std::optional<LadderPool> pool;
};

ClassLadder class_ladder(std::string_view fighter) {
  ClassLadder found;
  found.career = templates().fighters.get(fighter);
  if (!found.career) return found;
  found.closing = career_content().closing(found.career->weightclass);
  if (found.closing) found.pool = ladder_pool(templates().fighters, *found.career, *found.closing);
  return found;
}

}  // namespace

void CareerStageSwiping::Start() { Load_On_Start(); }

void CareerStageSwiping::Load_On_Start() {
  // The map loads again after a change of fighter, so progress left from the previous one is
  // cleared first. cursor_ is left alone because it has to carry over between ladders.
  CurrentStageCounter = PageCounter_Index = My_Current_Page = CurrentBtnInt = AvaibleBoxes = 0;
  box_waiting = no_career = false;
  MaxStages = kCareerStages;
  fighter = current_career_fighter();
  const CareerFile file{fighter};
  if (!file.has_ladder()) {
    First_Time_Career(fighter);
    // First_Time_Career sets up the page itself, on success and on failure.
    return;
  }
  CurrentStageCounter = file.stage();
  ladder = file.ladder();
  // Both the count and the names are checked. A count of 130 with only 100 readable names still
  // extends the ladder, and a count of 100 with 130 names just gets the count rewritten.
  const int stored = file.max_stages().value_or(int(ladder.size()));
  if (stored < MaxStages || int(ladder.size()) < MaxStages)
    ExpandCareer(fighter, MaxStages - int(ladder.size()), int(ladder.size()));
  CheckCurrentStage();
}

void CareerStageSwiping::First_Time_Career(std::string LoadCurrentFighter) {
  const CareerFile file{LoadCurrentFighter};
  const ClassLadder found = class_ladder(LoadCurrentFighter);
  std::optional<std::vector<std::string>> generated;
  if (found.pool)
    generated =
        generate_ladder(*found.pool, *found.career, *found.closing, templates().fighters, random(), cursor_);
  // Nothing is written to the career file on this path, so the next load tries to generate the
  // ladder again.
  if (!generated) {
    log::warn("career: {} has no ladder: the class's roster is too small", LoadCurrentFighter);
    ladder.clear();
    no_career = true;
    CheckCurrentStage();
    return;
  }
  // A restored backup may hold the stage without the opponents: it stands.
  if (file.has_stage())
    CurrentStageCounter = file.stage();
  else
    file.set_stage(0);
  ladder = std::move(*generated);
  // Once stage 0's opponent is stored, has_ladder is true and later loads read this ladder instead
  // of drawing a new one.
  file.store_ladder(ladder);
  CheckCurrentStage();
}

void CareerStageSwiping::ExpandCareer(std::string LoadCurrentFighter, int DifferenceInCareer, int OldMAx) {
  const ClassLadder found = class_ladder(LoadCurrentFighter);
  // Without named fighters to add, the ladder stays at its stored length and the file is
  // untouched.
  if (!found.pool || found.pool->named.empty()) return;
  ladder.resize(std::size_t(OldMAx));
  std::vector<std::string> extended = extend_ladder(ladder, *found.pool, *found.closing);
  log::info("career: {}'s ladder of {} stages gains {}", LoadCurrentFighter, OldMAx, DifferenceInCareer);
  ladder = std::move(extended);
  // Storing also renews the stage count, so the next load finds 130 and does not extend again.
  CareerFile{LoadCurrentFighter}.store_ladder(ladder);
}

}  // namespace zub
