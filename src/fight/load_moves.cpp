/*
 * Selects a fighter's moves from the catalogue, scales them and writes them out for his fight
 * components. A load clears the working lists and computes the damage multiplier, then picks the
 * specials by the record's ids or from the style's stand-up list. take_ground_moves follows with
 * takedowns, ground strikes and submissions. hand_out comes last, since it reads the lists that
 * the earlier steps filled. Damage factors travel in scaled copies of the moves, and the
 * multiplier that a special's copy lacks goes to hand_out as table_scale.
 */
#include "fight/load_moves.h"

#include <string_view>
#include <utility>

#include "fight/health_script.h"
#include "fight/move_damage.h"
#include "fighter/fighter_stats.h"
#include "fighter/store_keys.h"
#include "platform/random.h"
#include "platform/resources/resources.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

// Ids up to 99 are special kicks and 100 to 199 special punches; Load_MY_Fighter skips higher
// ones.
constexpr int kLastSpecialKick = 99;
constexpr int kLastSpecialPunch = 199;

struct NamedSlot {
  std::string_view name;
  int kind;  // 1-based: the takedown or submission kind, or the ground strike's slot
};
constexpr NamedSlot kTakedowns[] = {{"Slam Takedown", 1}, {"Throw Takedown", 2}, {"Trip Takedown", 3}};
// Names are compared exactly with the catalogue's, so the spelling here is part of the lookup.
// take_ground_moves also relies on the order, with the armbar first.
constexpr NamedSlot kSubmissions[] = {{"Armbar", 1}, {"Kneebar", 2}, {"Guitine", 3}};

float* ground_strike_damage(FighterMoveSet& out, std::string_view name) {
  if (name == "Ground Elbow Left") return &out.Damage_LeftElbow;
  if (name == "Ground Elbow Right") return &out.Damage_RightElbow;
  if (name == "Left Hammer") return &out.Damage_LeftGroundHammer;
  if (name == "Right Hammer") return &out.Damage_RightGroundHammer;
  return nullptr;
}

float* submission_damage(FighterMoveSet& out, int kind) {
  switch (kind) {
    case 1:
      return &out.ArmbarDmg_P1;
    case 2:
      return &out.KneeBarDmg_P1;
    default:
      return &out.GuitineDmg_P1;
  }
}

// Works on a copy, so the catalogue keeps its base damage and factors do not pile up from one load
// to the next.
Moves scaled(const Moves& move, float factor) {
  Moves copy = move;
  copy.BaseDamage *= factor;
  return copy;
}

void write_entry(std::vector<float>& table, int attack_id, float damage) {
  if (attack_id >= 0 && attack_id < kDamageTableSize && attack_id < static_cast<int>(table.size()))
    table[attack_id] = damage;
}

}  // namespace

// How much a fighter's move is worth beyond its base damage.
struct Load_Moves::Factors {
  std::string levels_file;  // the fighter's move-level file
  bool roster = false;      // a roster fighter: his attributes stand in for a missing level
  float attributes = 1;
  float multiplier = 1;  // DamageMultiplicator

  float move(const Moves& m) const {
    std::string path = tag_path(levels_file, m.Name);
    const SaveStore& saves = stores().saves();
    // A saved level wins for both kinds of fighter. Without one, a roster fighter falls back on
    // his attributes and an editable one on 1.
    if (saves.exists(path)) return level_factor(saves.load_int(path));
    return roster ? attributes : 1;
  }
  // Ground strikes of a roster fighter ignore the move's level.
  float ground_strike(const Moves& m) const { return roster ? attributes : move(m); }
};

std::string move_icon(const Moves& move, bool ground) {
  std::string name = std::string(ground ? kGroundIcons : kMoveIcons) + move.template_name;
  static constexpr std::string_view kPictures[] = {".png"};
  return resources::find(name, kPictures, true) ? name : std::string();
}

