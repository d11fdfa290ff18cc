/*
 * Turns a fighter's record into label texts, raising the attributes and their total by one shared
 * percentage.
 */
#include "fighter/attribute_labels.h"

#include <cmath>

#include <fmt/format.h>

#include "fighter/fighter_stats.h"
#include "platform/ui/text.h"

namespace zub {

std::string shown_attribute(float value, float percent) {
  // For example, 85 raised by 10 per cent is 93.5, shown as "94".
  const float raised = value + value * percent / 100.0f;
  return fmt::format("{}", static_cast<long long>(std::round(raised)));
}

float total_strength(const FighterStats& record) {
  return record.Health + record.Stamina + record.Power + record.Defense + record.Speed;
}

void AttributeLabels::show(const FighterStats& record, float percent) const {
  const auto put = [percent](Text* label, float value) {
    if (label != nullptr) label->text = shown_attribute(value, percent);
  };
  put(Power, record.Power);
  put(Health, record.Health);
  put(Speed, record.Speed);
  put(Stamina, record.Stamina);
  put(Defence, record.Defense);
  // Raised from the unrounded sum, so it can differ from the labels added up: five times 85 at 10
  // per cent shows 468, not 5 × 94 = 470.
  put(TotalStrength, total_strength(record));
}

}  // namespace zub
