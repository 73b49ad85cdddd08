// Sub-commands of kolu-stage register themselves by name; main() dispatches.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kolustage {

// Runs with the arguments after the command name; returns the exit status.
using Command = std::function<int(const std::vector<std::string>& args)>;

struct CommandInfo {
  std::string usage;  // one line, shown by --help
  Command run;
};

void RegisterCommand(const std::string& name, CommandInfo info);

// The whole text as a decimal integer; false for anything else.
bool ParseNumber(const std::string& text, long long& out);

struct CommandRegistrar {
  CommandRegistrar(const std::string& name, CommandInfo info) {
    RegisterCommand(name, std::move(info));
  }
};

}  // namespace kolustage
