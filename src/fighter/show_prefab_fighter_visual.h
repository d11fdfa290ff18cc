#pragma once
// A fixed display model that a scene dresses with a record through a bound call: the model and its
// body mesh are set in the scene.
#include "fighter/fighter_stats.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace zub {

class Show_PrefabFighterVisual : public Component {
 public:
  SkinnedMeshRenderer* PlayerMesh = nullptr;  // the model's body mesh
  Object* PlayerGO = nullptr;                 // the model
  // Dresses the model from the record; without a model or a mesh it does nothing.
  void ShowFighter(FighterStats& Playerer_Script2);
};

}  // namespace zub
