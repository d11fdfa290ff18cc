#pragma once
// The career ladder: 130 stages, each with one opponent of the career fighter's weight class, built
// once per fighter from the roster. Generic fighters (not sold in the fighter store) fill the ordinary
// stages in shuffled passes; the named fighters (sold in the store) hold every fifth stage in rising
// strength and the closing stretch; four bosses and the champion end it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fighter/fighter_stats.h"
#include "fighter/templates.h"

namespace zub {

class Random;

inline constexpr int kCareerPages = 26;
inline constexpr int kStagesPerPage = 5;
inline constexpr int kCareerStages = kCareerPages * kStagesPerPage;  // 130
// Below this many named fighters the named stages would start at a negative index.
inline constexpr int kMinNamedFighters = 9;

// A named stage: 4, 9, 14, ..., 129 (s >= 1 and s + 1 a multiple of 5).
constexpr bool is_named_stage(int stage) { return stage >= 1 && (stage + 1) % kStagesPerPage == 0; }

// The strength (sum of the five attributes) that the opponent is scaled to when the career fighter has
// won `stage` stages: 420, rising 19.2 a stage and 384 more at each named stage.
float stage_strength_target(int stage);

// The strength that orders the named fighters: Power + Speed + Health + Defense + Stamina in single
// precision, truncated toward zero.
int sort_strength(const FighterStats& fighter);

// The strength sort record: sorts ascending; a missing other record counts as weaker.
struct LeagueSorting {
  int totalstrength = 0;
  explicit LeagueSorting(int TotalStrength) : totalstrength(TotalStrength) {}
  int CompareTo(const LeagueSorting* other) const { return other ? totalstrength - other->totalstrength : 1; }
};

// The strength order of the career's named fighters and of a challenge ladder: ascending by
// sort_strength, fighters of equal truncated strength in their list order.
std::vector<const FighterStats*> SortFunction(std::vector<const FighterStats*> List_To_Sort_By_TotalStrength);

// Shuffles the generic fighters in place: each entry i swaps with one drawn from i to the end.
void RandomizeGenerics(std::vector<const FighterStats*>& generics, Random& random);

// The scene's choice of the closing fighters of one weight class.
struct LadderClass {
  std::array<std::string, 5> bosses;  // boss 0 stands in for a boss who is the career fighter
  std::string champion;
  std::string dummy;  // takes a bought career fighter's place among the named fighters
};

// The class's opponents for the career of `career`: generics and named fighters in roster order.
struct LadderPool {
  std::vector<const FighterStats*> generics;
  std::vector<const FighterStats*> named;  // sorted by strength, the dummy in the career fighter's place
};
// None when the class lacks a dummy template.
std::optional<LadderPool> ladder_pool(const TemplateFolder<FighterStats>& roster, const FighterStats& career,
                                      const LadderClass& closing);

// Whether a pool can fill a ladder: at least one generic and kMinNamedFighters named fighters.
bool pool_fills_ladder(const LadderPool& pool);

// The next named fighter of the closing stretch, kept across the ladders generated in one visit of
// the career scene.
struct LadderCursor {
  int closing = 0;
};

// The opponents' names of stages 0 to 129; none when the pool cannot fill a ladder. Draws from random
// at the first shuffle and at every reshuffle of the generics.
std::optional<std::vector<std::string>> generate_ladder(LadderPool pool, const FighterStats& career,
                                                        const LadderClass& closing,
                                                        const TemplateFolder<FighterStats>& roster,
                                                        Random& random, LadderCursor& cursor);

// A ladder stored with fewer than 130 stages, extended: its stages stay, the new ones rise through the
// named fighters (wrapping) and the last is the champion.
std::vector<std::string> extend_ladder(std::vector<std::string> stored, const LadderPool& pool,
                                       const LadderClass& closing);

}  // namespace zub
