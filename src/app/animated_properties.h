#pragma once
// What clips can animate besides transforms: the screen toolkit's fades and colours, lights, the
// camera's lens and its colour correction. Clips name them as "alpha", "color.r" .. "color.a",
// "light.intensity", "light.color.r" .. "light.color.b", "field_of_view", "exposure", "contrast",
// "saturation", "tint.r" .. "tint.a" and "blend_shape.NAME" (a skinned mesh's shape, 0 to 100). Called once
// at start, before any animator binds.
namespace zub {

void bind_animated_properties();

}  // namespace zub
