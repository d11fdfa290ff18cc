#include "house_fighters.h"

#include <array>
#include <string_view>

namespace zub::server {
namespace {

struct Look {
  std::string_view surname;
  std::string_view country_name;
  std::string_view country_code;
  std::string_view body;
  std::string_view weight_class;
  int height_cm;
  std::string_view skin;
  std::string_view kit;  // gloves and shorts of the same name
  std::string_view hair;
  std::string_view beard;
  std::string_view style;  // the style's text and its number in the game's list of styles
  int style_number;
};

// Names of the game's own looks and styles, so that every house fighter dresses and fights like a player's.
constexpr std::array<Look, 10> looks{{
    {"Somchai", "Thailand", "TH", "Base", "Lightweight", 172, "Skin4", "Thai_Red", "Short1", "NoBeard",
     "Muay_Thai", 4},
    {"Kovac", "Croatia", "HR", "BasePants", "Heavyweight", 192, "Skin1", "Gloves_Black", "NoHair", "Stubble",
     "Kickboxing", 0},
    {"Dubois", "France", "FR", "Base", "Middleweight", 181, "Skin5", "Gloves_Blue", "Short2", "Goatee", "K1",
     3},
    {"Okafor", "Nigeria", "NG", "BasePants", "Heavyweight", 188, "Skin9", "Gloves_Red", "Short3", "NoBeard",
     "Kickboxing_Brawl", 1},
    {"Silva", "Brazil", "BR", "Base", "Middleweight", 179, "Skin7", "Thai_Gold", "Ponytail", "Stubble",
     "Muay_Thai_Traditional", 5},
    {"Tanaka", "Japan", "JP", "Base", "Lightweight", 170, "Skin2", "Gloves_White", "Short4", "NoBeard",
     "Kickboxing_Origins", 2},
    {"Novak", "Czech Republic", "CZ", "BasePants", "Middleweight", 183, "Skin3", "Thai_Blue", "Short1",
     "FullBeard", "Muay_Thai_Origins", 6},
    {"Reyes", "Mexico", "MX", "Base", "Lightweight", 174, "Skin8", "Gloves_Flame", "Braid", "NoBeard", "K1",
     3},
    {"Berg", "Sweden", "SE", "BasePants", "Heavyweight", 194, "Skin1", "Thai_Black", "Short2", "FullBeard",
     "Muay_Thai_Extreme", 7},
    {"Haddad", "Morocco", "MA", "Base", "Middleweight", 180, "Skin4", "Gloves_Red", "Afro", "Stubble",
     "Kickboxing", 0},
}};

// Each fighter leans a different way: a share of the total moved between the five attributes.
constexpr std::array<std::array<int, 5>, 5> leanings{{
    {12, -6, 4, -8, -2},
    {-4, 14, -6, 2, -6},
    {2, -2, 12, -10, -2},
    {-8, 4, -4, 12, -4},
    {6, -8, -2, -6, 10},
}};

constexpr int fighter_count = 20;

int total_of(int index) {
  // Half of them under 700 so that beginners meet their match, the rest spread up to the strongest.
  return index < fighter_count / 2 ? 500 + index * 20 : 700 + (index - fighter_count / 2) * 55;
}

void token(std::string& record, std::string_view text) {
  record += text;
  record += '/';
}

void token(std::string& record, int value) { token(record, std::to_string(value)); }

std::string record_of(int index) {
  const Look& look = looks[static_cast<std::size_t>(index) % looks.size()];
  const auto& lean = leanings[static_cast<std::size_t>(index) % leanings.size()];
  const int total = total_of(index);
  const std::string name = "House" + std::to_string(index + 1);

  std::string record = "_FIGHTER/";
  token(record, name);                               // 0: file name (the reader ignores it)
  token(record, "");                                 // 1: shown name travels empty
  token(record, look.skin);                          // 2
  token(record, look.surname);                       // 3
  token(record, look.country_name);                  // 4
  token(record, look.body);                          // 5
  token(record, look.kit);                           // 6: shorts
  token(record, look.kit);                           // 7: gloves
  token(record, index % 2 ? "Normal2" : "Normal1");  // 8
  token(record, "Spec1");                            // 9
  token(record, "");                                 // 10: no tattoo
  token(record, look.hair);                          // 11
  token(record, look.beard);                         // 12
  token(record, look.weight_class);                  // 13
  token(record, look.style);                         // 14
  token(record, 0);                                  // 15: afro
  token(record, 0);                                  // 16: chinese
  token(record, 0);                                  // 17: fat
  token(record, index % 3 * 25);                     // 18: muscle
  int assigned = 0;
  for (std::size_t i = 0; i < 5; ++i) {  // 19 to 23: health, power, speed, stamina, defence
    const int value = i < 4 ? total / 5 + total * lean[i] / 100 : total - assigned;
    assigned += value;
    token(record, value);
  }
  token(record, "1");                                          // 24: idle
  token(record, index % 15);                                   // 25: hair colour
  token(record, look.height_cm);                               // 26
  token(record, look.style_number);                            // 27
  token(record, look.body == "BasePants" ? "true" : "false");  // 28
  token(record, 0);                                            // 29: career stage
  token(record, 26);                                           // 30: career stages
  token(record, name);                                         // 31
  token(record, look.style);                                   // 32
  token(record, look.style_number);                            // 33
  token(record, 0);                                            // 34: permanent boost
  token(record, look.country_code);                            // 35
  token(record, look.surname);                                 // 36: games-service name
  token(record, "dummy");                                      // 37: no avatar picture
  return record;
}

}  // namespace

std::vector<std::string> house_fighter_records() {
  std::vector<std::string> records;
  for (int i = 0; i < fighter_count; ++i) records.push_back(record_of(i));
  return records;
}

}  // namespace zub::server
