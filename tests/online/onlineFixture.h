// Common set-up of the client tests: memory preferences, captured log, a fresh
// scene holding the component under test, a fixed date.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "onlineTestSupport.h"
#include "tests/support/gameState.h"

namespace testing_online {

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    eng::Clock::SetFixed({2024, 3, 5, 9, 0, 0});
    eng::Log::Capture(true);
  }
  void TearDown() override {
    eng::Log::Capture(false);
    eng::Clock::ClearFixed();
    ClearGameState();
  }

  template <class T>
  T* Spawn(const std::string& name) {
    return eng::Object::Create(name)->AddComponent<T>();
  }

  int CountLogged(std::string_view part) const {
    int n = 0;
    for (const auto& line : eng::Log::Captured()) n += line.find(part) != std::string::npos;
    return n;
  }
};

}  // namespace testing_online
