// The stage select scene run headless over a real SQLite save file: set up
// the save data, open the scene, step frames, look at what it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"

namespace eng {
class Object;
}

class stageSelectManager;

class selectScene : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh engine on the same save file (a new run of the game).
  void Restart();
  // Loads "stageSelectScene" and runs its first frames.
  void Open();
  void Frames(int n);
  stageSelectManager* manager() const;
  eng::Object* Find(const std::string& path) const;
  bool Active(const std::string& path) const;
  // A click on the button of that scene object.
  void Click(const std::string& path);
  // The stage button of `stageID` ("stageSelectPanel/worldSET/world_w/stageButton_i").
  static std::string ButtonPath(int stageID);

  std::string prefsFile;
};
