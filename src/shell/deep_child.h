#pragma once
// Finding a body part or a screen part by name anywhere under an object.
#include <string_view>

namespace zub {

class Object;

struct TransformDeepChildExtension {
  // The first descendant named aName, or none. Each object's direct children are compared before
  // any of them is searched, and a child's subtree is searched whole before the next child's;
  // aParent itself is never compared.
  static Object* FindDeepChild(const Object& aParent, std::string_view aName);
};

}  // namespace zub
