// kolu-stage lint as a user runs it: output lines and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Runs the built lint tool through a shell on fixture stage files and checks its exit status and
// its text, with the error stream folded into standard output. Lint hands both back in one value,
// so a failing check can print what the tool said.
struct LintRun {
  int status;
  std::string out;
};

LintRun Lint(const std::string& files) {
  const std::string cmd =
      std::string(KOLU_BINARY_DIR) + "/tools/kolu-stage lint " + files + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  // Status stays -1 unless the shell exits normally, so a failed popen cannot pass for the
  // expected 0 or 1.
  LintRun r{-1, ""};
  if (!p) return r;
  // A line longer than 511 characters arrives in pieces, which are joined again in out.
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

const std::string kFixtures = KOLU_FIXTURES_DIR;

TEST(KoluStageLint, CleanFileExitsZero) {
  const LintRun r = Lint(kFixtures + "/stg_assembly.stage");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("1 stage files ok"), std::string::npos) << r.out;
}

TEST(KoluStageLint, EveryFaultWithFileAndLineAndExitOne) {
  const std::string broken = kFixtures + "/stg_broken.stage";
  // A good file goes in with two bad ones, and the unreadable file counts as faulty too: hence 2
  // of 3.
  const LintRun r =
      Lint(kFixtures + "/stg_assembly.stage " + broken + " " + kFixtures + "/none.stage");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(broken + ":6: cell 'X' at column 2 is not in the legend"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(broken + ":7: unknown point class 'point_x'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(broken + ":8: point_stage has no setting 'colour'"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(kFixtures + "/none.stage: cannot read the file"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("2 of 3 stage files have faults"), std::string::npos) << r.out;
}

}  // namespace
