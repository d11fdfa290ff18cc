/*
 * Dresses a fighter's model from his record. ChangeTextures sets the skin textures and body
 * shapes, then, for bodies with separate parts, the gloves, head parts and shorts, and finally
 * copies the body's shape weights to the worn parts. Hair and beard colours pass through the
 * record's derived palette fields, so dressing changes the record. looks_textures repeats the
 * texture choices for skin and gloves without touching a model.
 */
#include "fighter/looks.h"

#include <string>
#include <vector>

#include "fighter/fighter_stats.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr int kFatShape = 2;
constexpr int kMuscleShape = 3;
constexpr int kAfroShape = 5;
constexpr int kChineseShape = 6;
constexpr int kShortsFatShape = 0;
constexpr int kShortsMuscleShape = 1;
constexpr std::string_view kHeadBone = "Bip001 Head";
constexpr std::string_view kShorts = "Shorts";
constexpr std::string_view kKeptHeadChild = "NotDestroy";
// The body's shapes that the worn parts copy by name, so that they follow the body.
constexpr std::string_view kSharedShapes[] = {"Fat", "Muscle", "Afro", "Chinese"};

// The fixed shape indices above are applied to these two bodies and their shorts only.
bool has_shapes(const FighterStats& r) {
  return r.Prefab_MeshName == "Base" || r.Prefab_MeshName == "BasePants";
}

// A texture by asset path; a missing one is logged and gives none.
std::shared_ptr<Texture> texture(std::string_view folder, std::string_view name) {
  std::string path = std::string(folder) + std::string(name);
  auto t = Texture::load(path);
  if (!t) log::warn("looks: no texture \"{}\"", path);
  return t;
}

// Direct renderers of an object: the rigid one and the skinned one are told apart.
MeshRenderer* rigid(const Object& o) {
  // A skinned renderer also passes the cast to MeshRenderer, so the second cast is needed to rule
  // it out.
  for (auto& c : o.components())
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get()); r && !dynamic_cast<SkinnedMeshRenderer*>(r)) return r;
  return nullptr;
}

void tint(const Object& part, glm::vec4 colour, bool on_skinned) {
  auto paint = [&](MeshRenderer* r) {
    if (r)
      for (auto& m : r->materials) m->set_color("_Color", colour);
  };
  paint(rigid(part));
  if (on_skinned) paint(part.get<SkinnedMeshRenderer>());
}

// The beard takes its own colour when the record gives one, else the hair colour.
glm::vec4 beard_colour(const FighterStats& record) {
  // Relies on HairColorSetup being computed already, as show_beard does before the call.
  if (record.beardColor == BeardColor::Nothing) return record.HairColorSetup;
  // BeardColorSwitch writes the same ColorSwitchInt as the hair, so it works on a copy to keep the
  // record's hair colour. Beard value 7 becomes index 6, which is 13/255 or about 0.05 per
  // channel; an unknown value keeps the hair's index and so the hair colour.
  FighterStats beard = record;
  beard.BeardColorSwitch();
  beard.ColorSwitchFunc();
  return beard.HairColorSetup;
}

void show_hair(Object& child, FighterStats& record, const LooksOptions& o) {
  child.set_active(true);
  record.HairColorSwitch();
  record.ColorSwitchFunc();
  tint(child, record.HairColorSetup, o.hair_on_skinned);
}

void show_beard(Object& child, FighterStats& record, const LooksOptions& o) {
  child.set_active(true);
  record.HairColorSwitch();
  record.ColorSwitchFunc();
  tint(child, beard_colour(record), o.beard_on_skinned);
  auto* skinned = child.get<SkinnedMeshRenderer>();
  // A negative beard_fat_shape turns the fat adjustment off; otherwise only beards named in
  // fat_beards get it.
  if (!skinned || o.beard_fat_shape < 0) return;
  for (std::string_view name : o.fat_beards)
    if (!name.empty() && name == child.name()) skinned->set_blend_shape_weight(o.beard_fat_shape, record.Fat);
}

void dress_head(Object& head, FighterStats& record, const LooksOptions& o) {
  bool hair = false, beard = false;
  std::vector<Object*> pruned;
  for (Object* child : head.children()) {
    // An empty name matches no child. If hair and beard share a name, the child is tinted twice
    // and the beard colour stays wherever both tints reach.
    const bool is_hair = !record.Hair_Name.empty() && child->name() == record.Hair_Name;
    const bool is_beard = !record.Beard_Name.empty() && child->name() == record.Beard_Name;
    if (is_hair) show_hair(*child, record, o);
    if (is_beard) show_beard(*child, record, o);
    hair = hair || is_hair;
    beard = beard || is_beard;
    if (o.prune_head && !is_hair && !is_beard && child->name() != kKeptHeadChild) pruned.push_back(child);
  }
  // Removed after the pass, so that it visits every child.
  for (Object* child : pruned) child->set_active(false);
  // An empty name means no part was asked for, so only a named part that was not found is logged.
  if (!hair && !record.Hair_Name.empty())
    log::info("looks: no hair \"{}\" on {}", record.Hair_Name, head.name());
  if (!beard && !record.Beard_Name.empty())
    log::info("looks: no beard \"{}\" on {}", record.Beard_Name, head.name());
}

