#pragma once
// Who the program is: its identifier, and whether this is a development build.
#include <string_view>

namespace zub {

// The identifier of the app, as the device knows it.
inline constexpr std::string_view kAppIdentifier = "org.zub.game";
// The name of the app's folders (the data folder's last part).
inline constexpr std::string_view kAppFolderName = "zub";

// True in a build with its checks on (no NDEBUG): a developer's build, not one for players.
bool development_build();

}  // namespace zub
