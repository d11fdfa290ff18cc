#pragma once
// Mapping a request path to a file of the content folder, and nothing outside it.

#include <filesystem>
#include <string_view>

namespace zub::server {

enum class ContentRefusal { none, malformed, outside, missing };

struct ContentFile {
  ContentRefusal refusal = ContentRefusal::none;
  std::filesystem::path path;  // the regular file to serve, when refusal is none
};

// `relative` is the decoded request path after "/content/". Refused as malformed: empty parts (so no absolute
// path and no "//"), "." or "..", a backslash or a control character. Refused as outside: a path that leaves
// the folder through a link. Missing: no regular file there.
ContentFile find_content(const std::filesystem::path& folder, std::string_view relative);

}  // namespace zub::server
