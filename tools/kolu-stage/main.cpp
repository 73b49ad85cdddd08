// kolu-stage: headless stage tool. Exit status 0 only on success.
#include <iostream>
#include <map>
#include <string>

#include "command.h"
#include "core/buildVersion.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace kolustage {

namespace {
// Looks up the first argument in a table of commands and runs the match with the remaining
// arguments. The table is filled before main starts, by static registrars in the command sources,
// whose order across sources is not fixed. Keeping the map inside this function makes it exist at
// the first registration, whichever that is.
std::map<std::string, CommandInfo>& Commands() {
  static std::map<std::string, CommandInfo> c;
  return c;
}
}  // namespace

void RegisterCommand(const std::string& name, CommandInfo info) {
  Commands()[name] = std::move(info);
}

bool ParseNumber(const std::string& text, long long& out) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoll(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

}  // namespace kolustage

int main(int argc, char** argv) {
  using namespace kolustage;
  // The command name must come first: a leading --quiet would be looked up as a command and end
  // with status 2.
  const std::string name = argc > 1 ? argv[1] : "--help";
  if (name == "--version") {
    std::cout << "kolu-stage " << BuildVersion() << "\n";
    return 0;
  }
  auto it = Commands().find(name);
  if (it == Commands().end()) {
    if (name != "--help" && name != "-h")
      std::cerr << "kolu-stage: unknown command '" << name << "'\n";
    std::cerr << "usage: kolu-stage COMMAND [ARGS] [--verbose | --quiet]\n"
                 "       kolu-stage --version\n";
    for (const auto& [n, info] : Commands()) std::cerr << "  " << info.usage << "\n";
    return name == "--help" || name == "-h" ? 0 : 2;
  }
  eng::Log::SetConsoleLevel(eng::Log::Level::warn);
  // The tool only plays the rules: nothing it runs is ever drawn.
  eng::Engine::SetDrawn(false);
  std::vector<std::string> args;
  // Log switches are taken out wherever they stand after the command name, so commands never see
  // them; the last one given wins.
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--verbose") {
      eng::Log::SetConsoleLevel(eng::Log::Level::info);
    } else if (a == "--quiet") {
      eng::Log::SetConsoleLevel(eng::Log::Level::error);
    } else {
      args.push_back(a);
    }
  }
  return it->second.run(args);
}
