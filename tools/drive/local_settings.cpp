/*
 * Works on its own copy of the settings, clearing the text fields whose table entry is flagged
 * web_address; a new address field is covered once its entry carries that flag.
 */
#include "drive/local_settings.h"

#include "platform/device/settings_fields.h"

namespace zub::drive {

Settings without_addresses(Settings settings) {
  for (const TextSetting& setting : text_settings())
    if (setting.web_address) (settings.*setting.field).clear();
  return settings;
}

}  // namespace zub::drive
