#pragma once
// The missions screen: a row per category with a mission still to do, made when the screen opens
// (which also stores the categories' done counters), each with its count, the next mission's words and
// rewards, and the category's progress bar. The scene supplies the look of a row.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "career/mission_rows.h"
#include "platform/scene/component.h"

namespace zub {

class RectTransform;
class ScrollView;
class Text;

// A row's progress bar and its percentage.
class calcprozent : public Component {
 public:
  std::function<void(float fraction, std::string caption)> ShowBar;  // set by the scene
  float localprocent = 0;                                            // the percentage shown last

  void _refresh(float procent);
};

// One row: fills its labels from a category's record.
class achievment_select : public Component {
 public:
  Text* ui_archievment_icon = nullptr;  // the category's icon, coloured by its number
  Text* ui_archievment_name = nullptr;
  Text* ui_archievment_desc = nullptr;
  Text* ui_archievment_counts = nullptr;
  Object* ui_archievment_unlock = nullptr;  // shown while the row is not unlocked; optional
  calcprozent* calcthis = nullptr;
  // Each reward's figure; its column (the figure's parent) is left out when the reward is none.
  Text* GoldText = nullptr;
  Text* AbilityText = nullptr;
  Text* BoostText = nullptr;

  void set_select(char32_t icon, std::string name, std::string desc, std::string count, bool unlock,
                  int ColorID, std::string Gold, std::string Boost, std::string AbilityPoints);
};

// The colour of a row's icon by its number: 1 white, 2 yellow, 3 light blue, 4 violet, 5 sand; none
// for another number.
std::optional<glm::vec4> mission_icon_colour(int ColorID);

// The row titles as the menus name the categories.
std::string mission_title(Catetegory category);

enum class SortingType { alle, unlocked, done };

class achievmentsystem_base : public Component {
 public:
  // Makes an empty row under `list`; the scene's row template.
  std::function<achievment_select*(RectTransform& list)> achievmentPrefab;
  std::function<char32_t(Catetegory)> Icons;  // the icon of each category's row
  RectTransform* list = nullptr;              // the rows' parent, grown to hold them
  ScrollView* ScrollbarGO = nullptr;
  Text* Empty_Text = nullptr;  // says so when every mission is done; optional
  float RowHeight = 150, RowGap = 14;
  bool debugout = true;
  const TemplateFolder<MissionPrefab>* missions = nullptr;  // none: the game's own
  std::vector<Achievement> achievments;

  void Start() override;
  // Back to the first row.
  void ScrollBarRefresh();
  // alle: every row; unlocked: the rows still locked; done: the unlocked rows.
  void xsort(SortingType x);
  void unlock(std::string archievmentName);
  void createAll();
  void createArchievment(int id, char32_t icon, std::string name, std::string desc, int count, bool unlock,
                         int colorId, std::string goldString, std::string BoostString,
                         std::string AbilityString);

 private:
  void arrange();  // stacks the shown rows from the top
};

}  // namespace zub
