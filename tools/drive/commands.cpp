/*
 * Keeps the one table that maps names to handlers, and reads the words a command is given.
 * Registration blocks fill the table through register_commands before main, and the driver looks
 * handlers up in it by name. The fixed interface lists are separate from the table, so a known
 * name without a handler can be told from an unknown one. The word readers refuse bad input by
 * throwing CommandError.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zub::drive {
namespace {

// Every command and condition of the interface; one with no registered handler is still to come.
constexpr std::array<std::string_view, 20> interface_commands{
    "start", "load", "wait", "until",  "screen", "press", "dismiss", "finger", "key",  "type",
    "back",  "get",  "set",  "delete", "fight",  "bot",   "monkey",  "shot",   "draw", "stats"};
constexpr std::array<std::string_view, 4> interface_conditions{"scene", "text", "button", "phase"};

}  // namespace

void Args::expect(std::size_t count) const {
  if (words_.size() != count) throw CommandError(fmt::format("usage: {}", usage_));
}

// A missing word is refused with the usage text, so a handler with optional words must check
// size() first.
const std::string& Args::word(std::size_t i) const {
  if (i >= words_.size()) throw CommandError(fmt::format("usage: {}", usage_));
  return words_[i];
}

double Args::number(std::size_t i) const {
  const std::string& w = word(i);
  double value = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // The whole word has to be used up: "1.5s" stops at the s and is refused. "inf" and "nan" do
  // parse, which is why the finite check is needed.
  if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(value))
    throw CommandError(fmt::format("not a number: \"{}\"", w));
  return value;
}

long long Args::integer(std::size_t i) const {
  const std::string& w = word(i);
  long long value = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // "12.5" stops at the point and is refused; a value too large for long long sets ec and is
  // refused as well.
  if (ec != std::errc{} || end != w.data() + w.size())
    throw CommandError(fmt::format("not a whole number: \"{}\"", w));
  return value;
}

// Registering a name again replaces the earlier entry without notice, so names must be unique
// across files.
void CommandTable::command(const std::string& name, std::string usage, Command run) {
  commands_[name] = {std::move(usage), std::move(run)};
}

void CommandTable::condition(const std::string& name, std::string usage, Condition make) {
  conditions_[name] = {std::move(usage), std::move(make)};
}

void CommandTable::stat(const std::string& name, Stat read) { stats_[name] = std::move(read); }

void CommandTable::hash_part(const std::string& name, HashPart feed) { hash_parts_[name] = std::move(feed); }

void CommandTable::setup(const std::string& name, Setup run) { setups_[name] = std::move(run); }

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer stays valid as other entries are added.
const CommandTable::Entry<Command>* CommandTable::find_command(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

const CommandTable::Entry<Condition>* CommandTable::find_condition(std::string_view name) const {
  auto it = conditions_.find(name);
  return it == conditions_.end() ? nullptr : &it->second;
}

CommandTable& commands() {
  // Built on first use, because the registrations run as static initialisers of several files,
  // whose order is not fixed.
  static CommandTable table;
  return table;
}

bool in_interface(std::string_view command) {
  return std::find(interface_commands.begin(), interface_commands.end(), command) != interface_commands.end();
}

std::vector<std::string> missing_from_interface() {
  std::vector<std::string> names;
  for (auto name : interface_commands)
    if (!commands().find_command(name)) names.emplace_back(name);
  for (auto kind : interface_conditions)
    if (!commands().find_condition(kind)) names.push_back(fmt::format("until {}", kind));
  return names;
}

bool condition_in_interface(std::string_view kind) {
  return std::find(interface_conditions.begin(), interface_conditions.end(), kind) !=
         interface_conditions.end();
}

int register_commands(void (*add)(CommandTable&)) {
  // The returned 0 only gives the macro's static int a value; initialising that int is what makes
  // this call happen before main.
  add(commands());
  return 0;
}

}  // namespace zub::drive