void dress_shorts(Object& shorts, const FighterStats& r, ShortsMode mode) {
  if (mode == ShortsMode::keep) return;
  const bool keep_empty = mode == ShortsMode::keep_if_empty || mode == ShortsMode::clothes;
  if (r.PantsBool) {
    // With keep_if_empty or clothes, the object is hidden only if shorts are named and the body is
    // not "BasePants"; the other modes hide it regardless.
    if (!keep_empty || (!r.Shorts_Name.empty() && r.Prefab_MeshName != "BasePants")) shorts.set_active(false);
    return;
  }
  const bool whatever = mode == ShortsMode::always || mode == ShortsMode::always_skinned;
  // An unnamed pair leaves the object as it is, except in the two always modes, which carry on and
  // show it.
  if (r.Shorts_Name.empty() && !whatever) return;
  shorts.set_active(true);
  auto* skinned = shorts.get<SkinnedMeshRenderer>();
  if (skinned && skinned->material(0))
    skinned->material(0)->set_main_texture(
        texture(mode == ShortsMode::clothes ? "Clothes/" : "Shorts/", r.Shorts_Name));
  // The rigid renderer takes its texture from "Clothes/" even when the skinned one has just taken
  // "Shorts/".
  const bool rigid_too = mode == ShortsMode::keep_if_empty || mode == ShortsMode::always;
  if (auto* plain = rigid(shorts); plain && rigid_too && plain->material(0))
    plain->material(0)->set_main_texture(texture("Clothes/", r.Shorts_Name));
  if (skinned && mode != ShortsMode::clothes && has_shapes(r)) {
    skinned->set_blend_shape_weight(kShortsFatShape, r.Fat);
    skinned->set_blend_shape_weight(kShortsMuscleShape, r.Muscle);
  }
}

void set_body_shapes(SkinnedMeshRenderer& body, const FighterStats& r, BodyShapes shapes) {
  if (shapes == BodyShapes::none || !has_shapes(r)) return;
  body.set_blend_shape_weight(kFatShape, r.Fat);
  body.set_blend_shape_weight(kMuscleShape, r.Muscle);
  if (shapes == BodyShapes::all) {
    body.set_blend_shape_weight(kAfroShape, r.Afrof);
    body.set_blend_shape_weight(kChineseShape, r.Chinesef);
  }
}

}  // namespace

// Matches shapes by name because indices differ between meshes: the code sets fat at index 2 on
// the body but at index 0 on the shorts. Parts lacking a shape are left alone, and the body's
// weights must be set beforehand.
void follow_body_shapes(const SkinnedMeshRenderer& body, const Object& model) {
  if (!body.mesh) return;
  std::vector<SkinnedMeshRenderer*> parts;
  model.get_all_in_children(parts);
  for (auto* part : parts) {
    if (part == &body || !part->mesh) continue;
    for (std::string_view shape : kSharedShapes) {
      const int from = body.mesh->blend_shape_index(shape);
      if (from >= 0 && part->mesh->blend_shape_index(shape) >= 0)
        part->set_blend_shape_weight(shape, body.blend_shape_weight(from));
    }
  }
}

// Gives null both when there is no "Mesh" descendant and when it has no skinned renderer.
SkinnedMeshRenderer* body_mesh(const Object& model) {
  const Object* mesh = model.descendant("Mesh");
  return mesh ? mesh->get<SkinnedMeshRenderer>() : nullptr;
}

// Must choose the same folders and names as ChangeTextures. Textures that fail to load are left
// out without a log, and shorts textures are not included.
std::vector<std::shared_ptr<Texture>> looks_textures(const FighterStats& record, const LooksOptions& o) {
  std::vector<std::shared_ptr<Texture>> pictures;
  const auto add = [&pictures](std::string_view folder, std::string_view name) {
    if (auto t = Texture::load(std::string(folder) + std::string(name))) pictures.push_back(std::move(t));
  };
  add("Skins/", o.skin_by_name ? record.Name : record.Skin_Name);
  add("Normalmap/", record.NormalMap_Name);
  add("SpecularMap/", record.SpecularMap_Name);
  if (o.tattoo && !record.Tattoo_Name.empty()) add("Tattoos/", record.Tattoo_Name);
  // The exact opposite of the early return in ChangeTextures, so gloves are listed only for bodies
  // that wear them.
  if (has_shapes(record) || record.Prefab_MeshName.empty()) add("Gloves/", record.Gloves_Name);
  return pictures;
}

void ChangeTextures(SkinnedMeshRenderer& body, FighterStats& record, Object& model, const LooksOptions& o) {
  if (Material* skin = body.material(0)) {
    skin->set_texture("_DiffuseBase", texture("Skins/", o.skin_by_name ? record.Name : record.Skin_Name));
    skin->set_texture("_NormalMap", texture("Normalmap/", record.NormalMap_Name));
    skin->set_texture("_Spec", texture("SpecularMap/", record.SpecularMap_Name));
    if (o.tattoo && !record.Tattoo_Name.empty())
      skin->set_texture("_Overlay_copy", texture("Tattoos/", record.Tattoo_Name));
  }
  // An empty Prefab_MeshName gets no weights here, since has_shapes is false, yet it still passes
  // the next check and has its parts dressed.
  set_body_shapes(body, record, o.shapes);
  // Other bodies have no gloves, head parts or shorts of their own.
  if (!has_shapes(record) && !record.Prefab_MeshName.empty()) return;
  if (Material* gloves = body.material(1)) gloves->set_main_texture(texture("Gloves/", record.Gloves_Name));
  if (Object* head = model.descendant(kHeadBone))
    dress_head(*head, record, o);
  else
    log::info("looks: {} has no head bone", model.name());
  if (Object* shorts = model.descendant(kShorts)) dress_shorts(*shorts, record, o.shorts);
  // Comes last so that the body's current weights replace those just set on the shorts or beard,
  // where both meshes have a shape of the same name.
  follow_body_shapes(body, model);
}

}  // namespace zub
