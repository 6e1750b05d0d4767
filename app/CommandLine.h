// The rules every command of the program reads its arguments by, in one place: an option
// is "--name VALUE" or "--name=VALUE" (a value never begins with "--"), an option that
// takes no value takes none, no option is given twice, and the mistakes are one line each
// in the same words whatever the command. A command's options stay a table of its own;
// this splits the arguments against it.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::app {

// What a command says of an option name.
struct OptionShape {
  bool known = false;          // false: no option of the command has that name
  std::string_view valueName;  // what its value is called; empty: it takes none
  std::string refusal;         // set: the command knows it but does not take it here
};

struct CommandRules {
  // The option of a name, from the command's own table.
  std::function<OptionShape(std::string_view name)> option;
  // Where a mistake sends the user ("--help", "korvalen report --help").
  std::string_view helpHint;
  // Whether arguments that are not options (a ticket's numbers) belong to the command;
  // then a single dash and a word beginning with one dash are such arguments too.
  bool takesOperands = false;
  // One-letter spellings ("-h" for "--help").
  std::span<const std::pair<std::string_view, std::string_view>> shortNames = {};
};

// One argument as the command applies it: an option with its value, or an operand.
struct Argument {
  std::string_view name;  // the option's long name; empty for an operand
  std::string_view value;
};

struct SplitArguments {
  std::vector<Argument> arguments;
  std::string error;  // one line, set when a rule is broken
};

SplitArguments splitArguments(std::span<const std::string_view> args, const CommandRules& rules);

}  // namespace kv::app
