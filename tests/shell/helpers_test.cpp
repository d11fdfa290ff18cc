// The shared scene helpers: panel switches, the press flash, the reward flipbook and its folder.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "platform/audio/source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "shell/button_feedback.h"
#include "shell/mesh_combiner.h"
#include "shell/object_switches.h"
#include "shell/ui_sequence.h"
#include "shell_fixture.h"

namespace zub::testing {
namespace {

// The base constructor has registered the empty scenes by the time this one runs, so MainMenu can
// be loaded here and scene() has an active scene in every test.
class Helpers : public ShellTest {
 protected:
  Helpers() { engine.load_scene_now("MainMenu"); }
};

TEST_F(Helpers, ShowHidesItsListFirstThenShowsTheOther) {
  Object* a = scene().create("A");
  Object* both = scene().create("Both");
  Object* b = scene().create("B");
  b->set_active(false);
  auto* swap = scene().create("Swap")->add<ShowGameObject>();
  // One object sits in both lists, so its final state tells the order of the two passes: showing
  // first would leave it hidden.
  swap->HideGameObjectsGO = {a, both};
  swap->ShowGameObjectGO = {b, both};
  swap->Show();
  EXPECT_FALSE(a->active_self());
  EXPECT_TRUE(b->active_self());
  EXPECT_TRUE(both->active_self());  // shown last, so shown
}

TEST_F(Helpers, TheFlashFadesAfterItsTimeAndRestartsWhenPressedAgain) {
  Object* o = scene().create("Button");
  auto* image = o->add<Image>();
  auto* flash = o->add<HighLightIt>();
  frames(1);
  flash->HighLigtIt();
  EXPECT_EQ(image->color, HighLightIt::kFlash);
  // The flash lasts 0.75 s, which is 45 frames. The second press comes after 30 of them; without a
  // restart the colour would be gone 15 frames later, yet it must still be there after 44 more.
  frames(30);
  flash->HighLigtIt();  // half way: it starts again
  frames(44);
  EXPECT_EQ(image->color, HighLightIt::kFlash);
  frames(2);  // 0.75 s has passed
  EXPECT_EQ(image->color, HighLightIt::kClear);
  EXPECT_FALSE(flash->StartBool);
  // The timer and its flag return to their idle values, so a later press counts its full time from
  // zero.
  EXPECT_EQ(flash->timerF, 0);
}

TEST_F(Helpers, CombinedPartsKeepTheirPlaceAndHide) {
  auto triangle = std::make_shared<Mesh>();
  triangle->positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  triangle->normals.assign(3, {0, 0, -1});
  triangle->indices = {0, 1, 2};
  triangle->finish();
  auto material = std::make_shared<Material>();
  Object* group = scene().create("Benches");
  group->set_position({1, 0, 0});
  // The group stays inactive until its list of parts is full, so the combiner does not wake with
  // parts still to come.
  group->set_active(false);
  auto* combiner = group->add<MeshCombiner>();
  for (float x : {1.0f, 3.0f}) {
    Object* part = scene().create("Bench");
    part->set_position({x, 0, 2});
    combiner->meshFilters.push_back(part->add<MeshRenderer>(triangle, std::vector{material}));
  }
  group->set_active(true);
  frames(1);
  const auto* combined = group->get<MeshRenderer>();
  ASSERT_TRUE(combined && combined->mesh);
  ASSERT_EQ(combined->mesh->positions.size(), 6u);
  // Positions are relative to the group at x = 1. The first part stands at (1, 0, 2), so its
  // corner at the origin becomes (0, 0, 2).
  EXPECT_EQ(combined->mesh->positions[0], glm::vec3(0, 0, 2));
  // Each part brings three vertices, so index 3 is the second part's first corner: (3, 0, 2) less
  // the group's (1, 0, 0).
  EXPECT_EQ(combined->mesh->positions[3], glm::vec3(2, 0, 2));
  EXPECT_EQ(combined->materials, std::vector{material});
  // The parts are hidden once merged, otherwise they would be drawn a second time over the
  // combined mesh.
  for (auto* part : combiner->meshFilters) EXPECT_FALSE(part->object().active_self());
}

// A resource folder of flipbook frames, as the bake leaves them.
class Flipbook : public Helpers {
 protected:
  Flipbook() {
    std::filesystem::create_directories(root / "Reward_Fx");
    // Frame 5 is left out on purpose: the gap must end the sequence although frame 6 exists.
    for (int frame : {0, 1, 2, 3, 4, 6})
      write_png(root / "Reward_Fx" / ("Seq" + std::to_string(frame) + ".png"));
    // The root has to be set before a test calls flipbook(), because the sprites are loaded while
    // that call runs.
    resources::set_root(root);
  }
  ~Flipbook() override { std::filesystem::remove_all(root); }

