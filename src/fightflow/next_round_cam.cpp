/*
 * Offers WinBoardShow as an event that activates the results board, if set.
 */
#include "fightflow/next_round_cam.h"

#include "platform/scene/object.h"

namespace zub {

NextRoundCam::NextRoundCam() { ZUB_EVENT(WinBoardShow); }

void NextRoundCam::WinBoardShow() {
  if (WinBoardGO) WinBoardGO->set_active(true);
}

}  // namespace zub
