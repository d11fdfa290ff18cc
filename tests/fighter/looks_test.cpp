// Dressing a display model: a small model with the body's parts, and textures in a scratch asset folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fighter/fighter_stats.h"
#include "fighter/looks_rows.h"
#include "fighter/show_prefab_fighter_visual.h"
#include "log_capture.h"
#include "platform/render/image_io.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

namespace fs = std::filesystem;

// One triangle is enough, since the tests read weights and never the deformed shape. A shape's
// place in the argument list becomes its index: in {"Fat", "Muscle"}, Fat is 0 and Muscle is 1.
std::shared_ptr<Mesh> mesh_with_shapes(std::initializer_list<const char*> shapes) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)};
  mesh->indices = {0, 1, 2};
  for (const char* s : shapes)
    mesh->blend_shapes.push_back({s, std::vector<glm::vec3>(3, glm::vec3(0.1f)), {}});
  return mesh;
}

// Makes a named child with one renderer and its own materials. No material is shared between
// parts, so a colour found on the hair can't have come from colouring the beard.
template <class Renderer>
Renderer* part(Scene& scene, Object* parent, const char* name, std::shared_ptr<Mesh> mesh, int materials,
               bool active) {
  Object* o = scene.create(name, parent);
  std::vector<std::shared_ptr<Material>> m;
  for (int i = 0; i < materials; ++i) m.push_back(std::make_shared<Material>());
  auto* r = o->add<Renderer>(std::move(mesh), std::move(m));
  o->set_active(active);
  return r;
}

// Sets up a body, head parts, shorts and a record that names a texture for each slot. The tests
// change a field or two of the record, then dress the model and look at what moved.
class Looks : public ::testing::Test {
 protected:
  Looks() : assets_(fs::temp_directory_path() / ("zub_looks_" + std::to_string(::getpid()))) {
    // A single pixel will do, because the tests compare texture names and not their contents.
    const Bitmap pixel{1, 1, {200, 150, 120, 255}};
    // Gloves_Red exists under both Gloves and Shorts, and the record uses it for both. Only the
    // folder in the texture's name tells whether each part got its own file.
    for (const char* file : {"Skins/Skin2", "Normalmap/Normal1", "SpecularMap/Spec1", "Tattoos/Tribal",
                             "Gloves/Gloves_Red", "Shorts/Gloves_Red"}) {
      fs::create_directories((assets_ / file).parent_path());
      save_png(assets_ / (std::string(file) + ".png"), pixel);
    }
    // The root is set for the whole process, so textures are looked up in this scratch folder from
    // here on. The process id in its name keeps test programs that run at the same time apart.
    resources::set_root(assets_);
    model = scene.create("Base");
    // The shape order fixes the indices used in the tests: Thin 0, Fat 2, Muscle 3, Afro 5,
    // Chinese 6. Adding a shape in front would shift them all. Two materials are needed, skin
    // first and gloves second.
    body = part<SkinnedMeshRenderer>(
        scene, model, "Mesh", mesh_with_shapes({"Thin", "Weak", "Fat", "Muscle", "Angry", "Afro", "Chinese"}),
        2, true);
    Object* head = scene.create("Bip001 Head", scene.create("Bip001 Neck", model));
    // The hair parts and the beard start hidden, so finding one active proves that dressing
    // switched it on.
    short_hair = &part<MeshRenderer>(scene, head, "Short1", mesh_with_shapes({}), 1, false)->object();
    afro = part<SkinnedMeshRenderer>(scene, head, "Afro", mesh_with_shapes({"Fat", "Muscle"}), 1, false);
    goatee = part<MeshRenderer>(scene, head, "Goatee", mesh_with_shapes({}), 1, false);
    kept = scene.create("NotDestroy", head);
    // Fat and Muscle sit at 0 and 1 here but at 2 and 3 on the body, so copying weights by index
    // instead of by name would be noticed.
    shorts = part<SkinnedMeshRenderer>(scene, model, "Shorts", mesh_with_shapes({"Fat", "Muscle"}), 1, true);

    record.Prefab_MeshName = "Base";
    record.Skin_Name = "Skin2";
    record.NormalMap_Name = "Normal1";
    record.SpecularMap_Name = "Spec1";
    record.Tattoo_Name = "Tribal";
    record.Gloves_Name = "Gloves_Red";
    record.Shorts_Name = "Gloves_Red";
    record.Hair_Name = "Afro";
    record.Beard_Name = "Goatee";
    record.Fat = 30;
    record.Muscle = 70;
    record.Afrof = 40;
    record.Chinesef = 10;
    record.haircolor = HairColor::Black;
  }
  ~Looks() override { fs::remove_all(assets_); }

