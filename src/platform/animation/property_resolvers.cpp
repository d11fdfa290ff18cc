/*
 * Keeps the resolvers in one list, created on first use; the first non-null answer wins, so an
 * earlier resolver hides later ones for the same property.
 */
#include "platform/animation/property_resolvers.h"

#include <vector>

namespace zub {
namespace {

std::vector<PropertyResolver>& resolvers() {
  static std::vector<PropertyResolver> all;
  return all;
}

}  // namespace

void add_property_resolver(PropertyResolver resolver) { resolvers().push_back(std::move(resolver)); }

float* resolve_property(Object& object, std::string_view property) {
  for (auto& resolver : resolvers())
    if (float* value = resolver(object, property)) return value;
  return nullptr;
}

}  // namespace zub
