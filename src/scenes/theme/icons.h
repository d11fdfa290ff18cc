/*
 * Names the font's glyphs as constants so that screens can pass a char32_t to the button and label
 * builders, or turn one into a string with text(). Trailing notes give a glyph's name in the font
 * where it differs from the constant's. No constant is 0, which button() takes to mean no icon.
 */
#pragma once
// Icons of the Material Design icon font (npm @mdi/font), by code point.
#include <string>

#include "platform/ui/utf8.h"

namespace zub::theme::icon {

// These code points lie above 0xFFFF, so they need char32_t; a single 16-bit character cannot hold
// one.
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
// list.cpp draws this at the right end of each card, so a new glyph here changes the cards too.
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
inline constexpr char32_t pause = 0xF03E4;
inline constexpr char32_t camera = 0xF0100;
inline constexpr char32_t shield = 0xF0498;
inline constexpr char32_t tap = 0xF0741;          // gesture-tap
inline constexpr char32_t tap_hold = 0xF0D77;     // gesture-tap-hold
// The three swipe glyphs are plain bold arrows: they show a direction, not a finger.
inline constexpr char32_t swipe_right = 0xF0734;  // arrow-right-bold
inline constexpr char32_t swipe_up = 0xF0737;     // arrow-up-bold
inline constexpr char32_t swipe_down = 0xF072E;   // arrow-down-bold
inline constexpr char32_t stick = 0xF0E3F;        // gamepad-round-outline
inline constexpr char32_t leave = 0xF0A48;        // exit-run
inline constexpr char32_t fist = 0xF0E47;         // hand-back-right: a ground strike
inline constexpr char32_t elbow = 0xF0FD7;        // arm-flex
inline constexpr char32_t hammer = 0xF08EA;
// An outline lock with its own code point, separate from `lock` above, so changing one leaves the
// other alone.
inline constexpr char32_t hold = 0xF0341;      // lock-outline: a submission
inline constexpr char32_t escape = 0xF046E;    // run-fast
inline constexpr char32_t takedown = 0xF0D87;  // kabaddi
inline constexpr char32_t rage = 0xF0238;      // fire
inline constexpr char32_t cloud_sync = 0xF063F;
inline constexpr char32_t calendar = 0xF00EF;  // calendar-check
inline constexpr char32_t player = 0xF0009;    // account-circle
inline constexpr char32_t podium = 0xF0D25;
inline constexpr char32_t medal = 0xF0987;
inline constexpr char32_t search = 0xF0349;  // magnify
inline constexpr char32_t web = 0xF059F;
inline constexpr char32_t thumb_up = 0xF0513;
inline constexpr char32_t mail = 0xF01EE;

// Gives the UTF-8 bytes for use inside ordinary text. Each icon takes four bytes, so length() is 4
// for one glyph: `back` becomes F3 B0 81 8D.
inline std::string text(char32_t code_point) { return utf8::encode({code_point}); }

}  // namespace zub::theme::icon