  fs::path assets_;
  Scene scene{"looks"};
  FighterStats record;
  // These point to objects and renderers held by scene, and are of use only as long as it lives.
  Object* model = nullptr;
  SkinnedMeshRenderer* body = nullptr;
  Object* short_hair = nullptr;
  SkinnedMeshRenderer* afro = nullptr;
  MeshRenderer* goatee = nullptr;
  Object* kept = nullptr;
  SkinnedMeshRenderer* shorts = nullptr;
};

TEST_F(Looks, DressesTexturesShapesHairAndBeard) {
  record.beardColor = BeardColor::Green;
  ChangeTextures(*body, record, *model, kVersusLooks);

  const Material& skin = *body->material(0);
  EXPECT_EQ(skin.texture("_DiffuseBase")->name(), "Skins/Skin2");
  EXPECT_EQ(skin.texture("_NormalMap")->name(), "Normalmap/Normal1");
  EXPECT_EQ(skin.texture("_Spec")->name(), "SpecularMap/Spec1");
  EXPECT_EQ(skin.texture("_Overlay_copy")->name(), "Tattoos/Tribal");
  EXPECT_EQ(body->material(1)->main_texture()->name(), "Gloves/Gloves_Red");
  EXPECT_EQ(shorts->material(0)->main_texture()->name(), "Shorts/Gloves_Red");

  EXPECT_FALSE(short_hair->active_self());
  EXPECT_TRUE(afro->object().active_self());
  EXPECT_TRUE(goatee->object().active_self());

  EXPECT_FLOAT_EQ(body->blend_shape_weight(2), 30);
  EXPECT_FLOAT_EQ(body->blend_shape_weight(3), 70);
  EXPECT_FLOAT_EQ(body->blend_shape_weight(5), 40);
  EXPECT_FLOAT_EQ(body->blend_shape_weight(6), 10);
  // Thin is a shape the fixture gives no value for; its weight must stay 0 while its neighbours
  // change.
  EXPECT_FLOAT_EQ(body->blend_shape_weight(0), 0);
  // The hair and shorts follow the body's shapes by name.
  EXPECT_FLOAT_EQ(afro->blend_shape_weight(0), 30);
  EXPECT_FLOAT_EQ(afro->blend_shape_weight(1), 70);
  EXPECT_FLOAT_EQ(shorts->blend_shape_weight(1), 70);

  // The hair takes the hair colour and the beard its own; the record ends with the hair colour.
  FighterStats black;
  // The expected black comes from the record's own two calls, so a change to the palette does not
  // have to be repeated here.
  black.haircolor = HairColor::Black;
  black.HairColorSwitch();
  black.ColorSwitchFunc();
  EXPECT_EQ(afro->material(0)->color("_Color"), black.HairColorSetup);
  EXPECT_EQ(record.HairColorSetup, black.HairColorSetup);
  EXPECT_EQ(goatee->material(0)->color("_Color"), glm::vec4(69 / 255.0f, 176 / 255.0f, 69 / 255.0f, 1));
}

