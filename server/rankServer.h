// kolu-rankd's HTTP side: form posts on "/" handed to RankService, with the
// request size limit and JSON error answers for everything refused.
#pragma once

#include <memory>
#include <string>

#include "server/rankService.h"

namespace httplib {
class Server;
}

namespace rankd {

class RankServer {
 public:
  explicit RankServer(RankService& service);
  ~RankServer();
  RankServer(const RankServer&) = delete;
  RankServer& operator=(const RankServer&) = delete;

  // Port 0 picks a free port. The bound port, or -1 when binding failed.
  int Bind(const std::string& host, int port);
  // Serves until Stop; false when it could not run.
  bool Run();
  void Stop();

 private:
  RankService& service_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace rankd
