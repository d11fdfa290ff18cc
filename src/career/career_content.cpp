/*
 * Reads career.yaml into the closing fighters of each class, the box pay and the champion rewards,
 * checking names, classes and roster sizes on the way, so that a fault is reported at its node
 * rather than met during a career. The result is kept in one shared object, loaded on the first
 * call of career_content(). The resource root and the templates must be set before that call.
 */
#include "career/career_content.h"

#include <fmt/format.h>

#include "platform/resources/content_file.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

std::optional<CareerContent> g_content;

// Relies on fail() not returning, as the pointer is dereferenced right after it. The reference
// points at a node held by the map, so the document must outlive it.
const content::Node& need(const content::Node& map, std::string_view key) {
  const content::Node* value = map.find(key);
  if (!value) map.fail(fmt::format("\"{}\" is missing", key));
  return *value;
}

// The position in enum_names is used as the enum's value: the name at index 1 becomes
// WeightClass(1).
WeightClass weight_named(const content::Node& key) {
  const auto names = enum_names<WeightClass>();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == key.text()) return WeightClass(i);
  key.fail(fmt::format("\"{}\" is no weight class", key.text()));
}

// Gives back the name only after finding the fighter and matching his class, so names stored in a
// LadderClass can be looked up in these templates.
std::string fighter_of(const content::Node& node, const TemplateFolder<FighterStats>& fighters,
                       WeightClass weight) {
  const FighterStats* fighter = fighters.get(node.text());
  if (!fighter) node.fail(fmt::format("no fighter is named \"{}\"", node.text()));
  if (fighter->weightclass != weight) node.fail(fmt::format("\"{}\" fights in another class", node.text()));
  return node.text();
}

LadderClass read_class(const content::Node& node, const TemplateFolder<FighterStats>& fighters,
                       WeightClass weight) {
  LadderClass closing;
  const auto& bosses = need(node, "bosses");
  // The count is checked before the loop, which indexes the items by the size of the bosses array.
  if (bosses.items().size() != closing.bosses.size()) bosses.fail("a class has five bosses");
  for (std::size_t i = 0; i < closing.bosses.size(); ++i)
    closing.bosses[i] = fighter_of(bosses.items()[i], fighters, weight);
  closing.champion = fighter_of(need(node, "champion"), fighters, weight);
  closing.dummy = fighter_of(need(node, "dummy"), fighters, weight);
  return closing;
}

// Not_In_Career rules a fighter out whatever his other flags. Otherwise he counts when he is the
// customisable fighter of this very class or has Avaible_Store set.
bool plays_career_of(const FighterStats& fighter, WeightClass weight) {
  if (fighter.weightclass != weight || fighter.Not_In_Career) return false;
  const bool own = (weight == WeightClass::Lightweight && fighter.Your_Customize_Fighter_LW) ||
                   (weight == WeightClass::Middleweight && fighter.Your_Customize_Fighter_MW) ||
                   (weight == WeightClass::Heavyweight && fighter.Your_Customize_Fighter_HW);
  return own || fighter.Avaible_Store;
}

// Every fighter the player can own in this class must find a full ladder.
void check_roster(const content::Node& at, const TemplateFolder<FighterStats>& fighters, WeightClass weight,
                  const LadderClass& closing) {
  // The pool is worked out for each fighter in turn, so one class can suffice for one fighter and
  // fail for another. A missing pool is reported as 0 and 0.
  for (const FighterStats& fighter : fighters.all()) {
    if (!plays_career_of(fighter, weight)) continue;
    const auto pool = ladder_pool(fighters, fighter, closing);
    if (!pool || !pool_fills_ladder(*pool))
      at.fail(
          fmt::format("the {} roster is too small for {}'s career: it needs a generic fighter and {} "
                      "named fighters, and has {} and {}",
                      enum_names<WeightClass>()[int(weight)], fighter.Name, kMinNamedFighters,
                      pool ? pool->generics.size() : 0, pool ? pool->named.size() : 0));
  }
}

int int_of(const content::Node& map, std::string_view key) {
  // Zero is accepted and -1 fails; the stage of a champion reward goes through the same check.
  const int value = need(map, key).as_int();
  if (value < 0) need(map, key).fail("a reward is not negative");
  return value;
}

}  // namespace

// Gives nullptr for a class the file does not list, so callers must test it. Otherwise the pointer
// leads into this object's map and must not outlive it.
const LadderClass* CareerContent::closing(WeightClass weight) const {
  const auto found = classes.find(weight);
  return found == classes.end() ? nullptr : &found->second;
}

CareerContent load_career_content(const std::filesystem::path& content_root,
                                  const TemplateFolder<FighterStats>& fighters) {
  const content::Node document = content::read(content_root / "career" / "career.yaml");
  CareerContent career;
  for (const auto& [key, value] : need(document, "classes").entries()) {
    const WeightClass weight = weight_named(key);
    // Stored before the roster check, which needs the class's closing fighters to build each pool.
    career.classes[weight] = read_class(value, fighters, weight);
    check_roster(key, fighters, weight, career.classes[weight]);
  }
  const content::Node& boxes = need(document, "boxes");
  // The values are matched by position, not by name, so they must keep the field order of
  // BoxRewards; two swapped ints would still compile.
  career.boxes = {int_of(boxes, "first_gold"), int_of(boxes, "gold_step"), int_of(boxes, "box_20_gold"),
                  int_of(boxes, "late_gold"),  int_of(boxes, "last_gold"), int_of(boxes, "ability_points"),
                  int_of(boxes, "boosts")};
  // The order of the rows matters: FirstTimeCareer pairs row 0 with its first panel and row 1 with
  // its second.
  for (const content::Node& row : need(document, "champion_rewards").items())
    career.champion_rewards.push_back(
        {int_of(row, "stage"), int_of(row, "gold"), int_of(row, "permanent_boosts")});
  return career;
}

const CareerContent& career_content() {
  // If loading throws, nothing is stored and the next call tries again.
  if (!g_content) g_content = load_career_content(resources::root() / "content", templates().fighters);
  return *g_content;
}

// Once content is set here, career_content() returns it without reading the file.
void set_career_content(CareerContent content) { g_content = std::move(content); }

}  // namespace zub
