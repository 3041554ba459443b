// The bounded pool of worker threads that background work (sound synthesis, sprite rasters) runs on.
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace orb {
namespace {

TEST(WorkerPoolTest, RunsEveryJobOnAtMostItsThreads) {
  std::mutex mutex;
  std::set<std::thread::id> seen;
  std::vector<std::future<int>> results;
  {
    WorkerPool pool(2);
    EXPECT_EQ(pool.ThreadCount(), 2u);
    for (int i = 0; i < 40; ++i) {
      results.push_back(pool.Submit([i, &mutex, &seen] {
        // Jobs on both threads insert into the same set, so the insert needs the lock.
        const std::lock_guard<std::mutex> lock(mutex);
        seen.insert(std::this_thread::get_id());
        return i * i;
      }));
    }
    // get() waits for each job, so the set is complete before it is read below without the lock.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(results[static_cast<size_t>(i)].get(), i * i);
  }
  // One quick thread may take all the jobs, so only the upper bound is certain.
  EXPECT_LE(seen.size(), 2u);
  EXPECT_EQ(seen.count(std::this_thread::get_id()), 0u);
  EXPECT_GE(WorkerPool::DefaultThreads(), 1u);
}

TEST(WorkerPoolTest, BackgroundThreadsGiveWayToTheRestOfTheProcess) {
  const auto niceOfThisThread = [] {
    // On Linux, PRIO_PROCESS with a thread id reads the nice value of that single thread.
    return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  };
  const int mine = niceOfThisThread();
  // 19 is the highest nice value, so a worker could not go above it.
  if (mine >= 19) GTEST_SKIP() << "already at the lowest priority";
  // A higher nice value means a lower priority.
  EXPECT_GT(WorkerPool(1, true).Submit(niceOfThisThread).get(), mine);
  EXPECT_EQ(WorkerPool(1).Submit(niceOfThisThread).get(), mine);
  EXPECT_EQ(niceOfThisThread(), mine) << "the caller's own priority is left alone";
}

}  // namespace
}  // namespace orb
