// SPDX-License-Identifier: GPL-3.0-or-later
// Work on several threads handed back in order: later pieces finishing first, a lone piece, a
// taker that wants no more, and a piece that throws.
#include "cli/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zentha::cli {
namespace {

using IntWork = OrderedWork<int, int>;

TEST(OrderedWorkTest, ResultsComeInOrderWithFewPiecesUnderWay) {
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    std::atomic<int> under_way{0};
    std::atomic<int> most_under_way{0};
    std::vector<int> taken;
    IntWork work(
        jobs,
        [&](int worker, std::uint64_t index, const int& task) {
          EXPECT_LT(worker, jobs);
          EXPECT_EQ(static_cast<std::uint64_t>(task), index);
          const int now = ++under_way;
          for (int most = most_under_way;
               now > most && !most_under_way.compare_exchange_weak(most, now);) {
          }
          // Earlier pieces take longer, so later ones are done first.
          std::this_thread::sleep_for(std::chrono::microseconds(100 * (task % 7)));
          --under_way;
          return task * 2;
        },
        [&](int& result) {
          taken.push_back(result);
          return true;
        });
    for (int task = 0; task < 100; ++task) ASSERT_TRUE(work.Add(task));
    EXPECT_TRUE(work.Finish());
    ASSERT_EQ(taken.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(taken[static_cast<size_t>(i)], 2 * i);
    EXPECT_LE(most_under_way, jobs);
  }
}

// A short input spares starting threads: a lone piece is worked on by the giving thread, and
// a second piece starts the workers.
TEST(OrderedWorkTest, ALonePieceRunsOnTheGivingThread) {
  for (const int pieces : {1, 2}) {
    SCOPED_TRACE(pieces);
    std::mutex mutex;
    std::vector<std::thread::id> workers;
    IntWork work(
        3,
        [&](int, std::uint64_t, const int& task) {
          const std::lock_guard lock(mutex);
          workers.push_back(std::this_thread::get_id());
          return task;
        },
        [](int&) { return true; });
    for (int task = 0; task < pieces; ++task) ASSERT_TRUE(work.Add(task));
    EXPECT_TRUE(work.Finish());
    ASSERT_EQ(workers.size(), static_cast<size_t>(pieces));
    for (const std::thread::id& worker : workers) {
      EXPECT_EQ(worker == std::this_thread::get_id(), pieces == 1);
    }
  }
}

TEST(OrderedWorkTest, ATakerThatWantsNoMoreStopsTheWork) {
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    std::atomic<int> worked{0};
    std::vector<int> taken;
    IntWork work(
        jobs,
        [&](int, std::uint64_t, const int& task) {
          ++worked;
          return task;
        },
        [&](int& result) {
          taken.push_back(result);
          return result < 5;
        });
    int added = 0;
    while (added < 1000 && work.Add(added++)) {
    }
    EXPECT_FALSE(work.Finish());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Only the pieces under way when it stopped were still worked on.
    EXPECT_LE(added, 6 + jobs * IntWork::kPiecesPerJob);
    EXPECT_LE(worked, added);
  }
}

TEST(OrderedWorkTest, AnExceptionOfThePieceReachesTheCaller) {
  for (const int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    IntWork work(
        jobs,
        [](int, std::uint64_t, const int& task) {
          if (task == 3) throw std::runtime_error("piece 3");
          return task;
        },
        [](int&) { return true; });
    EXPECT_THROW(
        {
          for (int task = 0; task < 50; ++task) work.Add(task);
          work.Finish();
        },
        std::runtime_error);
  }
}

}  // namespace
}  // namespace zentha::cli
