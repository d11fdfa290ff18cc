#pragma once
// The driver's table of commands. Each subsystem registers what it can answer from its own file in this
// folder, so adding a subsystem's commands touches no other file:
//
//   ZUB_DRIVE_COMMANDS(screen) {
//     table.setup("screen", [](Driver& driver) { ui::attach(driver.engine()); });
//     table.command("screen", "screen", [](Driver& driver, const Args&) { return Json{...}; });
//     table.condition("text", "until text TEXT LIMIT", make_text_condition);
//     table.stat("sounds", [](Driver& driver) { return Json::array(); });
//   }
//
// A command of the driver's interface that no file has registered answers "not available yet".
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zub::drive {

class Driver;
class StateHash;

// Answers keep their fields in the order they were set, so "ok" comes first.
using Json = nlohmann::ordered_json;

// A refusal: the answer is {"ok":false,"error":message} with the extra fields after it.
struct CommandError : std::runtime_error {
  explicit CommandError(const std::string& message, Json extra = Json::object())
      : std::runtime_error(message), extra(std::move(extra)) {}
  Json extra;
};

// The words of a command after its name, with readers that refuse a bad word by naming it.
class Args {
 public:
  Args(std::string_view usage, std::span<const std::string> words) : usage_(usage), words_(words) {}
  std::size_t size() const { return words_.size(); }
  // Refuses any other count of words, quoting the command's usage.
  void expect(std::size_t count) const;
  const std::string& word(std::size_t i) const;
  double number(std::size_t i) const;  // finite
  long long integer(std::size_t i) const;
  std::span<const std::string> words() const { return words_; }
  std::string_view usage() const { return usage_; }

 private:
  std::string_view usage_;
  std::span<const std::string> words_;
};

// Answers the fields after "ok":true, or throws CommandError.
using Command = std::function<Json(Driver&, const Args&)>;
// A condition of `until KIND ... LIMIT`: made once from the words between KIND and LIMIT, then asked
// after every frame.
using Condition = std::function<std::function<bool()>(Driver&, const Args&)>;
// One field of the `stats` answer.
using Stat = std::function<Json(Driver&)>;
// One part of the state hash that `stats` answers.
using HashPart = std::function<void(Driver&, StateHash&)>;
// Runs when a driver starts, before its first command: hooks a subsystem into the engine.
using Setup = std::function<void(Driver&)>;

class CommandTable {
 public:
  template <class T>
  struct Entry {
    std::string usage;
    T run;
  };

  void command(const std::string& name, std::string usage, Command run);
  void condition(const std::string& name, std::string usage, Condition make);
  void stat(const std::string& name, Stat read);
  void hash_part(const std::string& name, HashPart feed);
  void setup(const std::string& name, Setup run);

  const Entry<Command>* find_command(std::string_view name) const;
  const std::map<std::string, Entry<Command>, std::less<>>& all_commands() const { return commands_; }
  const Entry<Condition>* find_condition(std::string_view name) const;
  // By name, so that answers, hashes and setups do not depend on the order of registration.
  const std::map<std::string, Stat, std::less<>>& stats() const { return stats_; }
  const std::map<std::string, HashPart, std::less<>>& hash_parts() const { return hash_parts_; }
  const std::map<std::string, Setup, std::less<>>& setups() const { return setups_; }

 private:
  std::map<std::string, Entry<Command>, std::less<>> commands_;
  std::map<std::string, Entry<Condition>, std::less<>> conditions_;
  std::map<std::string, Stat, std::less<>> stats_;
  std::map<std::string, HashPart, std::less<>> hash_parts_;
  std::map<std::string, Setup, std::less<>> setups_;
};

// The one table, filled before main() by the ZUB_DRIVE_COMMANDS blocks.
CommandTable& commands();

// True for the commands and conditions of the driver's interface, registered or not yet.
bool in_interface(std::string_view command);
bool condition_in_interface(std::string_view kind);
// The commands and conditions of the interface that no file has registered.
std::vector<std::string> missing_from_interface();

int register_commands(void (*add)(CommandTable&));

}  // namespace zub::drive

// Registers a file's commands: ZUB_DRIVE_COMMANDS(stores) { table.command(...); }
#define ZUB_DRIVE_COMMANDS(group)                                       \
  static void zub_drive_add_##group(::zub::drive::CommandTable& table); \
  [[maybe_unused]] static const int zub_drive_registered_##group =      \
      ::zub::drive::register_commands(&zub_drive_add_##group);          \
  static void zub_drive_add_##group(::zub::drive::CommandTable& table)
