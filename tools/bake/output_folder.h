#pragma once
// A folder of baked assets and its "index.txt", which lists the entries in content order.
#include <filesystem>
#include <string>
#include <vector>

namespace zub::bake {

class OutputFolder {
 public:
  OutputFolder(const std::filesystem::path& root, const std::string& name);
  std::filesystem::path file(const std::string& entry, const char* extension);  // records the entry
  void write_index() const;

 private:
  std::filesystem::path dir_;
  std::vector<std::string> entries_;
};

}  // namespace zub::bake
