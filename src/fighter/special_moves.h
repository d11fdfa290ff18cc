#pragma once
// The fourteen special-move slots of a fighter: seven special punches and seven special kicks. Each
// slot has its own enumeration (value 0 is None), and each value names one move with its attack id:
// special punches are 100 to 117, a special kick is the number that ends its name. The same name has
// the same id in every slot it appears in.
#include <cstdint>
#include <span>
#include <string_view>

namespace zub {

struct SpecialMove {
  std::string_view name;
  std::int32_t attack_id;  // 0 for None
};

// A slot's moves, indexed by the slot's enumeration value; entry 0 is None.
template <class Slot>
std::span<const SpecialMove> slot_moves();
template <class Slot>
inline constexpr bool is_slot_enum = false;

}  // namespace zub

#define ZUB_SLOT_ENUMERATOR(name, id) name,
#define ZUB_SLOT_MOVE(name, id) ::zub::SpecialMove{#name, id},
#define ZUB_SPECIAL_SLOT(Type, LIST)                                                       \
  enum class Type : std::int32_t { None, LIST(ZUB_SLOT_ENUMERATOR) };                      \
  inline constexpr ::zub::SpecialMove Type##_moves[] = {{"None", 0}, LIST(ZUB_SLOT_MOVE)}; \
  template <>                                                                              \
  inline constexpr bool is_slot_enum<Type> = true;                                         \
  template <>                                                                              \
  inline std::span<const SpecialMove> slot_moves<Type>() {                                 \
    return Type##_moves;                                                                   \
  }

#define ZUB_PUNCHES_BASIC(X) \
  X(BackFist_L, 100)         \
  X(BackFist_R, 101)         \
  X(Elbow_L, 102)            \
  X(OverHeadPunch_R, 103)    \
  X(ElbowR, 104)             \
  X(OverHeadPunch_L, 105)    \
  X(LeftUpperCut, 106)       \
  X(RightUppercut, 107)
#define ZUB_PUNCHES_4(X)    \
  ZUB_PUNCHES_BASIC(X)      \
  X(OverheadJumpPunch, 108) \
  X(SupermanPunch, 113)     \
  X(BlitzElbow, 114)        \
  X(SuperJab, 115)
#define ZUB_PUNCHES_1(X) ZUB_PUNCHES_4(X) X(StepElbow, 117)
#define ZUB_PUNCHES_6(X) ZUB_PUNCHES_BASIC(X) X(SuperManPunch, 108) X(Spinning_SuperManPunch, 109)
#define ZUB_PUNCHES_7(X) ZUB_PUNCHES_6(X) X(SuperHook, 116)

#define ZUB_KICKS_STANDING(X) \
  X(LowKick_13, 13)           \
  X(MidKick_14, 14)           \
  X(HighKick_15, 15)          \
  X(Left_Mid_Kick_16, 16)     \
  X(KneeKick_17, 17)          \
  X(CissorKick_18, 18)        \
  X(RoundHouseKick_19, 19)    \
  X(SpinKick_L_20, 20)        \
  X(FrontKick_21, 21)         \
  X(AxeKick_22, 22)           \
  X(SideKick_23, 23)          \
  X(HeadSideKick_24, 24)      \
  X(LeftSideKick_25, 25)
#define ZUB_KICKS_FLYING(X)    \
  X(JumpingKneeKick_31, 31)    \
  X(SpinKick_R_33, 33)         \
  X(Zub_JumpKick_R_34, 34)     \
  X(Inversed_LowKick_R_36, 36) \
  X(SpinningHeelKick_37, 37)   \
  X(TornadoKick_38, 38)        \
  X(JumpStichKick_39, 39)
#define ZUB_KICKS_1(X)   \
  ZUB_KICKS_STANDING(X)  \
  X(Chapaeu_kick_30, 30) \
  ZUB_KICKS_FLYING(X)    \
  X(LeftFrontKick_60, 60)
#define ZUB_KICKS_2(X) ZUB_KICKS_STANDING(X) ZUB_KICKS_FLYING(X) X(LeftFrontKick_60, 60)
#define ZUB_KICKS_4(X) ZUB_KICKS_STANDING(X) ZUB_KICKS_FLYING(X) X(KneeKick_40, 40) X(LeftFrontKick_60, 60)
#define ZUB_KICKS_7(X)  \
  ZUB_KICKS_STANDING(X) \
  ZUB_KICKS_FLYING(X)   \
  X(KneeKick_40, 40)    \
  X(SwitchKick_41, 41)  \
  X(LeftFrontKick_60, 60)

namespace zub {

ZUB_SPECIAL_SLOT(SuperPunches1, ZUB_PUNCHES_1)
ZUB_SPECIAL_SLOT(SuperPunches2, ZUB_PUNCHES_1)
ZUB_SPECIAL_SLOT(SuperPunches3, ZUB_PUNCHES_1)
ZUB_SPECIAL_SLOT(SuperPunches4, ZUB_PUNCHES_4)
ZUB_SPECIAL_SLOT(SuperPunches5, ZUB_PUNCHES_4)
ZUB_SPECIAL_SLOT(SuperPunches6, ZUB_PUNCHES_6)
ZUB_SPECIAL_SLOT(SuperPunches7, ZUB_PUNCHES_7)

ZUB_SPECIAL_SLOT(SuperKicks1, ZUB_KICKS_1)
ZUB_SPECIAL_SLOT(SuperKicks2, ZUB_KICKS_2)
ZUB_SPECIAL_SLOT(SuperKicks3, ZUB_KICKS_2)
ZUB_SPECIAL_SLOT(SuperKicks4, ZUB_KICKS_4)
ZUB_SPECIAL_SLOT(SuperKicks5, ZUB_KICKS_2)
ZUB_SPECIAL_SLOT(SuperKicks6, ZUB_KICKS_2)
ZUB_SPECIAL_SLOT(SuperKicks7, ZUB_KICKS_7)

}  // namespace zub