const MoveCatalogue& Load_Moves::moves() const { return catalogue ? *catalogue : move_catalogue(); }

std::vector<Moves>& Load_Moves::Fisher_Yates_CardDeck_Shuffle(std::vector<Moves>& aList) {
  int n = static_cast<int>(aList.size());
  // The upper bound n has to be exclusive, as the result is an index. With three moves, i = 1
  // draws 1 or 2, and slot 0 is already settled.
  for (int i = 0; i < n; ++i) std::swap(aList[i], aList[random().range(i, n)]);
  return aList;
}

void Load_Moves::Load_CustomFighter(FighterStats Fighter_Script, FighterMoveSet& out,
                                    HealthScript* opponent) {
  // These lists outlive a load; left filled, they would make hand_out deal out the last fighter's
  // moves as well.
  MY_Punches.clear(), My_Kicks.clear(), My_TakeDowns.clear(), My_Submissions.clear(),
      My_GroundPunches.clear();
  DamageMultiplicator = damage_multiplier(Fighter_Script.Power, Fighter_Script.Speed);
  Factors factors{files::move_levels(Fighter_Script.Name), true, attribute_factor(Fighter_Script),
                  DamageMultiplicator};
  All_Moves = moves().MovesPrefab;
  auto select = [&](const std::vector<std::int32_t>& ids, std::vector<Moves>& into) {
    // The order of the ids is kept. An id listed twice selects its move twice, and an unknown id
    // selects none.
    for (int id : ids)
      for (const Moves& m : All_Moves)
        if (m.Attack_Int == id) into.push_back(scaled(m, DamageMultiplicator * factors.move(m)));
  };
  select(Fighter_Script.SuperPunchesList, MY_Punches);
  select(Fighter_Script.SuperKicksList, My_Kicks);
  // Runs on the by-value copy before the style name is read, so the caller's record stays
  // unchanged.
  Fighter_Script.Fighting_Style();
  take_ground_moves(moves().style(Fighter_Script.FightinStyle_String), factors, out);
  // The scale is 1 because select has already put the multiplier into the copies. With base damage
  // 10, multiplier 1.5 and move factor 1, a copy holds 15 here; in Load_MY_Fighter it holds 10 and
  // hand_out applies the 1.5.
  hand_out(Fighter_Script, 1, out, opponent);
  All_Moves.clear();
}

void Load_Moves::Load_MY_Fighter(const FighterStats& Fighter_Script, FighterMoveSet& out,
                                 HealthScript* opponent) {
  MY_Punches.clear(), My_Kicks.clear(), My_TakeDowns.clear(), My_Submissions.clear(),
      My_GroundPunches.clear();
  DamageMultiplicator = damage_multiplier(Fighter_Script.Power, Fighter_Script.Speed);
  Factors factors{files::move_levels(Fighter_Script.Name), false, 1, DamageMultiplicator};
  const Fighting_Styles* style = moves().style(Fighter_Script.FightinStyle_String);
  if (style)
    for (const Moves& m : style->Standup_List) {
      if (m.Attack_Int > kLastSpecialPunch) continue;
      (m.Attack_Int > kLastSpecialKick ? MY_Punches : My_Kicks).push_back(scaled(m, factors.move(m)));
    }
  take_ground_moves(style, factors, out);
  hand_out(Fighter_Script, DamageMultiplicator, out, opponent);
}

