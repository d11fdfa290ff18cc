#pragma once
// Merges the meshes of a static group (a venue's benches, a crowd's cards) into one mesh on its own
// object when it starts, so that the group draws in one call; the parts' own objects are hidden.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class MeshRenderer;

class MeshCombiner : public Component {
 public:
  std::vector<MeshRenderer*> meshFilters;  // the parts, in order; each keeps its place in the world

  // The result goes to the MeshRenderer of its own object (made with the first part's materials when
  // there is none), and its object is shown.
  void Start() override;
};

}  // namespace zub