  // Writes a 4 by 4 opaque white picture. Its content does not matter to the tests, which look at
  // how many frames load and which one shows. The surface belongs to this function and is freed
  // after saving.
  static void write_png(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }

  // A flipbook on a hidden object, as the scenes leave one until a reward.
  UI_Sequence* flipbook(std::string folder, bool on_start = false) {
    Object* o = scene().create("Blizzard");
    o->set_active(false);
    o->add<Image>();
    o->add<AudioSource>();
    auto* seq = o->add<UI_Sequence>();
    seq->SequenceFolder = std::move(folder);
    seq->SequenceOnStart = on_start;
    seq->LightningBoltSound = clip("Lightning");
    // Activation comes last, so the component finds its folder, flag, image and sound in place
    // when it wakes. Tests read Sprite_List straight after this call without running a frame, so
    // loading must be done by then.
    o->set_active(true);
    return seq;
  }

  // The process id keeps test processes that run side by side out of each other's folder, which
  // the destructor deletes.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zub_flipbook_" + std::to_string(::getpid()));
};

TEST_F(Flipbook, FramesComeFromTheFolderWithBlanksAsUnderscoresUpToTheFirstGap) {
  UI_Sequence* seq = flipbook("Reward Fx");
  EXPECT_EQ(seq->SequenceFolder, "Reward_Fx");
  EXPECT_EQ(seq->Sprite_List.size(), 5u);  // frame 6 lies beyond the missing 5
  // Looking for the absent frame 5 is how the end is found and must not be reported as a missing
  // resource. The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(resources::missing().empty()) << resources::missing().front();
}

TEST_F(Flipbook, TheEndHidesLoopsOrHoldsAsItsFlagsSay) {
  struct Case {
    bool loop, keep;
    bool shown_after;
    int counter_after;
  };
  for (const Case& c :
       {Case{false, false, false, 5}, Case{true, false, true, 0}, Case{false, true, true, 5}}) {
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " keep " << c.keep);
    UI_Sequence* seq = flipbook("Reward Fx");
    seq->LoopBool = c.loop;
    seq->Do_Not_Disable_It = c.keep;
    seq->BlizzardFunc();
    // A frame shows once more than 0.045 s have passed: every third frame.
    frames(15);
    // Two frames make 0.033 s and three make 0.05 s, so 15 frames show five pictures. The counter
    // is then one past the index of the picture on screen, 4.
    EXPECT_EQ(seq->CounterInt, 5);
    EXPECT_EQ(seq->ThisImg->sprite, seq->Sprite_List[4]);
    EXPECT_TRUE(seq->object().active_self());
    frames(1);  // the step after the fifth frame
    EXPECT_EQ(seq->object().active_self(), c.shown_after);
    // Only looping takes the counter back to 0. Hiding and holding both leave it at 5 and differ
    // in whether the object stays active.
    EXPECT_EQ(seq->CounterInt, c.counter_after);
  }
}

TEST_F(Flipbook, OnlyACelebrationAskedForLaterSoundsAndAnEmptyFolderEndsAtOnce) {
  // Plays are compared with this starting count, so sounds already on the list do not disturb the
  // result.
  const long before = plays("Lightning");
  UI_Sequence* on_start = flipbook("Reward Fx", true);
  EXPECT_TRUE(on_start->enabled());
  on_start->BlizzardFunc();
  EXPECT_EQ(plays("Lightning"), before);

  UI_Sequence* later = flipbook("Reward Fx");
  EXPECT_FALSE(later->enabled());  // idle until asked
  later->BlizzardFunc();
  EXPECT_EQ(plays("Lightning"), before + 1);

  UI_Sequence* empty = flipbook("Nothing Here");
  EXPECT_TRUE(empty->Sprite_List.empty());
  // With no sprites to step through, the first frame after the call already reaches the end and
  // hides the object.
  empty->BlizzardFunc();
  frames(1);
  EXPECT_FALSE(empty->object().active_self());
}

}  // namespace
}  // namespace zub::testing