TEST_F(Looks, PassesOverMissingTexturesAndUnknownHair) {
  // No file has this name. The skin stays unset, but the normal map after it is still applied: one
  // missing texture must not end the dressing.
  record.Skin_Name = "Skin99";
  record.Hair_Name = "Mohawk";
  record.Beard_Name = "";
  testing::LogCapture log;
  ChangeTextures(*body, record, *model, kVersusLooks);
  const std::string text = log.text();

  EXPECT_EQ(body->material(0)->texture("_DiffuseBase"), nullptr);
  EXPECT_EQ(body->material(0)->texture("_NormalMap")->name(), "Normalmap/Normal1");
  EXPECT_NE(text.find("Skins/Skin99"), std::string::npos);
  EXPECT_NE(text.find("Mohawk"), std::string::npos);
  // All head children except NotDestroy must be off. An unknown hair does not fall back to another
  // one, and an empty beard name leaves the goatee hidden.
  for (Object* child : kept->parent()->children())
    EXPECT_EQ(child->active_self(), child == kept) << child->name();
}

// For a body name such as Statue the work stops after the skin: the gloves material has no
// texture, Fat stays 0 although the record says 30, and the hair is not switched on.
TEST_F(Looks, OtherBodiesGetOnlyTheirSkin) {
  record.Prefab_MeshName = "Statue";
  ChangeTextures(*body, record, *model, kVersusLooks);
  EXPECT_NE(body->material(0)->texture("_DiffuseBase"), nullptr);
  EXPECT_EQ(body->material(1)->main_texture(), nullptr);
  EXPECT_FLOAT_EQ(body->blend_shape_weight(2), 0);
  EXPECT_FALSE(afro->object().active_self());
}

TEST_F(Looks, FightKeepsOnlyTheShownHeadParts) {
  ChangeTextures(*body, record, *model, kFightLooks);
  // The part is read again after the call, so ChangeTextures must not free a head part that it
  // does not show before it returns.
  EXPECT_FALSE(short_hair->active_self());
  EXPECT_TRUE(afro->object().active_self());
  EXPECT_TRUE(goatee->object().active_self());
  EXPECT_TRUE(kept->active_self());
}

TEST_F(Looks, ShortsOfAFighterWithout) {
  struct Case {
    ShortsMode mode;
    const char* shorts_name;
    const char* body_name;
    bool shown;
  };
  // With PantsBool set, keep_if_empty hides the shorts only when a shorts name is given and the
  // body is Base; the first three rows change one of these at a time. The skinned modes hide them
  // even without a name, always_skinned on BasePants too, and keep leaves them alone.
  const Case cases[] = {
      {ShortsMode::keep_if_empty, "Gloves_Red", "Base", false},
      {ShortsMode::keep_if_empty, "", "Base", true},
      {ShortsMode::keep_if_empty, "Gloves_Red", "BasePants", true},
      {ShortsMode::skinned, "", "Base", false},
      {ShortsMode::always_skinned, "", "BasePants", false},
      {ShortsMode::keep, "Gloves_Red", "Base", true},
  };
  record.PantsBool = true;
  for (const Case& c : cases) {
    // Some rows hide the shorts, so they are switched on again before each one; otherwise a row
    // that expects them shown would fail because of the row before.
    shorts->object().set_active(true);
    record.Shorts_Name = c.shorts_name;
    record.Prefab_MeshName = c.body_name;
    ChangeTextures(*body, record, *model, LooksOptions{.shorts = c.mode});
    EXPECT_EQ(shorts->object().active_self(), c.shown)
        << int(c.mode) << " " << c.shorts_name << " " << c.body_name;
  }
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

TEST_F(Looks, AFixedDisplayModelIsDressedThroughItsBoundCall) {
  auto* display = scene.create("Display")->add<Show_PrefabFighterVisual>();
  display->ShowFighter(record);  // no model set: nothing to dress, nothing breaks
  EXPECT_EQ(body->material(0)->texture("_DiffuseBase"), nullptr);
  // The component needs both the mesh and the model object. The same call that did nothing above
  // now dresses the body, and the weight of 30 shows that it goes beyond the skin.
  display->PlayerMesh = body;
  display->PlayerGO = model;
  display->ShowFighter(record);
  EXPECT_EQ(body->material(0)->texture("_DiffuseBase")->name(), "Skins/Skin2");
  EXPECT_FLOAT_EQ(body->blend_shape_weight(2), 30);
  EXPECT_TRUE(shorts->object().active_self());
}

}  // namespace
}  // namespace zub
