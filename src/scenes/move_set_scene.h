#pragma once
// The move-set screen: the fighter on the stage playing each move as it is chosen, his style and its
// stand-up and ground moves; "MoveSetOnline" serves the online fighter.
namespace zub {
void register_move_set_scenes();
}