// Takedowns and ground strikes in list order; submissions by kind, armbars first, then kneebars, then
// guillotines, whatever the list's order.
void Load_Moves::take_ground_moves(const Fighting_Styles* style, const Factors& factors,
                                   FighterMoveSet& out) {
  // A fighter without a style gets no ground moves, but hand_out still gives him the default
  // damage table.
  if (!style) return;
  for (const Moves& m : style->Ground_List) {
    if (m.TakeDownBool) My_TakeDowns.push_back(scaled(m, factors.multiplier * factors.move(m)));
    if (m.SubmissionBool && m.Name == kSubmissions[0].name) {
      My_Submissions.push_back(scaled(m, factors.multiplier * factors.move(m) * kSubmissionShare));
      out.ArmbarDmg_P1 = My_Submissions.back().BaseDamage;
      out.SubmissionList.push_back(kSubmissions[0].kind);
    }
    if (m.GroundPunchesBool) {
      // Kept unscaled: the scaled damage goes straight to the named slot, and a strike without a
      // slot is just listed.
      My_GroundPunches.push_back(m);
      if (float* damage = ground_strike_damage(out, m.Name))
        *damage = factors.multiplier * factors.ground_strike(m) * m.BaseDamage;
    }
  }
  // Armbars were collected above, so these passes add kinds 2 and 3. A list of guillotine, armbar,
  // kneebar comes out as 1, 2, 3.
  for (int s = 1; s < 3; ++s)
    for (const Moves& m : style->Ground_List) {
      if (!m.SubmissionBool || m.Name != kSubmissions[s].name) continue;
      My_Submissions.push_back(scaled(m, factors.multiplier * factors.move(m) * kSubmissionShare));
      *submission_damage(out, kSubmissions[s].kind) = My_Submissions.back().BaseDamage;
      out.SubmissionList.push_back(kSubmissions[s].kind);
    }
}

// The damage table, the special ids with their icons (two shuffled passes each), the takedowns and
// the submission icons. table_scale is the multiplier that the selected copies do not carry yet.
void Load_Moves::hand_out(const FighterStats& fighter, float table_scale, FighterMoveSet& out,
                          HealthScript* opponent) {
  auto defaults = default_damage_table(DamageMultiplicator, fighter.PunchDmg, fighter.SpecialKickDmg,
                                       fighter.SpecialPunchDmg);
  // write_entry indexes from the front, so AttackListDmg has to arrive empty for the special
  // damages to land in this table.
  out.AttackListDmg.insert(out.AttackListDmg.end(), defaults.begin(), defaults.end());
  auto specials = [&](std::vector<Moves>& selected, float style_factor, std::vector<int>& ids,
                      std::vector<std::string>* icons) {
    // Ids 20 and 24 may come out as 20, 24, 24, 20: both appear before either repeats. The second
    // pass writes the same damages again, as shuffling changes only the order.
    for (int pass = 0; pass < 2; ++pass) {
      Fisher_Yates_CardDeck_Shuffle(selected);
      for (const Moves& m : selected) {
        // Negative because the table holds losses: scale 1, style factor 1.2 and a copy worth 15
        // give -18.
        write_entry(out.AttackListDmg, m.Attack_Int, -(table_scale * style_factor * m.BaseDamage));
        ids.push_back(m.Attack_Int);
        // Pushed even when no icon was found, so icons and ids grow in step.
        if (icons) icons->push_back(move_icon(m, false));
      }
    }
  };
  specials(My_Kicks, fighter.SpecialKickDmg, out.SuperKicksF, opponent ? &opponent->KickImage : nullptr);
  specials(MY_Punches, fighter.SpecialPunchDmg, out.SuperPunchesF,
           opponent ? &opponent->PunchImage : nullptr);
  for (const Moves& m : My_TakeDowns)
    for (const NamedSlot& t : kTakedowns)
      if (m.Name == t.name) {
        // Kinds count from 1, damage slots from 0. If two takedowns share a name, both are listed
        // and the later damage stands.
        out.TakeDownDamageF[t.kind - 1] = m.BaseDamage;
        out.TakeDownList.push_back(t.kind);
        if (opponent) opponent->GroundImage.push_back(move_icon(m, true));
      }
  // My_Submissions and SubmissionList were filled together, so these icons follow the order of the
  // kinds.
  if (opponent)
    for (const Moves& m : My_Submissions) opponent->SubmissionImage.push_back(move_icon(m, true));
}

}  // namespace zub
