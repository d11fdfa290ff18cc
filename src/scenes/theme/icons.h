#pragma once
// Icons of the Material Design icon font (npm @mdi/font), by code point.
#include <string>

#include "platform/ui/utf8.h"

namespace zub::theme::icon {

inline constexpr char32_t back = 0xF004D;  // arrow-left
inline constexpr char32_t close = 0xF0156;
inline constexpr char32_t check = 0xF012C;
inline constexpr char32_t coin = 0xF0BFE;  // alpha-g-circle: a gold piece
inline constexpr char32_t diamond = 0xF01C8;
inline constexpr char32_t star = 0xF04CE;
inline constexpr char32_t fighter = 0xF0004;  // account
inline constexpr char32_t settings = 0xF0493;
inline constexpr char32_t trophy = 0xF0538;
inline constexpr char32_t glove = 0xF0B65;
inline constexpr char32_t lock = 0xF033E;
inline constexpr char32_t next = 0xF0142;
inline constexpr char32_t previous = 0xF0141;
inline constexpr char32_t info = 0xF02FD;
inline constexpr char32_t warning = 0xF0026;
inline constexpr char32_t gift = 0xF0E44;
inline constexpr char32_t plus = 0xF0415;
inline constexpr char32_t minus = 0xF0374;
inline constexpr char32_t health = 0xF02D1;
inline constexpr char32_t energy = 0xF140B;
inline constexpr char32_t chest = 0xF0726;
inline constexpr char32_t versus = 0xF0787;  // sword-cross
inline constexpr char32_t defence = 0xF0780;
inline constexpr char32_t timer = 0xF051B;
inline constexpr char32_t power = 0xF0425;
inline constexpr char32_t fist = 0xF0E47;   // hand-back-right: a ground strike
inline constexpr char32_t elbow = 0xF0FD7;  // arm-flex
inline constexpr char32_t hammer = 0xF08EA;
inline constexpr char32_t hold = 0xF0341;      // lock-outline: a submission
inline constexpr char32_t escape = 0xF046E;    // run-fast
inline constexpr char32_t takedown = 0xF0D87;  // kabaddi
inline constexpr char32_t rage = 0xF0238;      // fire

inline std::string text(char32_t code_point) { return utf8::encode({code_point}); }

}  // namespace zub::theme::icon
