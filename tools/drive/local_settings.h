#pragma once
// Without a server the driver leaves every address empty, the date page included, so that no request
// leaves this machine whatever the data folder's settings say.
#include "platform/device/settings.h"

namespace zub::drive {

// The same settings with every web address emptied; ids, mail and developer keys stay.
Settings without_addresses(Settings settings);

}  // namespace zub::drive
