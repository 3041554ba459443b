#include "platform/WorkerPool.h"

#include <algorithm>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace orb {

unsigned WorkerPool::DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::max(1u, cores > 1 ? cores - 1 : 1u);
}

namespace {

// Linux gives each thread its own nice value; elsewhere the threads keep the process's priority. The step is taken
// from the priority the thread was started with, so a game started under `nice` still has its workers below it.
void LowerThisThreadsPriority() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  constexpr int kBackgroundStep = 10;
  constexpr int kLowestNice = 19;
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int started = getpriority(PRIO_PROCESS, thread);
  if (errno != 0) return;
  setpriority(PRIO_PROCESS, thread, std::min(kLowestNice, started + kBackgroundStep));
#endif
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads, bool background) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this, background] { Work(background); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Submit(Batch& batch) {
  if (batch.jobs_.empty()) return;
  const size_t count = batch.jobs_.size();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::function<void()>& job : batch.jobs_) jobs_.push_back(std::move(job));
  }
  batch.jobs_.clear();
  if (count == 1) {
    wake_.notify_one();
  } else {
    wake_.notify_all();
  }
}

void WorkerPool::Work(bool background) {
  if (background) LowerThisThreadsPriority();
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace orb
