/*
 * Passes a record to ChangeTextures with the fixed-display options once both scene pointers have
 * been set.
 */
#include "fighter/show_prefab_fighter_visual.h"

#include "fighter/looks.h"
#include "fighter/looks_rows.h"

namespace zub {

void Show_PrefabFighterVisual::ShowFighter(FighterStats& Playerer_Script2) {
  if (!PlayerMesh || !PlayerGO) return;
  ChangeTextures(*PlayerMesh, Playerer_Script2, *PlayerGO, kFixedDisplayLooks);
}

}  // namespace zub
