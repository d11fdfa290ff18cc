/*
 * Turns three content files into the move catalogue and answers lookups in it. Each file is parsed
 * into records that are checked as they are read, and a bad entry is reported at its own node.
 * Moves come first, because a style's lists are resolved against them and hold copies. Lookups
 * return pointers into the catalogue's vectors, which stay good only while those vectors are left
 * unchanged.
 */
#include "fight/move_catalogue.h"

#include <fmt/format.h>

#include <cstdlib>

#include "fighter/template_fields.h"
#include "platform/resources/content_file.h"

namespace zub {
namespace {

#define M(name) ZUB_TEMPLATE_FIELD(Moves, name)
// The template entry is written out because its key differs from the member's name, template_name;
// the M entries use one name for both.
const TemplateField<Moves> kMoveFields[] = {
    {"template", &read_member<&Moves::template_name, Moves>},
    M(Name),
    M(BaseDamage),
    M(Attack_Int),
    M(PunchBool),
    M(KickBool),
    M(ClinchBool),
    M(SubmissionBool),
    M(GroundPunchesBool),
    M(TakeDownBool),
};
#undef M

constexpr int kFirstKick = 13;
constexpr int kFirstSpecialPunch = 100;
constexpr int kFirstClinch = 200;

// The kind of an attack id, for the nearest-move rule: 0 basic punch, 1 kick, 2 special punch,
// 3 clinch; -1 for no attack.
int attack_kind(int id) {
  if (id < 1) return -1;
  if (id < kFirstKick) return 0;
  if (id >= kFirstKick && id < kFirstSpecialPunch) return 1;
  if (id >= kFirstSpecialPunch && id < kFirstClinch) return 2;
  return 3;
}

std::vector<Moves> read_moves(const std::filesystem::path& file, std::string_view folder, bool stand_up) {
  content::Node document = content::read(file);
  const content::Node* name = document.find("folder");
  const content::Node* moves = document.find("moves");
  if (!name || !moves) document.fail("needs the keys \"folder\" and \"moves\"");
  // The file must name the folder it is read as, which catches stand-up and ground files that were
  // swapped.
  if (name->text() != folder) name->fail(fmt::format("the folder here is \"{}\"", folder));
  std::vector<Moves> out;
  for (const auto& item : moves->items()) {
    Moves move;
    read_fields(move, item, kMoveFields);
    if (move.template_name.empty() || move.Name.empty()) item.fail("a move needs its template and Name");
    // Both names must be unique within the file: lookups go by template name and would only ever
    // find the first of two.
    for (const auto& other : out)
      if (other.template_name == move.template_name || other.Name == move.Name)
        item.fail(fmt::format("\"{}\" is listed twice", move.Name));
    // Stand-up ids may be 1 to 149, which index the damage table, or 200 and up for clinches, so
    // 150 is refused. Ground moves skip this test.
    if (stand_up &&
        (move.Attack_Int < 1 || (move.Attack_Int >= kDamageTableSize && move.Attack_Int < kFirstClinch)))
      item.fail(fmt::format("attack id {} lies outside the damage table", move.Attack_Int));
    out.push_back(std::move(move));
  }
  return out;
}

const Moves* find_in(const std::vector<Moves>& moves, std::string_view template_name) {
  for (const auto& m : moves)
    if (m.template_name == template_name) return &m;
  return nullptr;
}

// A missing list gives an empty one, while an unknown move name is an error. The moves are copied,
// so a style's list does not follow later changes to the catalogue.
std::vector<Moves> read_list(const content::Node* list, const std::vector<Moves>& from) {
  std::vector<Moves> out;
  if (!list) return out;
  for (const auto& item : list->items()) {
    const Moves* m = find_in(from, item.text());
    if (!m) item.fail(fmt::format("no move \"{}\" in this list's folder", item.text()));
    out.push_back(*m);
  }
  return out;
}

std::vector<Fighting_Styles> read_styles(const std::filesystem::path& file, const MoveCatalogue& catalogue) {
  content::Node document = content::read(file);
  const content::Node* styles = document.find("styles");
  if (!styles) document.fail("needs the key \"styles\"");
  std::vector<Fighting_Styles> out;
  for (const auto& item : styles->items()) {
    Fighting_Styles style;
    for (const auto& [key, value] : item.entries()) {
      const std::string& k = key.text();
      if (k == "FightingStyle")
        read_value(style.FightingStyle, value);
      else if (k == "SilverPrice")
        read_value(style.SilverPrice, value);
      else if (k == "AvaibleOnStart")
        read_value(style.AvaibleOnStart, value);
      else if (k == "Standup_List")
        style.Standup_List = read_list(&value, catalogue.MovesPrefab);
      else if (k == "Ground_List")
        style.Ground_List = read_list(&value, catalogue.GroundPrefabs);
      else
        key.fail(fmt::format("unknown key \"{}\"", k));
    }
    if (style.FightingStyle.empty()) item.fail("a style needs its FightingStyle");
    for (const auto& other : out)
      if (other.FightingStyle == style.FightingStyle)
        item.fail(fmt::format("\"{}\" is listed twice", style.FightingStyle));
    out.push_back(std::move(style));
  }
  return out;
}

// Built on first use, so callers get an empty catalogue rather than an unconstructed one if they
// ask before it is set.
MoveCatalogue& running() {
  static MoveCatalogue catalogue;
  return catalogue;
}

}  // namespace

const Fighting_Styles* MoveCatalogue::style(std::string_view name) const {
  for (const auto& s : styles)
    if (s.FightingStyle == name) return &s;
  return nullptr;
}

const Moves* MoveCatalogue::move(std::string_view template_name) const {
  return find_in(MovesPrefab, template_name);
}

// Compares only moves of the same kind, so a kick never stands in for a punch. With kicks 14 and
// 20, attack 17 is 3 away from both and gets 14; attack 18 gets 20. Moves sharing an id resolve to
// the first in content order.
const Moves* MoveCatalogue::move_for_attack(int attack_id) const {
  int kind = attack_kind(attack_id);
  if (kind < 0) return nullptr;
  const Moves* best = nullptr;
  for (const auto& m : MovesPrefab) {
    if (attack_kind(m.Attack_Int) != kind) continue;
    int gap = std::abs(m.Attack_Int - attack_id);
    // The 0 is a placeholder while nothing is chosen; the test below looks at best first, so it is
    // never compared.
    int best_gap = best ? std::abs(best->Attack_Int - attack_id) : 0;
    if (!best || gap < best_gap || (gap == best_gap && m.Attack_Int < best->Attack_Int)) best = &m;
  }
  return best;
}

MoveCatalogue load_move_catalogue(const std::filesystem::path& folder) {
  MoveCatalogue catalogue;
  catalogue.MovesPrefab = read_moves(folder / "standup.yaml", kMovesFolder, true);
  catalogue.GroundPrefabs = read_moves(folder / "ground.yaml", kGroundMovesFolder, false);
  // Must come after both move lists are filled: the styles look their moves up in them.
  catalogue.styles = read_styles(folder / "styles.yaml", catalogue);
  return catalogue;
}

const MoveCatalogue& move_catalogue() { return running(); }
// Replaces the vectors, so pointers obtained earlier from style, move or move_for_attack must not
// be used afterwards.
void set_move_catalogue(MoveCatalogue catalogue) { running() = std::move(catalogue); }

}  // namespace zub
