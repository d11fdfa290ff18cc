/*
 * Switches the hair and beard models on the fighter's head, tints them and saves each choice.
 * RefreshAll must run whenever the body is rebuilt: it collects the head's children again and then
 * loads the file, which shows the saved parts. Find_Hair and Find_Beard point at the parts now
 * worn, and the colour buttons tint through them. DummyGO is a scratch object that turns a colour
 * index into a colour and keeps the last index converted.
 */
#include "editor/custom_hairs_beards.h"

#include <algorithm>

#include "editor/editor_catalogues.h"
#include "editor/editor_model.h"
#include "editor/editor_rules.h"
#include "editor/fighter_editor.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "shell/browse.h"

namespace zub {
namespace {

constexpr std::string_view kHeadBone = "Bip001 Head";
constexpr std::string_view kNoHair = "NoHair";  // counts as hair and as beard

// Matches the exact name, so a model under the head bone is recognised only if it is named like
// its catalogue item.
bool named_in(const TemplateFolder<SkinScript>& folder, const std::string& name) {
  for (const SkinScript& item : folder.all())
    if (item.NameString == name) return true;
  return false;
}

void hide(const std::vector<Object*>& parts) {
  for (Object* part : parts) part->set_active(false);
}

}  // namespace

Object* Custom_Hairs_Beards::head() const {
  return editor && editor->model() ? editor->model()->descendant(kHeadBone) : nullptr;
}

// Leaves the index in DummyGO.haircolor, which the colour buttons save afterwards, so the
// conversion has to come before the save.
glm::vec4 Custom_Hairs_Beards::colour(int index) {
  DummyGO.haircolor = static_cast<HairColor>(index);
  DummyGO.HairColorSwitch();
  DummyGO.ColorSwitchFunc();
  return DummyGO.HairColorSetup;
}

void Custom_Hairs_Beards::Start() {
  Get_Hairs_beards();
  RefreshAll();
}

void Custom_Hairs_Beards::Get_Hairs_beards() {
  Avaible_Hairs = editor::hair_names(templates().item_folder(kHairsFolder));
  Avaible_Beards = editor::starter_names(templates().item_folder(kBeardsFolder));
}

// Children found in neither catalogue are left out of both lists, so hide never switches them off.
// Without a body both lists end up empty, which drops pointers into the previous head.
void Custom_Hairs_Beards::gather_head() {
  AllHairs.clear();
  AllBeards.clear();
  Object* h = head();
  if (!h) return;
  const auto& beards = templates().item_folder(kBeardsFolder);
  const auto& hairs = templates().item_folder(kHairsFolder);
  for (Object* child : h->children()) {
    const bool none = child->name() == kNoHair;
    if (none || named_in(hairs, child->name())) AllHairs.push_back(child);
    if (none || named_in(beards, child->name())) AllBeards.push_back(child);
  }
}

void Custom_Hairs_Beards::RefreshAll() {
  // The body was made again: its head has new children.
  gather_head();
  // These pointed into the previous body; clearing them keeps the colour buttons off its parts if
  // no file is loaded below.
  Find_Hair = Find_Beard = nullptr;
  if (const auto file = editor_file(MultiplayerBool)) {
    Fighter_File_Name = *file;
    LoadMySavedPlayer(Fighter_File_Name);
  }
}

void Custom_Hairs_Beards::LoadMySavedPlayer(const std::string& file) {
  if (!saves().exists(file_path(file))) return;
  const int hair_colour = saves().load_int(tag_path(file, tags::ColorEnum));
  const glm::vec4 c = colour(hair_colour);
  Color_Counter = hair_colour;
  // A file with no beard colour of its own starts the beard's colour cycle at the hair colour.
  Color_Beard_Counter = saves().load_int(tag_path(file, tags::ColorEnum_Beard), hair_colour);
  const std::string hair_name = saves().load_string(tag_path(file, tags::Hair_Name));
  const std::string beard_name = saves().load_string(tag_path(file, tags::Beard_Name));
  Hair_Counter = editor::position_of(Avaible_Hairs, hair_name, Hair_Counter);
  Beard_Counter = editor::position_of(Avaible_Beards, beard_name, Beard_Counter);
  // All parts are switched off first, since only the saved ones are switched on below and any
  // other would stay visible beside them.
  hide(AllHairs);
  hide(AllBeards);
  Object* h = head();
  // Without a body only the display is skipped; the counters above are already set.
  if (!h) return;
  if (Object* hair = h->child(hair_name)) {
    hair->set_active(true);
    editor::tint_part(*hair, c);
    Find_Hair = hair;
  }
  // On loading the beard takes the hair colour.
  if (Object* beard = h->child(beard_name)) {
    beard->set_active(true);
    editor::tint_part(*beard, c);
    Find_Beard = beard;
  }
}

// Shows the next hair and hides the rest. The name is saved even when the body has no model for
// it; Find_Hair is then null and the colour buttons skip the hair.
void Custom_Hairs_Beards::ChangeHairs() {
  if (Avaible_Hairs.empty()) return;
  Hair_Counter = wrap_step(Hair_Counter, 1, int(Avaible_Hairs.size()));
  const std::string& name = Avaible_Hairs[Hair_Counter];
  hide(AllHairs);
  Find_Hair = editor && editor->model() ? editor->model()->descendant(name) : nullptr;
  if (Find_Hair) {
    // A newly shown model does not carry the chosen colour, so it is tinted here from the file,
    // which Change_Hair_Color updates on each press.
    editor::tint_part(*Find_Hair, colour(saves().load_int(tag_path(Fighter_File_Name, tags::ColorEnum))));
    Find_Hair->set_active(true);
  }
  saves().save(tag_path(Fighter_File_Name, tags::Hair_Name), name);
}

void Custom_Hairs_Beards::ChangeBeard() {
  if (Avaible_Beards.empty()) return;
  Beard_Counter = wrap_step(Beard_Counter, 1, int(Avaible_Beards.size()));
  const std::string& name = Avaible_Beards[Beard_Counter];
  hide(AllBeards);
  Find_Beard = editor && editor->model() ? editor->model()->descendant(name) : nullptr;
  if (Find_Beard) {
    Find_Beard->set_active(true);
    // Reads the hair's colour tag, so a new beard matches the hair just as it does on loading.
    editor::tint_part(*Find_Beard, colour(saves().load_int(tag_path(Fighter_File_Name, tags::ColorEnum))));
  }
  saves().save(tag_path(Fighter_File_Name, tags::Beard_Name), name);
}

// Tints both parts but saves only the hair's tag; the beard's counter and tag stay as they were.
void Custom_Hairs_Beards::Change_Hair_Color() {
  Color_Counter = wrap_step(Color_Counter, 1, editor::kHairColours);
  const glm::vec4 c = colour(Color_Counter);
  if (Find_Hair) editor::tint_part(*Find_Hair, c);
  if (Find_Beard) editor::tint_part(*Find_Beard, c);
  saves().save(tag_path(Fighter_File_Name, tags::ColorEnum), int(to_int(DummyGO.haircolor)));
}

void Custom_Hairs_Beards::Change_Beard_Color() {
  Color_Beard_Counter = wrap_step(Color_Beard_Counter, 1, editor::kHairColours);
  const glm::vec4 c = colour(Color_Beard_Counter);
  if (Find_Beard) editor::tint_part(*Find_Beard, c);
  saves().save(tag_path(Fighter_File_Name, tags::ColorEnum_Beard), int(to_int(DummyGO.haircolor)));
}

}  // namespace zub
