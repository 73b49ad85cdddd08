// kolu-rankd: the ranking web app of Kolu as a small HTTP server over SQLite.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "server/rankServer.h"

namespace {

const char* kUsage =
    "usage: kolu-rankd [--host ADDRESS] [--port N] [--db FILE]\n"
    "  Answers the game's ranking and key-value requests (form posts on /).\n"
    "  --host ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --port N        port to listen on, 1-65535 (default 8787)\n"
    "  --db FILE       SQLite database file (default kolu-rankd.db)\n"
    "  --help          this text\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "kolu-rankd: %s\n%s", problem.c_str(), kUsage);
  // Mistakes on the command line exit with 2, failures while starting or running with 1.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", db = "kolu-rankd.db";
  int port = 8787;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg != "--host" && arg != "--port" && arg != "--db") return Usage("unknown option " + arg);
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    // The next argument is taken as the value whatever it looks like, and the loop then skips it.
    std::string value = argv[++i];
    if (arg == "--host") {
      host = value;
    } else if (arg == "--db") {
      db = value;
    } else {
      char* end = nullptr;
      long n = std::strtol(value.c_str(), &end, 10);
      // `*end` catches trailing text as in "80x". An empty value needs its own test, since strtol
      // leaves `end` at the terminator there too. Numbers too big for a long are clamped and fail
      // the range test.
      if (value.empty() || *end != '\0' || n < 1 || n > 65535) {
        return Usage("--port must be a number from 1 to 65535, not \"" + value + "\"");
      }
      port = static_cast<int>(n);
    }
  }

  // SIGINT and SIGTERM are taken by a waiting thread that stops the server cleanly.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // New threads inherit this mask, so it has to be set before any are started; otherwise a signal
  // could reach one of them and end the process at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // The game re-plays stage scores here; its per-move notes are not the server's log.
  eng::Log::SetConsoleLevel(eng::Log::Level::warn);
  try {
    rankd::RankStore store(db);
    rankd::RankService service(store);
    rankd::RankServer server(service);
    // Binding comes before the thread starts, because returning with an unjoined std::thread would
    // terminate the program.
    if (server.Bind(host, port) < 0) {
      std::fprintf(stderr, "kolu-rankd: cannot listen on %s:%d\n", host.c_str(), port);
      return 1;
    }
    std::thread stopper([&] {
      int sig = 0;
      sigwait(&signals, &sig);
      server.Stop();
    });
    std::fprintf(stderr, "kolu-rankd: listening on http://%s:%d/ (database %s)\n", host.c_str(),
                 port, db.c_str());
    bool ran = server.Run();
    // If Run ended by itself, the stopper is still waiting for a signal; this one wakes it so that
    // join can return.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ran ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolu-rankd: %s\n", e.what());
    return 1;
  }
}
