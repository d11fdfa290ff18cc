/*
 * Checks how an attribute and its percentage raise become the whole number on a label, first as
 * bare text, then through labels filled from a record.
 */
#include "fighter/attribute_labels.h"

#include <gtest/gtest.h>

#include "fighter/fighter_stats.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

TEST(AttributeLabels, RaisedValuesAreRoundedAndAMissingLabelIsSkipped) {
  EXPECT_EQ(shown_attribute(100, 0), "100");
  EXPECT_EQ(shown_attribute(100, 12), "112");
  EXPECT_EQ(shown_attribute(150, 3), "155");  // 154.5 rounds up
  EXPECT_EQ(shown_attribute(99.4f, 0), "99");

  Scene scene("labels");
  FighterStats record;
  record.Health = 120;
  record.Stamina = 110;
  record.Power = 130;
  record.Defense = 90;
  record.Speed = 100;
  AttributeLabels labels;
  labels.Power = scene.create("Power")->add<Text>();
  labels.TotalStrength = scene.create("Total")->add<Text>();
  // Power is 130 * 1.1 = 143; the total is 550 * 1.1 = 605. The labels not set above stay null.
  labels.show(record, 10);
  EXPECT_EQ(labels.Power->text, "143");
  EXPECT_EQ(labels.TotalStrength->text, "605");
}

}  // namespace
}  // namespace zub
