/*
 * Builds the 130 opponents of a career from the roster and gives the strength an opponent is
 * scaled to at each stage. ladder_pool first splits the roster into generic and named fighters,
 * then generate_ladder lays them out stage by stage and puts the bosses and champion over the end.
 * extend_ladder instead lengthens a stored ladder without drawing random numbers. The pools hold
 * pointers into the roster, so the templates must outlive them, while the finished ladders hold
 * names.
 */
#include "career/career_ladder.h"

#include <algorithm>

#include "platform/random.h"

namespace zub {
namespace {

constexpr float kTargetPerStage = 0.2f;
constexpr float kTargetPerNamedStage = 4;
constexpr float kTargetUnit = 96;
constexpr float kTargetBase = 420;
// The named stages below this many stages from the top start this far into the named fighters.
constexpr int kNamedStretch = 100;
constexpr int kNamedStartWeight = 6;

bool own_slot(const FighterStats& fighter, WeightClass weight) {
  switch (weight) {
    case WeightClass::Lightweight:
      return fighter.Your_Customize_Fighter_LW;
    case WeightClass::Middleweight:
      return fighter.Your_Customize_Fighter_MW;
    case WeightClass::Heavyweight:
      return fighter.Your_Customize_Fighter_HW;
  }
  return false;
}

// The career fighter himself is left out by name, and own_slot looks only at the flag of the
// career's own class.
bool in_career_of(const FighterStats& fighter, const FighterStats& career) {
  return fighter.weightclass == career.weightclass && !own_slot(fighter, career.weightclass) &&
         !fighter.Not_In_Career && fighter.Name != career.Name;
}

}  // namespace

float stage_strength_target(int stage) {
  // Integer division counts the named stages reached, this one included. Stage 3 gives 0.6 * 96 +
  // 420 = 477.6, while stage 4 gives (0.8 + 4) * 96 + 420 = 880.8.
  const float named_stages = float((stage + 1) / kStagesPerPage);
  return (kTargetPerStage * float(stage) + kTargetPerNamedStage * named_stages) * kTargetUnit + kTargetBase;
}

int sort_strength(const FighterStats& f) {
  const float sum = f.Power + f.Speed + f.Health + f.Defense + f.Stamina;
  return int(sum);
}

std::vector<const FighterStats*> SortFunction(std::vector<const FighterStats*> fighters) {
  // Strengths of 420.1 and 420.9 both truncate to 420 and compare equal, so only a stable sort
  // keeps such fighters in roster order and the ladder repeatable.
  std::stable_sort(fighters.begin(), fighters.end(), [](const FighterStats* a, const FighterStats* b) {
    const LeagueSorting left(sort_strength(*a)), right(sort_strength(*b));
    return left.CompareTo(&right) < 0;
  });
  return fighters;
}

void RandomizeGenerics(std::vector<const FighterStats*>& fighters, Random& random) {
  const int count = int(fighters.size());
  for (int i = 0; i < count; ++i) std::swap(fighters[i], fighters[random.range(i, count)]);
}

std::optional<LadderPool> ladder_pool(const TemplateFolder<FighterStats>& roster, const FighterStats& career,
                                      const LadderClass& closing) {
  const FighterStats* dummy = roster.get(closing.dummy);
  if (!dummy) return std::nullopt;
  LadderPool pool;
  bool career_is_named = false;
  for (const FighterStats& fighter : roster.all()) {
    // This test comes before in_career_of, which drops the career fighter and would hide that he
    // is a named one.
    if (fighter.Name == career.Name && fighter.Avaible_Store) career_is_named = true;
    if (!in_career_of(fighter, career)) continue;
    (fighter.Avaible_Store ? pool.named : pool.generics).push_back(&fighter);
  }
  // A bought fighter never meets himself; the dummy keeps the named stages as many.
  if (career_is_named) pool.named.push_back(dummy);
  // Sorting after the dummy is added puts the dummy where its own strength belongs, not where the
  // career fighter stood.
  pool.named = SortFunction(std::move(pool.named));
  return pool;
}

bool pool_fills_ladder(const LadderPool& pool) {
  return !pool.generics.empty() && int(pool.named.size()) >= kMinNamedFighters;
}

std::optional<std::vector<std::string>> generate_ladder(LadderPool pool, const FighterStats& career,
                                                        const LadderClass& closing,
                                                        const TemplateFolder<FighterStats>& roster,
                                                        Random& random, LadderCursor& cursor) {
  // All checks come before the first shuffle, so a refused ladder leaves both random and the
  // cursor as they were.
  if (!pool_fills_ladder(pool)) return std::nullopt;
  for (const std::string& name : closing.bosses)
    if (!roster.get(name)) return std::nullopt;
  if (!roster.get(closing.champion)) return std::nullopt;

  auto& generics = pool.generics;
  const auto& named = pool.named;
  const int n = int(named.size());
  const int generic_count = int(generics.size());
  RandomizeGenerics(generics, random);
  // From 9 to 16 named fighters, this start makes the last named stage before the closing stretch
  // fall on the strongest. With n = 10, spare is 40 and the start is 10 - 8 = 2; the 18 named
  // stages up to 89 then end on index 9. With n = 8 it would be 8 - 10 = -2, which
  // pool_fills_ladder rules out.
  const int spare = kNamedStretch - kNamedStartWeight * n;
  int next_named = spare >= kStagesPerPage ? n - spare / kStagesPerPage : 0;
  int next_generic = 0;

  std::vector<std::string> ladder;
  ladder.reserve(kCareerStages);
  const auto take_named = [&] {
    if (next_named >= n) next_named = 0;
    ladder.push_back(named[next_named++]->Name);
  };
  for (int s = 0; s < kCareerStages; ++s) {
    // With 10 named fighters the stretch covers stages 90 to 129. The wrap test comes before the
    // read because the cursor may come from an earlier ladder with a larger pool.
    if (s >= kNamedStretch - n) {
      if (cursor.closing >= n) cursor.closing = 0;
      ladder.push_back(named[cursor.closing++]->Name);
      continue;
    }
    // Each pass uses all but the last shuffled generic, then shuffles again.
    if (next_generic >= generic_count - 1) {
      // With 5 generics, entries 0 to 3 are used and the next stage reshuffles, even a named one.
      // With a single generic the limit is 0, so each stage here reshuffles and entry 0 is taken.
      RandomizeGenerics(generics, random);
      next_generic = 0;
      if (is_named_stage(s)) {
        take_named();
      } else {
        ladder.push_back(generics[0]->Name);
        next_generic = 1;
      }
    } else if (is_named_stage(s)) {
      take_named();
    } else {
      ladder.push_back(generics[next_generic++]->Name);
    }
  }
  // Stage 129 is dropped to make room for the champion, which leaves last at 129. Bosses 1 to 4
  // then overwrite stages 125 to 128.
  ladder.pop_back();
  const int last = int(ladder.size());
  for (int boss = 1; boss <= 4; ++boss) {
    const std::string& name = closing.bosses[boss];
    ladder[last - 5 + boss] = name == career.Name ? closing.bosses[0] : name;
  }
  ladder.push_back(closing.champion);
  return ladder;
}

std::vector<std::string> extend_ladder(std::vector<std::string> stored, const LadderPool& pool,
                                       const LadderClass& closing) {
  const int missing = kCareerStages - int(stored.size());
  if (missing <= 0 || pool.named.empty()) return stored;
  // With 100 stages stored and 10 named fighters, the 30 new stages run through the list three
  // times, weakest first. The champion then replaces the last of them.
  for (int i = 0; i < missing; ++i) stored.push_back(pool.named[i % pool.named.size()]->Name);
  stored.back() = closing.champion;
  return stored;
}

}  // namespace zub
