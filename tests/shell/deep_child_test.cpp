// The search for a descendant by name: direct children first, then each child's subtree in turn.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "shell/deep_child.h"

namespace zub {
namespace {

// A tree built child by child under the root "P".
struct Tree {
  Scene scene{"Tree"};
  Object* root = scene.create("P");
  std::vector<Object*> made;
  Object* add(Object* parent, const char* name) { return made.emplace_back(scene.create(name, parent)); }
};

TEST(FindDeepChild, DirectChildrenFirstThenSubtreesInOrder) {
  {  // a direct child X wins over an X three levels down in an earlier child
    Tree t;
    Object* a = t.add(t.root, "A");
    t.add(t.add(t.add(a, "B"), "C"), "X");
    Object* x = t.add(t.root, "X");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(*t.root, "X"), x);
  }
  {  // the first child's subtree is searched whole before the second child's
    Tree t;
    Object* deep = t.add(t.add(t.add(t.root, "A"), "Y"), "X");
    t.add(t.add(t.root, "B"), "X");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(*t.root, "X"), deep);
  }
  {  // the parent itself is never compared; no hit gives none
    Tree t;
    Object* x = t.add(nullptr, "X");
    t.add(x, "Z");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(*x, "X"), nullptr);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(*t.root, "Missing"), nullptr);
  }
}

}  // namespace
}  // namespace zub
