/*
 * Lets the player cycle gloves and shorts on the shown body and writes each choice into the open
 * fighter file. Start builds the lists of names, then RefreshAll loads the fighter and finds its
 * items in those lists. The change methods step a counter, dress the body and save the name.
 * ShortsCounter is shared by Gloves_Change and Shorts_Change, which works because Shorts_Cycle
 * begins with a copy of Avaible_Shorts_String.
 */
#include "editor/custom_clothes.h"

#include "editor/editor_catalogues.h"
#include "editor/editor_model.h"
#include "editor/fighter_editor.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "shell/browse.h"

namespace zub {
namespace {

// The gloves are a material slot of the body mesh, while the shorts are an object of their own
// under the model.
constexpr int kGlovesMaterial = 1;
constexpr std::string_view kShortsObject = "Shorts";

}  // namespace

void Custom_Clothes::Start() {
  const editor::GloveLists gloves = editor::glove_lists(templates().item_folder(kGlovesFolder));
  AvaibleGloves_String_list = gloves.kickboxing;
  Avaible_Shorts_String = gloves.thai;
  Shorts_Cycle = editor::shorts_cycle(Avaible_Shorts_String, templates().item_folder(kShortsFolder));
  RefreshAll();
}

// The file is loaded first because the positions are looked up by the names it holds. A name that
// is not offered leaves its counter as it was.
void Custom_Clothes::RefreshAll() {
  if (const auto file = editor_file(MultiplayerBool)) {
    Fighter_File_Name = *file;
    LoadMySavedPlayer(Fighter_File_Name);
  }
  Gloves_Counter = editor::position_of(AvaibleGloves_String_list, GlovesName, Gloves_Counter);
  ShortsCounter = editor::position_of(Shorts_Cycle, ShortsName, ShortsCounter);
}

// Puts the saved gloves on the body but only reads the shorts' name, which RefreshAll needs for
// the position. Without a file the earlier names stay.
void Custom_Clothes::LoadMySavedPlayer(const std::string& file) {
  if (!saves().exists(file_path(file))) return;
  GlovesName = saves().load_string(tag_path(file, tags::Gloves_Name));
  ShortsName = saves().load_string(tag_path(file, tags::Shorts_Name));
  wear_gloves(GlovesName);
}

void Custom_Clothes::wear_gloves(const std::string& name) {
  SkinnedMeshRenderer* mesh = editor ? editor->mesh() : nullptr;
  if (mesh) editor::set_texture(mesh->material(kGlovesMaterial), "_MainTex", "Gloves/", name);
}

void Custom_Clothes::Gloves_Change() {
  // Tab 0 uses the kickboxing list and its own counter, tab 1 the Thai-boxing list and the shared
  // counter; any other tab changes nothing.
  const int tab = protected_prefs().get_int(keys::Current_Custom_Fighter);
  if (tab == 0) {
    if (AvaibleGloves_String_list.empty()) return;
    Gloves_Counter = wrap_step(Gloves_Counter, 1, int(AvaibleGloves_String_list.size()));
    const std::string& name = AvaibleGloves_String_list[Gloves_Counter];
    wear_gloves(name);
    saves().save(tag_path(Fighter_File_Name, tags::Gloves_Name), name);
  } else if (tab == 1) {
    // The gloves stay within their own list, even where the shorts went on past it.
    if (Avaible_Shorts_String.empty()) return;
    // The shared counter may stand beyond this shorter list, so it is compared with this list's
    // size. With 4 gloves, position 2 goes to 3, while 3 or a shorts position such as 5 goes to 0.
    ShortsCounter = ShortsCounter + 1 < int(Avaible_Shorts_String.size()) ? ShortsCounter + 1 : 0;
    const std::string& name = Avaible_Shorts_String[ShortsCounter];
    wear_gloves(name);
    saves().save(tag_path(Fighter_File_Name, tags::Gloves_Name), name);
  }
}

void Custom_Clothes::Shorts_Change() {
  if (Shorts_Cycle.empty()) return;
  ShortsCounter = wrap_step(ShortsCounter, 1, int(Shorts_Cycle.size()));
  const std::string& name = Shorts_Cycle[ShortsCounter];
  if (Object* shorts = editor && editor->model() ? editor->model()->descendant(kShortsObject) : nullptr) {
    // Position 0 hides the shorts object and leaves its texture alone, yet its name is still saved
    // below.
    shorts->set_active(ShortsCounter != 0);
    if (ShortsCounter != 0)
      if (auto* mesh = shorts->get<SkinnedMeshRenderer>())
        editor::set_texture(mesh->material(0), "_MainTex", "Shorts/", name);
  }
  saves().save(tag_path(Fighter_File_Name, tags::Shorts_Name), name);
}

}  // namespace zub
