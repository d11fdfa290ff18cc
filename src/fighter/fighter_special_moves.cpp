// The record's special-move attack-id lists.
#include "fighter/fighter_stats.h"
#include "platform/log.h"

namespace zub {
namespace {

// The slot's enum type selects the move table, so a value is looked up among the moves of its own
// slot. An unknown value leaves the list untouched.
template <class Slot>
void append_attack_id(Slot value, std::vector<std::int32_t>& ids) {
  auto moves = slot_moves<Slot>();
  auto index = static_cast<std::int32_t>(value);
  if (index < 0 || index >= static_cast<std::int32_t>(moves.size())) {
    log::warn("NOTHING");
    return;
  }
  // Entry 0 is None and is skipped, so list positions are not slot numbers: with slots 1 and 3
  // filled and slot 2 None, the id of slot 3 stands at index 1.
  if (index != 0) ids.push_back(moves[index].attack_id);
}

}  // namespace

// These append without clearing, so calling one again adds its id a second time;
// CalcAvaiblePunches empties the lists first.
void FighterStats::Super_Punches1() { append_attack_id(superpunches1, SuperPunchesList); }
void FighterStats::Super_Punches2() { append_attack_id(superpunches2, SuperPunchesList); }
void FighterStats::Super_Punches3() { append_attack_id(superpunches3, SuperPunchesList); }
void FighterStats::Super_Punches4() { append_attack_id(superpunches4, SuperPunchesList); }
void FighterStats::Super_Punches5() { append_attack_id(superpunches5, SuperPunchesList); }
void FighterStats::Super_Punches6() { append_attack_id(superpunches6, SuperPunchesList); }
void FighterStats::Super_Punches7() { append_attack_id(superpunches7, SuperPunchesList); }
void FighterStats::Super_Kicks1() { append_attack_id(superkicks1, SuperKicksList); }
void FighterStats::Super_Kicks2() { append_attack_id(superkicks2, SuperKicksList); }
void FighterStats::Super_Kicks3() { append_attack_id(superkicks3, SuperKicksList); }
void FighterStats::Super_Kicks4() { append_attack_id(superkicks4, SuperKicksList); }
void FighterStats::Super_Kicks5() { append_attack_id(superkicks5, SuperKicksList); }
void FighterStats::Super_Kicks6() { append_attack_id(superkicks6, SuperKicksList); }
void FighterStats::Super_Kicks7() { append_attack_id(superkicks7, SuperKicksList); }

// The order of the calls is the order of the ids, and clearing first keeps a repeated run from
// doubling them.
void FighterStats::CalcAvaiblePunches() {
  SuperPunchesList.clear();
  Super_Punches1();
  Super_Punches2();
  Super_Punches3();
  Super_Punches4();
  Super_Punches5();
  Super_Punches6();
  Super_Punches7();
  SuperKicksList.clear();
  Super_Kicks1();
  Super_Kicks2();
  Super_Kicks3();
  Super_Kicks4();
  Super_Kicks5();
  Super_Kicks6();
  Super_Kicks7();
  Fighting_Style();
  Weight_Classes();
}

}  // namespace zub
