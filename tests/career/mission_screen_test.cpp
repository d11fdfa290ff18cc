// The missions screen over a small folder: a row per open category with its count, percentage and
// bar, the rewards it pays, and the filter by the rows' state.
#include <gtest/gtest.h>

#include <deque>

#include "../fighter/test_stores.h"
#include "career/mission_screen.h"
#include "fighter/store_keys.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// Builds the missions screen in an empty scene and checks what Start writes into the rows and how
// xsort shows, hides and places them. The screen gets its rows from the fixture's row method,
// which creates the texts and the percentage part; that part's ShowBar callback records its last
// call in a Bar. Missions, saved progress and the screen's fields must be in place before Start is
// called.
struct Bar {
  // -1 lies outside the 0 to 1 of a drawn bar, so a callback that never ran is noticed.
  float fraction = -1;
  std::string caption;
};

class MissionScreen : public testing::WithStores {
 protected:
  void add(Catetegory c, const std::string& name, int gold, int boost) {
    MissionPrefab m;
    m.category = c;
    m.MissionText = "Do " + name;
    m.RewardGold = gold;
    m.RewardBoost = boost;
    folder.add(name, m);
  }
  // Each figure sits in a column object of its own, because the test checks the active state of
  // the column, the text's parent.
  Text* text(Object& parent, const char* name) {
    Object* column = engine.active_scene()->create(name, &parent);
    column->add<RectTransform>();
    return engine.active_scene()->create("Figure", column)->add<Text>();
  }
  achievment_select* row(RectTransform& list) {
    Object* o = engine.active_scene()->create("Row", &list.object());
    o->add<RectTransform>();
    auto* r = o->add<achievment_select>();
    r->ui_archievment_counts = text(*o, "Count");
    r->GoldText = text(*o, "Gold");
    r->BoostText = text(*o, "Boost");
    r->AbilityText = text(*o, "Points");
    r->calcthis = o->add<calcprozent>();
    bars.emplace_back();
    // The index is fixed when the row is made, so a row keeps writing to its own entry as later
    // rows extend the deque.
    r->calcthis->ShowBar = [this, i = bars.size() - 1](float f, std::string c) { bars[i] = {f, c}; };
    return r;
  }
  void SetUp() override {
    WithStores::SetUp();
    Engine::register_scene("Missions test", [](Scene&) {});
    // The helpers create their objects in the active scene, so one has to be loaded before a test
    // body runs.
    engine.load_scene_now("Missions test");
  }
  Engine engine;
  TemplateFolder<MissionPrefab> folder{"Missions"};
  std::deque<Bar> bars;
};

TEST_F(MissionScreen, RowsShowTheirCountPercentageAndRewardsAndTheFilterStacksThem) {
  for (int i = 0; i < 3; ++i) add(Catetegory::QuickFight, "Q" + std::to_string(i), 50, 0);
  for (int i = 0; i < 4; ++i) add(Catetegory::Challanges, "C" + std::to_string(i), 0, 2);
  save_files().save(tag_path(files::MissionName, "Q0"), 1);
  save_files().save(tag_path(files::MissionName, "C0"), 999);
  save_files().save(tag_path(files::MissionName, "C1"), 1);

  Object* list_object = engine.active_scene()->create("List");
  auto* list = list_object->add<RectTransform>();
  auto* screen = list_object->add<achievmentsystem_base>();
  screen->missions = &folder;
  screen->list = list;
  screen->debugout = false;
  screen->achievmentPrefab = [this](RectTransform& l) { return row(l); };
  screen->Start();

  ASSERT_EQ(screen->achievments.size(), 2u);
  const achievment_select* quick = screen->achievments[0].ui_this;
  ASSERT_TRUE(quick);
  EXPECT_EQ(quick->ui_archievment_counts->text, "1/3");
  EXPECT_NEAR(bars[0].fraction, 1.0f / 3, 1e-6);
  EXPECT_EQ(bars[0].caption, "33 %");
  EXPECT_EQ(bars[1].caption, "50 %");
  // A reward that pays nothing leaves its column out.
  EXPECT_TRUE(quick->GoldText->object().parent()->active_self());
  EXPECT_FALSE(quick->BoostText->object().parent()->active_self());
  EXPECT_EQ(screen->achievments[1].ui_this->BoostText->text, "2");

  // Every row is unlocked: the locked ones are none, the done ones all.
  screen->xsort(SortingType::unlocked);
  // The same row pointer is read after sorting, so xsort has to hide rows and keep them, not
  // rebuild them.
  EXPECT_FALSE(quick->object().active_self());
  EXPECT_EQ(list->size.y, 0);
  screen->xsort(SortingType::done);
  EXPECT_TRUE(screen->achievments[1].ui_this->object().active_self());
  // Rows stack downwards from 0, so the second lies one row height and one gap below.
  EXPECT_EQ(screen->achievments[1].ui_this->object().get<RectTransform>()->position.y,
            -(screen->RowHeight + screen->RowGap));
}

}  // namespace
}  // namespace zub
