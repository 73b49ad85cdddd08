// A kolu-rankd served on loopback for the tests: a fresh database file per
// test, a client, and the checks of an error answer.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/rankServer.h"

namespace ranktest {

using rankd::Json;

class RankServerTest : public ::testing::Test {
 protected:
  // Called by the test itself instead of from SetUp, so that a test can choose its own limits. It
  // then waits until a request gets any answer at all, and a 404 is enough for that.
  void Start(rankd::Limits limits = {}) {
    // Test name and process id keep runs that happen side by side from sharing a database.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("rank_server_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path_);
    store_ = std::make_unique<rankd::RankStore>(path_.string());
    service_ = std::make_unique<rankd::RankService>(*store_, limits);
    server_ = std::make_unique<rankd::RankServer>(*service_);
    // Port 0 lets the system pick a free port, and Bind returns the one chosen.
    port_ = server_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_keep_alive(false);
    while (!client_->Get("/")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // A test that never called Start has no server to stop.
    if (!server_) return;
    server_->Stop();
    // Stop ends Run, and the join has to follow before the members go away: destroying a
    // std::thread that is still joinable terminates the process.
    thread_.join();
    std::filesystem::remove(path_);
  }

  httplib::Result Form(const std::string& method, const std::string& sheet,
                       const std::string& data) {
    return client_->Post(
        "/", httplib::MultipartFormDataItems{
                 {"method", method, "", ""}, {"sheet", sheet, "", ""}, {"data", data, "", ""}});
  }
  static std::string Score(const std::string& id) {
    return Json{{"id", id}, {"name", "Clear:f,"}, {"score", 3}, {"orderBy", "ASC"}, {"rnum", 5}}
        .dump();
  }
  static void ExpectError(const httplib::Result& r, int status, const std::string& part) {
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, status) << r->body;
    // With exceptions turned off, a body that is not JSON gives a discarded value, which then
    // fails the string check with the body printed.
    Json body = Json::parse(r->body, nullptr, false);
    ASSERT_TRUE(body.is_string()) << r->body;
    const std::string text = body.get<std::string>();
    EXPECT_TRUE(text.starts_with("Error")) << text;
    EXPECT_NE(text.find(part), std::string::npos) << part << " / " << text;
  }

  std::filesystem::path path_;
  // Members are destroyed in reverse order, so the server goes before the service it uses, and the
  // service before its store.
  std::unique_ptr<rankd::RankStore> store_;
  std::unique_ptr<rankd::RankService> service_;
  std::unique_ptr<rankd::RankServer> server_;
  std::unique_ptr<httplib::Client> client_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace ranktest
