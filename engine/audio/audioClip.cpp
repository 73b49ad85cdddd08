/*
 * Holds a clip's samples and decides which thread makes them. Each clip shares a Making record
 * with the worker, and its state moves from idle, perhaps through queued, to running and done.
 * Whoever claims the record first runs the maker, whether the worker or a caller of samples(), so
 * the samples are made once. The shared pointer keeps the record alive in the queue even if the
 * clip is destroyed meanwhile.
 */
#include "engine/audio/audioClip.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The browser build has no threads: its clips are made when first played.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define KOLU_AUDIO_WORKER 1
#endif

namespace eng {

struct AudioClip::Making {
  enum class State { idle, queued, running, done };
  std::mutex mutex;
  std::condition_variable finished;
  State state = State::idle;
  std::atomic<bool> done{false};
  Maker make;
  size_t frames = 0;
  std::vector<int16_t> samples;

  // Runs `make` on the calling thread when nobody has begun; false when the
  // worker has (or has finished).
  bool Claim() {
    std::lock_guard<std::mutex> lock(mutex);
    // A queued record can still be claimed: a caller that needs the samples now need not wait for
    // the worker to reach it.
    if (state == State::running || state == State::done) return false;
    state = State::running;
    return true;
  }
  void Run() {
    // Runs outside the lock, so Claim and Ask on this clip are not held up while the samples are
    // made.
    std::vector<int16_t> s = make();
    s.resize(frames);  // the length was promised before the samples existed
    std::lock_guard<std::mutex> lock(mutex);
    samples = std::move(s);
    make = nullptr;  // what it held (the note data) is no longer needed
    state = State::done;
    // Pairs with the acquire load in ready(): a thread that sees true also sees the finished
    // samples, without taking the mutex.
    done.store(true, std::memory_order_release);
    finished.notify_all();
  }
};

namespace {

uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

#ifdef KOLU_AUDIO_WORKER
// One thread making samples in the order asked; at exit it finishes the
// clip in hand and leaves the rest.
class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Ask(const std::shared_ptr<AudioClip::Making>& m, bool first) {
    {
      std::lock_guard<std::mutex> making(m->mutex);
      using State = AudioClip::Making::State;
      if (m->state == State::running || m->state == State::done) return;
      // An ordinary request keeps its place in the queue, while an urgent one goes on and is
      // moved. With A, B, C waiting, asking for C first gives C, A, B.
      if (m->state == State::queued && !first) return;
      m->state = State::queued;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(queue_.begin(), queue_.end(), m);
    if (it != queue_.end()) queue_.erase(it);
    if (first) {
      queue_.push_front(m);
    } else {
      queue_.push_back(m);
    }
    // The thread starts with the first request. Holding mutex_ here keeps two callers from both
    // starting it.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    wake_.notify_one();
  }

 private:
  void Loop() {
    for (;;) {
      std::shared_ptr<AudioClip::Making> m;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        m = std::move(queue_.front());
        queue_.pop_front();
      }
      // The claim fails when samples() took the record while it waited in the queue; the entry is
      // then dropped.
      if (m->Claim()) m->Run();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<AudioClip::Making>> queue_;
  bool stop_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker w;
  return w;
}
#endif

}  // namespace

AudioClip::AudioClip(std::string n, int rate, std::vector<int16_t> s, bool l)
    : id(NextId()),
      name(std::move(n)),
      sampleRate(rate),
      loop(l),
      making_(std::make_shared<Making>()),
      frames_(s.size()) {
  making_->frames = frames_;
  making_->samples = std::move(s);
  making_->state = Making::State::done;
  making_->done = true;
}

AudioClip::AudioClip(std::string n, int rate, size_t frames, bool l, Maker make)
    : id(NextId()),
      name(std::move(n)),
      sampleRate(rate),
      loop(l),
      making_(std::make_shared<Making>()),
      frames_(frames) {
  making_->frames = frames;
  making_->make = std::move(make);
}

AudioClip::~AudioClip() = default;

bool AudioClip::ready() const {
  return making_->done.load(std::memory_order_acquire);
}

const std::vector<int16_t>& AudioClip::samples() const {
  if (!ready()) {
    if (making_->Claim()) {
      making_->Run();
    } else {
      std::unique_lock<std::mutex> lock(making_->mutex);
      // The state is tested under the mutex, so a finish that came just before the wait is not
      // missed.
      making_->finished.wait(lock, [this] { return making_->state == Making::State::done; });
    }
  }
  // Read without the lock because done is final: nothing writes the samples after that.
  return making_->samples;
}

void AudioClip::Prepare() const {
#ifdef KOLU_AUDIO_WORKER
  if (!ready()) TheWorker().Ask(making_, false);
#endif
}

bool AudioClip::Need() const {
  if (ready()) return true;
#ifdef KOLU_AUDIO_WORKER
  TheWorker().Ask(making_, true);
  return false;
#else
  samples();
  return true;
#endif
}

}  // namespace eng
