// The play-code format: every action code reads back as what it records, both
// written forms read alike, and a bad code is named at its first bad action.
#include "puzzle/playCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PM = puzzleManager;
using A = playCode::Action;

TEST(PlayCode, EveryActionPrintsAsItIsRecordedAndReadsBack) {
  std::vector<A> all;
  for (PM::vector d : {PM::forward, PM::back, PM::right, PM::left}) all.push_back({A::move, d});
  all.push_back({A::change});
  for (int c = 0; c < 7; ++c) {
    const auto color = static_cast<PM::colorType>(c);
    all.push_back({A::lever, PM::forward, color});
    all.push_back({A::key, PM::forward, color});
    all.push_back({A::handle, PM::forward, color, true});
    all.push_back({A::handle, PM::forward, color, false});
  }
  const std::string recorded = playCode::Print(all);
  EXPECT_EQ(recorded.substr(0, 47), "mf,mb,mr,ml,cc,sgbr,kggr,hgbrp,hgbrm,sgre,kgre,");
  std::vector<A> back;
  ASSERT_TRUE(playCode::Parse(recorded, back));
  EXPECT_EQ(back, all);
  // The stage-file form, without the final ",", is the same code.
  ASSERT_TRUE(playCode::Parse(recorded.substr(0, recorded.size() - 1), back));
  EXPECT_EQ(back, all);
  // Out of the tables: the recorder writes an empty action.
  EXPECT_EQ(playCode::SwitchCode(PM::none), "");
  EXPECT_EQ(playCode::HandleCode(PM::none, true), "");
  EXPECT_EQ(playCode::MoveCode(static_cast<PM::vector>(4)), "");
}

TEST(PlayCode, ABadCodeIsNamedAtItsFirstBadAction) {
  struct Case {
    const char* code;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {"mf,zz,mr", 1, "action 1 \"zz\" is not a play-code action"},
      {"mf,,mr", 1, "action 1 is empty"},
      {",", 0, "action 0 is empty"},
      {"mf,mr,,", 2, "action 2 is empty"},
      {"hgbr", 0, "action 0 \"hgbr\" is not a play-code action"},  // a handle needs p or m
      {"kgbr", 0, "action 0 \"kgbr\" is not a play-code action"},  // green key holes are "gr"
      {"sggr", 0, "action 0 \"sggr\" is not a play-code action"},
      {"mf,MF", 1, "action 1 \"MF\" is not a play-code action"},
      {"mf, mr", 1, "action 1 \" mr\" is not a play-code action"},
  };
  for (const Case& c : cases) {
    std::vector<A> actions;
    playCode::Error error;
    EXPECT_FALSE(playCode::Parse(c.code, actions, &error)) << c.code;
    EXPECT_EQ(error.index, c.index) << c.code;
    EXPECT_EQ(error.Text(), c.text) << c.code;
    playCode::Error again;
    EXPECT_FALSE(playCode::Validate(c.code, &again));
    EXPECT_EQ(again.Text(), error.Text());
  }
  std::vector<A> none{{A::change}};
  EXPECT_TRUE(playCode::Parse("", none));
  EXPECT_TRUE(none.empty()) << "the empty play code has no actions";
  EXPECT_FALSE(playCode::ParseAction(""));
}

}  // namespace
