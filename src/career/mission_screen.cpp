/*
 * Builds the missions screen from the records of mission_rows and keeps its rows laid out. Start
 * fetches the records, createAll makes a row for each through the scene's template and links it to
 * its record by ui_this, and unlockthis then writes count and percentage through that link.
 * Filtering with xsort only switches rows on or off, after which arrange stacks the remaining ones
 * again. Labels, template and list may be absent, and the step that needs them is then left out.
 */
#include "career/mission_screen.h"

#include "career/missions.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace zub {
namespace {

void write(Text* t, std::string text) {
  if (t) t->text = std::move(text);
}

// A reward's column goes when it pays none; the others close up from the right.
void place_rewards(std::initializer_list<Text*> figures) {
  constexpr float kColumn = 104;
  // Distance from the right edge, moved on only by columns that pay. With gold, boosts and ability
  // points all paid they stand at 0, -104 and -208; without gold, boosts take 0 and ability points
  // -104.
  float x = 0;
  for (Text* figure : figures) {
    if (!figure) continue;
    Object* column = figure->object().parent();
    if (!column) continue;
    // The figures are text by now, so no reward reads "0" or is empty.
    const bool pays = figure->text != "0" && !figure->text.empty();
    column->set_active(pays);
    if (!pays) continue;
    if (auto* r = column->get<RectTransform>()) r->position.x = -x;
    x += kColumn;
  }
}

}  // namespace

void calcprozent::_refresh(float procent) {
  localprocent = procent;
  // The bar takes a fraction and the caption a percentage: 40 gives 0.4 and "40 %".
  if (ShowBar) ShowBar(procent / 100, percent_text(procent));
}

std::optional<glm::vec4> mission_icon_colour(int ColorID) {
  constexpr glm::vec3 kColours[] = {
      {255, 255, 255}, {255, 243, 83}, {83, 205, 255}, {186, 110, 234}, {234, 195, 110}};
  // Numbers start at 1, so they are checked before being shifted to an index.
  if (ColorID < 1 || ColorID > 5) return std::nullopt;
  return glm::vec4(kColours[ColorID - 1] / 255.0f, 1);
}

std::string mission_title(Catetegory category) {
  switch (category) {
    case Catetegory::QuickFight:
      return "QUICK FIGHT";
    case Catetegory::Tournament:
      return "TOURNAMENTS";
    case Catetegory::Challanges:
      return "CHALLENGES";
    case Catetegory::Multiplayer:
      return "ONLINE";
    case Catetegory::Special:
      return "SPECIAL";
  }
  // Reached only by a value outside the enum, which gets an empty title.
  return {};
}

void achievment_select::set_select(char32_t icon, std::string name, std::string desc, std::string count,
                                   bool unlock, int ColorID, std::string Gold, std::string Boost,
                                   std::string AbilityPoints) {
  if (ui_archievment_icon) {
    ui_archievment_icon->text = utf8::encode({icon});
    // An unknown colour number leaves the icon in the colour it already has.
    if (const auto colour = mission_icon_colour(ColorID)) ui_archievment_icon->style.color = *colour;
  }
  write(ui_archievment_name, std::move(name));
  write(ui_archievment_desc, std::move(desc));
  write(ui_archievment_counts, std::move(count));
  write(GoldText, std::move(Gold));
  write(BoostText, std::move(Boost));
  write(AbilityText, std::move(AbilityPoints));
  // Has to follow the three writes above, because it decides from the labels' text which columns
  // stay.
  place_rewards({GoldText, BoostText, AbilityText});
  if (ui_archievment_unlock) ui_archievment_unlock->set_active(!unlock);
}

// Does nothing until createArchievment has linked a row to the record.
void Achievement::refresh() {
  if (ui_this && ui_this->calcthis) ui_this->calcthis->_refresh(procent);
}

