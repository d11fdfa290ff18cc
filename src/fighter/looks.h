#pragma once
// Dressing a fighter's display model from its record: skin, normal and specular maps, tattoo, blend
// shapes, gloves, hair and beard in their colours, and the shorts. Every screen that shows a fighter
// calls ChangeTextures with its own row of options (looks_rows.h).
//
// The model is an instance of "PrefabMeshes/" + Prefab_MeshName. Its body mesh (on "Mesh") has the
// body at material 0 ("_DiffuseBase", "_NormalMap", "_Spec", "_Overlay_copy") and the gloves at
// material 1; the hair and beard models are direct children of the head bone; the separate shorts
// object is named "Shorts". Only the model's own material copies are changed.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace zub {

class Object;
class SkinnedMeshRenderer;
class Texture;
struct FighterStats;

// How the separate shorts object is dressed, and when a fighter without shorts loses it.
enum class ShortsMode {
  keep,           // left as the model has it
  keep_if_empty,  // no shorts: hidden unless Shorts_Name is "" or the body is "BasePants"; else dressed
                  // from "Shorts/" (skinned) or "Clothes/" (rigid) when Shorts_Name is set
  skinned,        // no shorts: hidden; else the skinned shorts from "Shorts/" when Shorts_Name is set
  always,         // no shorts: hidden; else dressed from "Shorts/" or "Clothes/" whatever Shorts_Name holds
  clothes,        // as keep_if_empty, but the skinned shorts from "Clothes/" and without blend shapes
  always_skinned  // no shorts: hidden; else the skinned shorts from "Shorts/" whatever Shorts_Name holds
};

enum class BodyShapes { all, fat_and_muscle, none };  // all: fat, muscle and the two face shapes

struct LooksOptions {
  bool skin_by_name = false;  // the skin texture is "Skins/" + Name instead of + Skin_Name
  bool tattoo = true;
  BodyShapes shapes = BodyShapes::all;
  bool hair_on_skinned = true;                   // the hair colour also tints a skinned hair model
  bool beard_on_skinned = true;                  // the same for the beard
  int beard_fat_shape = -1;                      // blend shape of a skinned beard set to Fat; -1 none
  std::array<std::string_view, 2> fat_beards{};  // the beards that carry that shape
  bool prune_head = false;  // head children that are neither hair, beard nor "NotDestroy" are removed
  ShortsMode shorts = ShortsMode::keep;
};

// Dresses `model` from `record` through its body mesh `body`. The record's ColorSwitchInt and
// HairColorSetup end as the hair colour; nothing else of it changes. A missing texture, hair or
// beard is logged and passed over.
void ChangeTextures(SkinnedMeshRenderer& body, FighterStats& record, Object& model,
                    const LooksOptions& options);

// The pictures ChangeTextures puts on a body for `record`, each loaded once. Holding them keeps them
// decoded, so that a screen which shows that fighter next decodes nothing; a missing one is left out.
std::vector<std::shared_ptr<Texture>> looks_textures(const FighterStats& record, const LooksOptions& options);

// Hair, beards and shorts carry the body's shapes under the same names: this sets their weights to the
// body's, after a screen changed the body's shapes itself.
void follow_body_shapes(const SkinnedMeshRenderer& body, const Object& model);

// The skinned mesh on the model's descendant "Mesh", or none.
SkinnedMeshRenderer* body_mesh(const Object& model);

}  // namespace zub
