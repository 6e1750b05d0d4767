// The shared rules of the command line.
#include "app/CommandLine.h"

#include <algorithm>
#include <optional>

namespace kv::app {

namespace {

// Splits a command line into operands and named options by the rules the caller passes in.
// splitArguments walks the arguments once, turns short names into long ones, asks the rules about
// each option and takes its value. The first mistake ends the walk, and failure returns its text
// with no arguments, so callers test error first.
SplitArguments failure(std::string text) { return {{}, std::move(text)}; }

std::string_view longName(std::string_view arg, const CommandRules& rules) {
  for (const auto& [shortName, name] : rules.shortNames)
    if (shortName == arg) return name;
  return arg;
}

}  // namespace

SplitArguments splitArguments(std::span<const std::string_view> args, const CommandRules& rules) {
  SplitArguments split;
  const std::string hint = " (try " + std::string(rules.helpHint) + ")";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view name = longName(arg, rules);
    // A name that differs from arg was a known short form. Anything else with a single dash, such
    // as -5, counts as an operand where operands are allowed.
    const bool isOption = name.starts_with("--") || name != arg;
    if (!isOption && rules.takesOperands) {
      split.arguments.push_back({{}, arg});
      continue;
    }
    std::optional<std::string_view> inlineValue;
    // Cuts at the first "=", so a value may itself contain one.
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const OptionShape shape = isOption ? rules.option(name) : OptionShape{};
    if (!shape.known) {
      if (!arg.starts_with("-") || arg == "-")
        return failure("unexpected argument '" + std::string(arg) + "'" + hint);
      return failure("unknown option '" + std::string(name) + "'" + hint);
    }
    if (!shape.refusal.empty()) return failure(shape.refusal);
    // Compares long names, so a short and a long form of one option count as a repeat.
    if (std::any_of(split.arguments.begin(), split.arguments.end(),
                    [name](const Argument& a) { return a.name == name; }))
      return failure(std::string(name) + " is given twice");
    std::string_view value;
    if (shape.valueName.empty()) {
      if (inlineValue) return failure(std::string(name) + " takes no value");
    } else {
      if (inlineValue)
        value = *inlineValue;
      else if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
        value = args[++i];
      if (value.empty()) return failure(std::string(name) + " needs " + std::string(shape.valueName));
    }
    split.arguments.push_back({name, value});
  }
  return split;
}

}  // namespace kv::app
