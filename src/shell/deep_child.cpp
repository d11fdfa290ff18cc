#include "shell/deep_child.h"

#include "platform/scene/object.h"

namespace zub {

Object* TransformDeepChildExtension::FindDeepChild(const Object& aParent, std::string_view aName) {
  if (Object* direct = aParent.child(aName)) return direct;
  for (Object* child : aParent.children())
    if (Object* found = FindDeepChild(*child, aName)) return found;
  return nullptr;
}

}  // namespace zub
