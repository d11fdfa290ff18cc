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
};

constexpr std::array<Look, 10> looks{{
    {"Somchai", "Thailand", "TH", "Base", "Lightweight", 172},
    {"Kovac", "Croatia", "HR", "BasePants", "Heavyweight", 192},
    {"Dubois", "France", "FR", "Base", "Middleweight", 181},
    {"Okafor", "Nigeria", "NG", "BasePants", "Heavyweight", 188},
    {"Silva", "Brazil", "BR", "Base", "Middleweight", 179},
    {"Tanaka", "Japan", "JP", "Base", "Lightweight", 170},
    {"Novak", "Czech Republic", "CZ", "BasePants", "Middleweight", 183},
    {"Reyes", "Mexico", "MX", "Base", "Lightweight", 174},
    {"Berg", "Sweden", "SE", "BasePants", "Heavyweight", 194},
    {"Haddad", "Morocco", "MA", "Base", "Middleweight", 180},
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
  token(record, name);               // 0: file name (the reader ignores it)
  token(record, "");                 // 1: shown name travels empty
  token(record, "Skin1");            // 2
  token(record, look.surname);       // 3
  token(record, look.country_name);  // 4
  token(record, look.body);          // 5
  token(record, "Shorts1");          // 6
  token(record, "Gloves1");          // 7
  token(record, "NormalMap1");       // 8
  token(record, "SpecularMap1");     // 9
  token(record, "");                 // 10: no tattoo
  token(record, "Hair1");            // 11
  token(record, "");                 // 12: no beard
  token(record, look.weight_class);  // 13
  token(record, "BJJ");              // 14
  token(record, 0);                  // 15: afro
  token(record, 0);                  // 16: chinese
  token(record, 0);                  // 17: fat
  token(record, index % 3 * 25);     // 18: muscle
  int assigned = 0;
  for (std::size_t i = 0; i < 5; ++i) {  // 19 to 23: health, power, speed, stamina, defence
    const int value = i < 4 ? total / 5 + total * lean[i] / 100 : total - assigned;
    assigned += value;
    token(record, value);
  }
  token(record, "1");                                          // 24: idle
  token(record, index % 6);                                    // 25: colour
  token(record, look.height_cm);                               // 26
  token(record, 4);                                            // 27: style number of BJJ
  token(record, look.body == "BasePants" ? "true" : "false");  // 28
  token(record, 0);                                            // 29: career stage
  token(record, 26);                                           // 30: career stages
  token(record, name);                                         // 31
  token(record, "BJJ");                                        // 32
  token(record, 4);                                            // 33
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
