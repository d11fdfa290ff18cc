#pragma once
// Animated floats beyond transforms: a library whose components hold animatable values (a material's
// colour, an image's alpha, a mesh's blend-shape weights) adds a resolver that finds the value by
// property name on an object. Animators ask the resolvers, in the order added, when they bind, and
// write the value in each frame where a clip keys it; the owner reads it when it draws.
#include <functional>
#include <string_view>

namespace zub {

class Object;

// The address of the named float on the object, or null when this resolver does not know it. The
// address must stay valid while the object lives.
using PropertyResolver = std::function<float*(Object& object, std::string_view property)>;

void add_property_resolver(PropertyResolver resolver);
float* resolve_property(Object& object, std::string_view property);

}  // namespace zub
