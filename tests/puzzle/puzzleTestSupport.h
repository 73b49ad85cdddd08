// Shared set-up of the controller tests: a headless attempt on a fixture
// stage, frame helpers, and a loopback web app that records ranking posts.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"

namespace testing_puzzle {

inline std::string Fixture(const std::string& name) {
  return std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/" + name + ".stage";
}

// Records every form post it is sent; answers an empty ranking.
class RankingRecorder {
 public:
  RankingRecorder() {
    http_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      // The game posts multipart forms: keep every field's text with the body.
      std::string text = req.body;
      for (const auto& [name, field] : req.files) text += "\n" + name + "=" + field.content;
      for (const auto& [name, value] : req.params) text += "\n" + name + "=" + value;
      std::lock_guard<std::mutex> lock(mutex_);
      bodies_.push_back(text);
      res.set_content("[]", "application/json");
    });
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RankingRecorder() {
    http_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<std::string> bodies() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bodies_;
  }

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
};

class PuzzleTest : public ::testing::Test {
 protected:
  using PM = puzzleManager;

  // Opens the fixture and waits for the opening to hand over to the player.
  ::testing::AssertionResult Open(const std::string& fixture,
                                  puzzleHeadlessPlayer::Options options = {}) {
    options.layoutFile = Fixture(fixture);
    std::string error;
    if (!player.Open(options, &error)) return ::testing::AssertionFailure() << error;
    pm = player.manager();
    cm = player.charaManager();
    if (!options.highScoreReplay && !player.WaitForPlay()) {
      return ::testing::AssertionFailure() << fixture << " never became playable";
    }
    return ::testing::AssertionSuccess();
  }

  // Plays a play code like a player and expects every action taken.
  void Input(const std::string& code) {
    std::vector<std::string> actions;
    std::string error;
    ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(code, actions, &error)) << error;
    player.PlayInput(actions);
    EXPECT_TRUE(player.result().refused.empty()) << code;
  }

  // Steps frames until `done`, in real time at most `seconds` (for network).
  bool RunRealTime(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      player.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  eng::Vec3 CharaPos(int id) const { return cm->useChara[id]->object()->position(); }

  puzzleHeadlessPlayer player;
  PM* pm = nullptr;
  puzzleCharaManager* cm = nullptr;
};

}  // namespace testing_puzzle
