/*
 * Hands the search by name to Object::descendant, which does the whole walk.
 */
#include "shell/deep_child.h"

#include "platform/scene/object.h"

namespace zub {

Object* TransformDeepChildExtension::FindDeepChild(const Object& aParent, std::string_view aName) {
  return aParent.descendant(aName);
}

}  // namespace zub
