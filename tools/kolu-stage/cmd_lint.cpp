// kolu-stage lint FILE...: checks stage files; every fault as "file:line: fault".
#include <fstream>
#include <iostream>
#include <sstream>

#include "command.h"
#include "stage/stageFile.h"

namespace kolustage {
namespace {

// Prints the faults to standard output and returns 2 when no path is given, 1 when at least one
// file has a fault, 0 otherwise. A faulty file does not end the loop, so the paths after it are
// still checked.
int RunLint(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << "usage: kolu-stage lint FILE...\n";
    return 2;
  }
  int broken = 0;
  for (const std::string& path : args) {
    std::vector<stageFile::Error> errors;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      // Put in the same list as the lint faults, so an unreadable file is printed and counted as
      // broken too.
      errors.push_back({path, 0, "cannot read the file"});
    } else {
      std::ostringstream text;
      text << in.rdbuf();
      stageFile::Lint(path, text.str(), errors);
    }
    for (const stageFile::Error& e : errors) std::cout << e.Text() << "\n";
    if (!errors.empty()) ++broken;
  }
  if (broken) {
    std::cout << broken << " of " << args.size() << " stage files have faults\n";
    return 1;
  }
  std::cout << args.size() << " stage files ok\n";
  return 0;
}

CommandRegistrar reg("lint", {"lint FILE...       checks stage files", RunLint});

}  // namespace
}  // namespace kolustage
