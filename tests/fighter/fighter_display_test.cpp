// The menu display: a two-node body model in a scratch asset folder stands in for the baked one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/animation/animator.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

namespace fs = std::filesystem;

// The scene and the display live as long as one test, and the asset folder is removed with them,
// so no body carries over to the next.
class Display : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test runs side by side from sharing files. The model
  // must be on disk before show() asks for it by the record's mesh name.
  Display() : assets_(fs::temp_directory_path() / ("zub_display_" + std::to_string(::getpid()))) {
    fs::create_directories(assets_ / "PrefabMeshes");
    std::ofstream(assets_ / "PrefabMeshes" / "Slim.gltf")
        << R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
              "nodes": [{"name": "Slim", "children": [1]}, {"name": "Mesh"}]})";
    resources::set_root(assets_);
    display.anchor = scene.create("Player1GO");
    record.Prefab_MeshName = "Slim";
  }
  ~Display() override { fs::remove_all(assets_); }

  fs::path assets_;
  Scene scene{"display"};
  FighterDisplay display;
  FighterStats record;
};

TEST_F(Display, ShowsTheBodyUnderTheAnchorAndReplacesIt) {
  // The anchor is scaled by height / 182.5: 146 gives 0.8, and 219 below gives 1.2.
  record.Height = 146;
  Object* first = display.show(record);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), display.anchor);
  EXPECT_NE(first->get<Animator>(), nullptr);
  EXPECT_FLOAT_EQ(display.anchor->local_scale().y, 0.8f);

  record.Height = 219;
  Object* second = display.show(record);
  // The old body is asked about after the pending removals have run.
  scene.run_removals();
  EXPECT_FALSE(first->alive());
  EXPECT_TRUE(second->alive());
  EXPECT_EQ(display.body, second);
  EXPECT_FLOAT_EQ(display.anchor->local_scale().y, 1.2f);
}

TEST_F(Display, AMissingBodyShowsNothing) {
  display.show(record);
  // The body shown before must go even though its successor cannot be loaded, which leaves the
  // anchor empty.
  record.Prefab_MeshName = "Giant";
  EXPECT_EQ(display.show(record), nullptr);
  scene.run_removals();
  EXPECT_EQ(display.body, nullptr);
  EXPECT_TRUE(display.anchor->children().empty());
}

}  // namespace
}  // namespace zub
