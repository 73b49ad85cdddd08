// A puzzle scene with just the objects the stage assembly talks to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "stage/MeshCombiner.h"
#include "stage/blockManager.h"
#include "stage/stageCreateManager.h"
#include "stage/stageFile.h"

class StageScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    registryObject = eng::Object::Create("blockManager");
    registry = registryObject->AddComponent<blockManager>();
    registryObject->AddComponent<MeshCombiner>();
    creator = eng::Object::Create("stageCreateManager")->AddComponent<stageCreateManager>();
  }
  void TearDown() override {
    stageCreateManager::layoutOverride.clear();
    eng::Engine::Reset();
  }

  // Registers a fixture file and makes it the layout the next build uses.
  void UseFixture(const std::string& name) {
    std::vector<stageFile::Error> errors;
    std::string code;
    ASSERT_TRUE(stageFile::RegisterFile(std::string(KOLU_FIXTURES_DIR) + "/" + name, errors, &code))
        << (errors.empty() ? "" : errors[0].Text());
    stageCreateManager::layoutOverride = code;
  }

  eng::Object* registryObject = nullptr;
  blockManager* registry = nullptr;
  stageCreateManager* creator = nullptr;
};
