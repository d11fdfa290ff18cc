/*
 * Turns the property names of animation clips into pointers to live floats inside an object's
 * components. A single resolver is registered; it tries the components in a fixed order and gives
 * nullptr when none of them knows the name. Writes through such a pointer change the component
 * directly, so it must not be used after the component is gone.
 */
#include "app/animated_properties.h"

#include <glm/glm.hpp>

#include <string_view>

#include "platform/animation/property_resolvers.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {

// "prefix.r" .. "prefix.a" as the channels of a colour of three or four channels.
template <int N>
float* channel(glm::vec<N, float>& color, std::string_view property, std::string_view prefix) {
  // For the prefix "color", "color.g" has 5 + 2 characters and its dot at index 5. The length is
  // tested first, which keeps the index in range.
  if (property.size() != prefix.size() + 2 || !property.starts_with(prefix) || property[prefix.size()] != '.')
    return nullptr;
  // An unknown letter gives npos, which is never below N, so it ends as nullptr, as does "a"
  // (index 3) on a three-channel colour.
  const auto index = std::string_view("rgba").find(property.back());
  return index < std::size_t(N) ? &color[int(index)] : nullptr;
}

float* resolve(Object& object, std::string_view property) {
  if (auto* rect = object.get<RectTransform>(); rect && property == "alpha") return &rect->alpha;
  if (auto* graphic = object.get<Graphic>())
    if (float* f = channel(graphic->color, property, "color")) return f;
  if (auto* light = object.get<Light>()) {
    if (property == "light.intensity") return &light->intensity;
    if (float* f = channel(light->color, property, "light.color")) return f;
  }
  // 12 is the length of "blend_shape.", so only the shape's own name is passed on.
  if (auto* skinned = object.get<SkinnedMeshRenderer>(); skinned && property.starts_with("blend_shape."))
    return skinned->blend_shape_slot(property.substr(12));
  if (auto* camera = object.get<Camera>(); camera && property == "field_of_view")
    return &camera->field_of_view;
  if (auto* grade = object.get<ColorCorrection>()) {
    if (property == "exposure") return &grade->exposure;
    if (property == "contrast") return &grade->contrast;
    if (property == "saturation") return &grade->saturation;
    if (float* f = channel(grade->tint, property, "tint")) return f;
  }
  return nullptr;
}

}  // namespace

void bind_animated_properties() {
  // The static is initialised on the first call only, so calling again does not register the
  // resolver twice.
  static const bool bound = [] {
    add_property_resolver(resolve);
    return true;
  }();
  (void)bound;
}

}  // namespace zub
