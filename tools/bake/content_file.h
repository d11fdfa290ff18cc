#pragma once
// Reading a designer's YAML file so that every mistake names its file and line.
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <yaml-cpp/yaml.h>
#include <glm/glm.hpp>

namespace zub::bake {

// What stops the bake: a message that starts with "file:line:".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ContentFile {
 public:
  explicit ContentFile(std::filesystem::path path);
  const YAML::Node& root() const { return root_; }
  const std::filesystem::path& path() const { return path_; }

  [[noreturn]] void fail(const YAML::Node& at, const std::string& message) const;
  // A map may hold only these keys: a misspelt key is an error, not a silent default.
  void only_keys(const YAML::Node& map, std::initializer_list<const char*> keys) const;
  YAML::Node need(const YAML::Node& map, const char* key) const;
  std::string text(const YAML::Node& map, const char* key) const;
  std::string text_or(const YAML::Node& map, const char* key, const std::string& fallback) const;
  float number(const YAML::Node& node) const;
  float number(const YAML::Node& map, const char* key, float low, float high) const;
  float number_or(const YAML::Node& map, const char* key, float fallback, float low, float high) const;
  glm::vec3 colour(const YAML::Node& map, const char* key) const;  // [r, g, b], 0 to 255

 private:
  std::filesystem::path path_;
  YAML::Node root_;
};

}  // namespace zub::bake