void Achievement::unlockthis() {
  // Computed again from the counts, so a caller that changes them needs only this call; an empty
  // category gives 0 instead of dividing by zero.
  procent = maxCounts > 0 ? float(counts) / float(maxCounts) * 100 : 0;
  refresh();
  if (!ui_this) return;
  write(ui_this->ui_archievment_counts, std::to_string(counts) + "/" + std::to_string(maxCounts));
  if (counts >= maxCounts && ui_this->ui_archievment_unlock)
    ui_this->ui_archievment_unlock->set_active(false);
}

void achievmentsystem_base::Start() {
  // Replaces the records, whose ui_this is null until createAll runs.
  achievments = mission_rows(missions ? *missions : mission_templates());
  write(Empty_Text, achievments.empty() ? "Every mission is done. Well fought!" : "");
  createAll();
  // Comes after createAll, since without a linked row there is no bar to fill.
  for (Achievement& a : achievments) a.unlockthis();
  ScrollBarRefresh();
}

void achievmentsystem_base::ScrollBarRefresh() {
  if (ScrollbarGO) ScrollbarGO->set_scroll({0, 0});
}

void achievmentsystem_base::createAll() {
  for (std::size_t i = 0; i < achievments.size(); ++i) {
    const Achievement& a = achievments[i];
    // Passes the position in achievments as the id, not archievmentID, which jumps from 2 to 4 and
    // would miss the record.
    createArchievment(int(i), Icons ? Icons(a.archievment_Type) : U'?', a.archievmentName, a.archievmentDesc,
                      a.counts, a.unlocked, a.colorid, a.gold, a.boost, a.abillitypoints);
  }
  arrange();
  if (debugout) log::info("missions: {} Achievments created", achievments.size());
}

void achievmentsystem_base::createArchievment(int id, char32_t icon, std::string name, std::string desc,
                                              int /*count: the record's own is shown*/, bool unlock,
                                              int colorId, std::string goldString, std::string BoostString,
                                              std::string AbilityString) {
  if (!achievmentPrefab || !list || id < 0 || std::size_t(id) >= achievments.size()) return;
  Achievement& a = achievments[std::size_t(id)];
  achievment_select* row = achievmentPrefab(*list);
  if (!row) return;
  // The name goes to the scene object alone; the visible title comes from mission_title.
  row->object().set_name(name);
  row->set_select(icon, mission_title(a.archievment_Type), std::move(desc),
                  std::to_string(a.counts) + "/" + std::to_string(a.maxCounts), unlock, colorId,
                  std::move(goldString), std::move(BoostString), std::move(AbilityString));
  a.ui_this = row;
}

void achievmentsystem_base::unlock(std::string archievmentName) {
  // Compares with the record's own title, such as "Quick Fight", not with the "QUICK FIGHT" on the
  // row.
  for (Achievement& a : achievments)
    if (a.archievmentName == archievmentName) a.unlockthis();
}

void achievmentsystem_base::xsort(SortingType x) {
  for (Achievement& a : achievments) {
    if (!a.ui_this) continue;
    // The lock decides here, not the progress: `done` shows a row whose unlocked flag is set even
    // when missions remain.
    const bool shown = x == SortingType::alle || (x == SortingType::unlocked ? !a.unlocked : a.unlocked);
    a.ui_this->object().set_active(shown);
  }
  // Closes the gaps left by hidden rows and fits the list's height to what is shown.
  arrange();
}

void achievmentsystem_base::arrange() {
  if (!list) return;
  float top = 0;
  for (const Achievement& a : achievments) {
    // Hidden rows take no space. At the default 150 and 14, three shown rows stand at 0, -164 and
    // -328.
    if (!a.ui_this || !a.ui_this->object().active_self()) continue;
    if (auto* r = a.ui_this->object().get<RectTransform>()) r->position.y = -top;
    top += RowHeight + RowGap;
  }
  // Includes the gap after the last row, so three rows make 492; with none shown the height is 0.
  list->size.y = top;
}

}  // namespace zub
