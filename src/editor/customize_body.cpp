/*
 * Edits the body's skin, normal map, tattoo, weight and height. Start builds the lists of names
 * and RefreshAll loads the open file onto the body; after that each change updates the shown model
 * and the file together. Textures go to the mesh's first material, weight and face features to
 * blend shapes, and height to the scale of the player's anchor. The slider arrows only move the
 * bar, so Body_Weight or Body_Height has to follow to apply the new value.
 */
#include "editor/customize_body.h"

#include "editor/editor_catalogues.h"
#include "editor/editor_model.h"
#include "editor/fighter_editor.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/slider.h"
#include "shell/browse.h"

namespace zub {
namespace {

constexpr std::string_view kSkinsFolder = "SkinsPrefab";
constexpr std::string_view kNormalsFolder = "NormalMapPrefab";
constexpr std::string_view kFixedSpecular = "Spec";

}  // namespace

// Null when there is no editor or no mesh; editor::set_texture accepts that, so callers pass the
// result on unchecked.
Material* Customize_Body::skin() const {
  SkinnedMeshRenderer* mesh = editor ? editor->mesh() : nullptr;
  return mesh ? mesh->material(0) : nullptr;
}

// Does nothing without a mesh. Where there is one, editor->model() must be set too, as it is
// dereferenced.
void Customize_Body::set_shape(int index, float value) const {
  if (SkinnedMeshRenderer* mesh = editor ? editor->mesh() : nullptr)
    editor::set_body_shape(*mesh, *editor->model(), index, value);
}

// The lists come before RefreshAll because loading looks up the fighter's items in them.
void Customize_Body::Start() {
  const Templates& t = templates();
  AvaibleSkins = editor::starter_names(t.item_folder(kSkinsFolder));
  AvaibleNormals = editor::starter_names(t.item_folder(kNormalsFolder));
  AvaibleTattoos = editor::tattoo_names(t.item_folder(kTattoosFolder));
  RefreshAll();
}

void Customize_Body::RefreshAll() {
  if (const auto file = editor_file(MultiplayerBool)) {
    Fighter_File_Name = *file;
    LoadMySavedPlayer(Fighter_File_Name);
  }
}

void Customize_Body::LoadMySavedPlayer(const std::string& file) {
  const SaveStore& s = saves();
  if (!s.exists(file_path(file))) return;
  Material* m = skin();
  // Kept in a member because Body_Weight_New needs it again when the slider leaves the heavy
  // range.
  NormalMapName = s.load_string(tag_path(file, tags::NormalMap_Name));
  const std::string skin_name = s.load_string(tag_path(file, tags::Skin_Name));
  Skins_Counter = editor::position_of(AvaibleSkins, skin_name, Skins_Counter);
  Body_Normal_Counter = editor::position_of(AvaibleNormals, NormalMapName, Body_Normal_Counter);
  editor::set_texture(m, "_DiffuseBase", "Skins/", skin_name);
  editor::set_texture(m, "_NormalMap", "Normalmap/", NormalMapName);
  editor::set_texture(m, "_Spec", "SpecularMap/", kFixedSpecular);
  // A file without face shapes leaves the body's as they are. One tag answers for both, since
  // SwitchSkin writes the two together.
  if (s.exists(tag_path(file, tags::Afro))) {
    set_shape(editor::kAfroShape, s.load_float(tag_path(file, tags::Afro)));
    set_shape(editor::kChineseShape, s.load_float(tag_path(file, tags::Chinese)));
  }
  set_shape(editor::kFatShape, s.load_float(tag_path(file, tags::Fat)));
  set_shape(editor::kMuscleShape, s.load_float(tag_path(file, tags::Muscle)));
  // The file holds whole centimetres; height_scale turns them into one factor for all three axes.
  if (editor && editor->Player1GO.anchor)
    editor->Player1GO.anchor->set_local_scale(
        glm::vec3(editor::height_scale(float(s.load_int(tag_path(file, tags::Height))))));
  const std::string tattoo = s.load_string(tag_path(file, tags::Tattoo_Name));
  TattoosCounter = editor::position_of(AvaibleTattoos, tattoo, TattoosCounter);
  // No tattoo is bare skin, not a missing picture.
  if (tattoo.empty() && m)
    m->set_texture("_Overlay_copy", nullptr);
  else
    editor::set_texture(m, "_Overlay_copy", "Tattoos/", tattoo);
}

void Customize_Body::SwitchSkin() {
  if (AvaibleSkins.empty()) return;
  Skins_Counter = wrap_step(Skins_Counter, 1, int(AvaibleSkins.size()));
  const std::string& name = AvaibleSkins[Skins_Counter];
  editor::set_texture(skin(), "_DiffuseBase", "Skins/", name);
  saves().save(tag_path(Fighter_File_Name, tags::Skin_Name), name);
  // A skin brings its face shapes.
  const SkinScript* item = templates().item_folder(kSkinsFolder).get(name);
  // A skin without a catalogue item gets 0 for both, which clears the previous skin's face shapes
  // on the body and in the file.
  const float afro = item ? item->Afrof : 0, chinese = item ? item->Chinesef : 0;
  saves().save(tag_path(Fighter_File_Name, tags::Afro), afro);
  saves().save(tag_path(Fighter_File_Name, tags::Chinese), chinese);
  set_shape(editor::kAfroShape, afro);
  set_shape(editor::kChineseShape, chinese);
}

void Customize_Body::Switch_Body_Normal() {
  if (AvaibleNormals.empty()) return;
  Body_Normal_Counter = wrap_step(Body_Normal_Counter, 1, int(AvaibleNormals.size()));
  const std::string& name = AvaibleNormals[Body_Normal_Counter];
  editor::set_texture(skin(), "_NormalMap", "Normalmap/", name);
  saves().save(tag_path(Fighter_File_Name, tags::NormalMap_Name), name);
}

void Customize_Body::Change_Tattoos() {
  // Start fills the list with at least the entry for no tattoo, so this guard matters before Start
  // has run.
  if (AvaibleTattoos.empty()) return;
  TattoosCounter = wrap_step(TattoosCounter, 1, int(AvaibleTattoos.size()));
  const std::string& name = AvaibleTattoos[TattoosCounter];
  editor::set_texture(skin(), "_Overlay_copy", "Tattoos/", name);
  saves().save(tag_path(Fighter_File_Name, tags::Tattoo_Name), name);
}

// Turns one slider value into the fat and muscle shapes. Both are set and saved on every change,
// so the body and the file agree when the slider crosses from one side to the other. The heavy
// normal map is only shown, never saved here, so the file keeps the fighter's own.
void Customize_Body::Body_Weight_New(float value) {
  const editor::BodyWeight w = editor::body_weight(value, weight.middle);
  // Back from the fat side the fighter's own normal map returns.
  editor::set_texture(skin(), "_NormalMap", "Normalmap/",
                      w.heavy_normal ? editor::kHeavyNormalMap : NormalMapName);
  set_shape(editor::kFatShape, w.fat);
  set_shape(editor::kMuscleShape, w.muscle);
  saves().save(tag_path(Fighter_File_Name, tags::Fat), w.fat);
  saves().save(tag_path(Fighter_File_Name, tags::Muscle), w.muscle);
}

void Customize_Body::Body_Weight() {
  if (BodySlider) Body_Weight_New(BodySlider->value());
}

void Customize_Body::set_height(float value) {
  // The present height goes in as the fallback, so with no weight class flagged the slider leaves
  // it unchanged. The scale and the saved value both derive from the result, so this line must
  // come first.
  cm_height2 = editor::body_height(value, weight, cm_height2);
  heightF2 = editor::height_scale(cm_height2);
  if (editor && editor->Player1GO.anchor) editor->Player1GO.anchor->set_local_scale(glm::vec3(heightF2));
  saves().save(tag_path(Fighter_File_Name, tags::Height), editor::stored_height(cm_height2));
}

void Customize_Body::Body_Height_Changing(float value) { set_height(value); }

void Customize_Body::Body_Height() {
  if (Body_Height_Slider) set_height(Body_Height_Slider->value());
}

// The false suppresses the change event, so neither the body nor the file changes yet. From 0.5, a
// direction of 1 gives 0.55 and -1 gives 0.45.
void Customize_Body::Weight_Step(int direction) {
  if (BodySlider) BodySlider->set_value(BodySlider->value() + float(direction) * kSliderStep, false);
}

// Works like Weight_Step, but a step up makes the fighter shorter, because 0 is the tallest end.
void Customize_Body::Height_Step(int direction) {
  if (Body_Height_Slider)
    Body_Height_Slider->set_value(Body_Height_Slider->value() + float(direction) * kSliderStep, false);
}

}  // namespace zub
