// kolu-rankd's verified saveScore over loopback: clients post the world-0
// built-in solutions (each re-played by the server before it is stored) on
// keep-alive connections; requests per second and the p50/p99 latency.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "server/rankServer.h"
#include "stage/puzzleData.h"

namespace {

using rankd::Json;

// One server for the whole run; the rate limits are lifted.
struct Server {
  Server() {
    eng::Log::SetConsoleLevel(eng::Log::Level::warn);  // as kolu-rankd runs
    path = std::filesystem::temp_directory_path() /
           ("bench_rankd_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    store = std::make_unique<rankd::RankStore>(path.string());
    rankd::Limits limits;
    limits.addressBurst = limits.playerBurst = 1e12;
    service = std::make_unique<rankd::RankService>(*store, limits);
    http = std::make_unique<rankd::RankServer>(*service);
    port = http->Bind("127.0.0.1", 0);
    thread = std::thread([this] { http->Run(); });
  }
  ~Server() {
    http->Stop();
    thread.join();
    std::filesystem::remove(path);
  }
  std::filesystem::path path;
  std::unique_ptr<rankd::RankStore> store;
  std::unique_ptr<rankd::RankService> service;
  std::unique_ptr<rankd::RankServer> http;
  std::thread thread;
  int port = -1;
};

// The ten world-0 clears as the game posts them: name and step count.
std::vector<std::pair<std::string, int>> World0Clears() {
  const int steps[] = {18, 17, 15, 51, 60, 38, 80, 66, 77, 98};
  std::vector<std::pair<std::string, int>> out;
  for (int id = 0; id < 10; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    out.emplace_back("Perfect:" + puzzleData::GetPuzzleCode(code, puzzleData::answerCode) + ",",
                     steps[id]);
  }
  return out;
}

std::mutex latencyMutex;
std::vector<double> latencies;  // ms, of every thread

void BM_VerifiedSaveScore(benchmark::State& state) {
  static Server server;
  static const auto clears = World0Clears();
  if (server.port < 0) {
    state.SkipWithError("cannot listen on loopback");
    return;
  }
  if (state.thread_index() == 0) {
    std::lock_guard lock(latencyMutex);
    latencies.clear();
  }
  httplib::Client client("127.0.0.1", server.port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // as the game's libcurl does
  client.set_read_timeout(60);
  int64_t posted = 0;
  int n = state.thread_index();
  for (auto _ : state) {
    const int stage = n % 10;
    const auto& [name, steps] = clears[stage];
    const std::string data = Json{
        {"id", "t" + std::to_string(state.thread_index()) + "_" + std::to_string(n)},
        {"name", name},
        {"score", steps},
        {"orderBy", "ASC"},
        {"rnum", 100}}.dump();
    const auto start = std::chrono::steady_clock::now();
    auto r = client.Post(
        "/", httplib::MultipartFormDataItems{{"method", "saveScore", "", ""},
                                             {"sheet", "stage_" + std::to_string(stage), "", ""},
                                             {"data", data, "", ""}});
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    {
      std::lock_guard lock(latencyMutex);
      latencies.push_back(ms);
    }
    ++posted;
    if (!r || r->status != 200 || r->body.starts_with("\"Error")) {
      state.SkipWithError(r ? r->body.c_str() : "no answer");
      break;
    }
    n += state.threads();
  }
  state.SetItemsProcessed(posted);
  // The loop ends for every thread together, so thread 0 sees all latencies.
  if (state.thread_index() == 0) {
    std::lock_guard lock(latencyMutex);
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
      state.counters["p50_ms"] = latencies[latencies.size() / 2];
      state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    }
  }
}
BENCHMARK(BM_VerifiedSaveScore)->Threads(1)->Threads(4)->UseRealTime()->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
