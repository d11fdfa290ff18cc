// Without a server no address is left, whatever the settings file said.
#include <gtest/gtest.h>

#include "drive/local_settings.h"
#include "platform/device/settings_fields.h"

namespace zub::drive {
namespace {

TEST(LocalSettings, EveryWebAddressIsEmptiedAndTheRestStays) {
  Settings settings;
  use_server(settings, "http://192.0.2.7:8080");
  settings.developer_keys = true;
  settings.support_mail = "help@example.org";
  ASSERT_FALSE(settings.date_page.empty());

  const Settings local = without_addresses(settings);
  for (const TextSetting& setting : text_settings()) {
    if (setting.web_address)
      EXPECT_EQ(local.*setting.field, "") << setting.name;
    else
      EXPECT_EQ(local.*setting.field, settings.*setting.field) << setting.name;
  }
  EXPECT_TRUE(local.developer_keys);
}

}  // namespace
}  // namespace zub::drive
