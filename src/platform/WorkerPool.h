// A fixed set of worker threads for work the main thread should not wait for (synthesising sounds, rasterising
// sprites), bounded by the machine's cores instead of one thread per job.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orb {

class WorkerPool {
 public:
  // One thread per core but the main thread's, at least one.
  static unsigned DefaultThreads();

  // Background threads run at a lower priority than the rest of the process, so on a machine with few cores the
  // thread that draws the frames is not made to wait for them.
  explicit WorkerPool(unsigned threads = DefaultThreads(), bool background = false);
  // Jobs not yet started are dropped (their futures report a broken promise); running ones finish first.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  template <class Job>
  auto Submit(Job job) -> std::future<decltype(job())> {
    Batch batch;
    auto result = batch.Add(std::move(job));
    Submit(batch);
    return result;
  }
  // Jobs collected to be handed over together: a thread submitting many at once takes the queue's lock once, so it
  // seldom has to wait for a low-priority worker that holds it.
  class Batch {
   public:
    template <class Job>
    auto Add(Job job) -> std::future<decltype(job())> {
      auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
      auto result = task->get_future();
      jobs_.emplace_back([task] { (*task)(); });
      return result;
    }
    bool Empty() const { return jobs_.empty(); }

   private:
    friend class WorkerPool;
    std::vector<std::function<void()>> jobs_;
  };
  // Hands the batch's jobs to the workers and empties it.
  void Submit(Batch& batch);
  size_t ThreadCount() const { return threads_.size(); }

 private:
  void Work(bool background);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace orb
