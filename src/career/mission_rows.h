#pragma once
// The missions screen's rows: per category, how many of its missions are done and which is next, with
// that mission's description and rewards. Counting also stores each category's done counter, which
// the results board reads to pass over a category whose missions are all done.
#include <string>
#include <vector>

#include "career/mission_prefab.h"
#include "fighter/templates.h"

namespace zub {

// Done: a one-fight mission once its progress tag holds 1 (or the run mark), a run of wins only at the
// run mark, however far it has counted.
bool mission_done(const MissionPrefab& mission, std::string_view name);

class achievment_select;

// A category's row on the missions screen.
struct Achievement {
  std::string archievmentName;  // the row's title
  int archievmentID = 0;        // 0, 1, 2 or 4
  std::string archievmentDesc;  // the next mission's text
  int counts = 0;               // missions done
  int maxCounts = 0;            // missions in the category
  bool unlocked = true;
  Catetegory archievment_Type = Catetegory::QuickFight;
  int colorid = 1;  // the icon's colour number
  std::string gold, boost, abillitypoints;
  float procent = 0;                     // counts / maxCounts × 100
  achievment_select* ui_this = nullptr;  // the row, once made

  // The percentage and the count from the record, into the row.
  void unlockthis();
  // The row's bar shows the percentage.
  void refresh();
};

// Counts the four shown categories (quick fight, tournament, challenges, online), stores their done
// counters and returns a row for each with a mission still to do, in that order.
std::vector<Achievement> mission_rows(const TemplateFolder<MissionPrefab>& missions);

// "33 %": the percentage to the nearest whole number, halves to the even one.
std::string percent_text(float procent);

}  // namespace zub
