#pragma once
// The three stores of the game: the protected preferences (values sealed with the installation's key),
// the plain preferences, and the tagged save files, addressed as "File.txt?tag=Name".
//
// All three are tables of one SQLite database in the data folder, read through a cache. Every write of
// a frame goes into one transaction, committed once a frame (commit()), so paying and receiving cannot
// come apart; writing an unchanged value writes nothing. A missing key reads as its default.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zub {

// A stored value: the save files keep the type they were written with.
using StoredValue = std::variant<int, float, bool, std::string>;

// A typed read of a key stored with another type reads the fallback, as a missing key does.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual int get_int(std::string_view key, int fallback = 0) const = 0;
  virtual float get_float(std::string_view key, float fallback = 0) const = 0;
  virtual std::string get_string(std::string_view key, std::string_view fallback = "") const = 0;
  virtual void set_int(std::string_view key, int value) = 0;
  virtual void set_float(std::string_view key, float value) = 0;
  virtual void set_string(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
  virtual void clear() = 0;
  // The raw value, for the driver and the backup.
  virtual std::optional<StoredValue> get(std::string_view key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
};

// Tagged save files. A path is "File.txt?tag=Tag"; a path without "?tag=" names the whole file.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  // A tag exists, or (for a file path) the file has any tag.
  virtual bool exists(std::string_view path) const = 0;
  virtual std::optional<StoredValue> get(std::string_view path) const = 0;
  virtual void set(std::string_view path, StoredValue value) = 0;
  // Removes a tag, or a whole file.
  virtual void remove(std::string_view path) = 0;
  virtual void remove_all() = 0;
  // In name order; tags() takes a file name or any path of that file.
  virtual std::vector<std::string> tags(std::string_view file) const = 0;
  virtual std::vector<std::string> files() const = 0;

  // Typed reads convert between numbers (a float read as an int drops its fraction) and read a missing
  // or mistyped tag, or a float that no int holds, as the default.
  int load_int(std::string_view path, int fallback = 0) const;
  float load_float(std::string_view path, float fallback = 0) const;
  bool load_bool(std::string_view path, bool fallback = false) const;
  std::string load_string(std::string_view path, std::string_view fallback = "") const;
  void save(std::string_view path, int value) { set(path, StoredValue{value}); }
  void save(std::string_view path, float value) { set(path, StoredValue{value}); }
  void save(std::string_view path, bool value) { set(path, StoredValue{value}); }
  void save(std::string_view path, std::string_view value) { set(path, StoredValue{std::string(value)}); }
  void save(std::string_view path, const char* value) { save(path, std::string_view(value)); }
};

// What opening the stores can meet; each has its behaviour in open_stores().
enum class StoreProblem { none, newer_schema, second_instance, unusable_folder };

class Stores {
 public:
  virtual ~Stores() = default;
  virtual PreferenceStore& protected_prefs() = 0;
  virtual PreferenceStore& plain_prefs() = 0;
  virtual SaveStore& saves() = 0;
  // Writes this frame's changes in one transaction. A failed write keeps the old state, keeps the
  // changes for the next try, and reports it through last_write_failed().
  virtual void commit() = 0;
  virtual bool last_write_failed() const = 0;
  // One line for the screen while the last write failed; empty after a good commit.
  virtual const std::string& write_error() const = 0;
};

struct OpenedStores {
  std::unique_ptr<Stores> stores;  // empty when problem is not none
  StoreProblem problem = StoreProblem::none;
  // One clear line for the player or the log: why opening failed, or, with no problem, what was
  // repaired on the way (a damaged database set aside); empty when nothing happened.
  std::string message;
};

// Opens (or creates) the stores in the data folder. A damaged database is moved aside and the last
// good copy, kept at each start, takes over (or, with none, the stores start empty); a newer schema is
// refused untouched; a second copy of the game on the same folder is refused while the first holds it.
OpenedStores open_stores(const std::filesystem::path& data_folder);
// Stores in memory only, for tests.
std::unique_ptr<Stores> memory_stores();

// The stores of the running game; set_stores() does not take ownership, and stores() without any set
// is a programming error that stops the program.
Stores& stores();
void set_stores(Stores* stores);
inline PreferenceStore& protected_prefs() { return stores().protected_prefs(); }
inline PreferenceStore& plain_prefs() { return stores().plain_prefs(); }
inline SaveStore& saves() { return stores().saves(); }

}  // namespace zub
