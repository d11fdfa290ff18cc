#pragma once
// Clips and controllers among the baked assets, loaded once and shared.
//
// A clip's name is an asset path: "Clips/LeftJab" is a JSON clip (.json) or the first animation of a
// glTF file (.glb, .gltf); "Animations/Boxer#LeftJab" is the animation "LeftJab" of that glTF file.
// A controller's name is the asset path of its JSON file ("Controllers/Boxer").
#include <memory>
#include <string_view>

#include "platform/animation/controller.h"

namespace zub {

// Null, with a logged error, when the asset is missing or malformed.
std::shared_ptr<const Clip> load_clip(std::string_view name);
std::shared_ptr<const Controller> load_controller(std::string_view name);
// Forgets what was loaded, so that changed assets are read again.
void clear_animation_assets();

}  // namespace zub
