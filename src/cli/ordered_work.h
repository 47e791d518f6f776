// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zentha::cli {

// Numbered pieces of work done on several threads, their results handed back in the order the
// pieces were given, on the thread that gives them. The worker threads start once a second
// piece is given: with one job, or no more than one piece, everything runs on the giving
// thread, which spares starting threads for a short input. At most a few pieces per job are
// under way at once, so a long input is never held whole.
//
// `work(worker, index, task)` makes the result of piece `index` (0, 1, ...) on worker
// `worker` (0 .. jobs-1: the caller keeps one board, random source or host per worker);
// `take(result)` gets the results in order and returns false when it wants no more, which
// drops the pieces not yet started. An exception thrown by `work` is thrown again by Add or
// Finish.
template <typename Task, typename Result>
class OrderedWork {
 public:
  using Work = std::function<Result(int worker, std::uint64_t index, const Task& task)>;
  using Take = std::function<bool(Result& result)>;

  static constexpr int kPiecesPerJob = 4;

  OrderedWork(int jobs, Work work, Take take)
      : jobs_(jobs < 1 ? 1 : jobs),
        window_(static_cast<std::uint64_t>(jobs_) * kPiecesPerJob),
        work_(std::move(work)),
        take_(std::move(take)) {
    if (jobs_ > 1) results_.resize(window_);
  }
  ~OrderedWork() { Stop(); }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Gives the next piece; waits while too many are under way, taking finished results
  // meanwhile. False once `take` wanted no more.
  bool Add(Task task) {
    if (jobs_ == 1) {
      if (stopped_) return false;
      Result result = work_(0, added_++, task);
      stopped_ = !take_(result);
      return !stopped_;
    }
    if (added_ == 1 && threads_.empty()) StartWorkers();
    std::unique_lock lock(mutex_);
    if (!stopped_) {
      pieces_.push_back({added_++, std::move(task)});
      work_ready_.notify_one();
    }
    while (!stopped_ && added_ - taken_ >= window_) HelpOrWait(lock);
    TakeReady(lock);
    ThrowError();
    return !stopped_;
  }

  // Waits for every piece given (working on a lone piece itself) and takes the rest of the
  // results; false when `take` wanted no more.
  bool Finish() {
    if (jobs_ == 1) return !stopped_;
    {
      std::unique_lock lock(mutex_);
      while (!stopped_ && taken_ < added_) HelpOrWait(lock);
    }
    const bool completed = !Stop();
    std::unique_lock lock(mutex_);
    ThrowError();
    return completed;
  }

 private:
  struct Piece {
    std::uint64_t index;
    Task task;
  };

  // Hands the results that are next in order to `take`, without the lock meanwhile; false
  // when the next one is not there yet.
  bool TakeReady(std::unique_lock<std::mutex>& lock) {
    bool any = false;
    while (!stopped_ && taken_ < added_) {
      std::optional<Result>& slot = results_[taken_ % window_];
      if (!slot) break;
      Result result = std::move(*slot);
      slot.reset();
      lock.unlock();
      const bool more = take_(result);
      lock.lock();
      ++taken_;
      any = true;
      if (!more) {
        stopped_ = true;
        pieces_.clear();
      }
    }
    return any;
  }

  void StartWorkers() {
    for (int worker = 0; worker < jobs_; ++worker) {
      threads_.emplace_back([this, worker] { RunWorker(worker); });
    }
  }

  // On the giving thread, with the lock held: takes the results that are ready, or else works
  // on a waiting piece when no worker thread was started, or else waits for a result. (The
  // giving thread does not work beside the workers: a thread that was just started would
  // share its core until the system moves it, which took milliseconds.)
  void HelpOrWait(std::unique_lock<std::mutex>& lock) {
    if (TakeReady(lock)) return;
    if (threads_.empty() && !pieces_.empty()) {
      RunPiece(0, lock);
    } else {
      result_ready_.wait(lock);
    }
  }

  void RunWorker(int worker) {
    std::unique_lock lock(mutex_);
    while (true) {
      work_ready_.wait(lock, [&] { return closing_ || !pieces_.empty(); });
      if (pieces_.empty()) return;
      RunPiece(worker, lock);
    }
  }

  // Works on the oldest waiting piece without the lock meanwhile and files its result or its
  // exception. With the lock held and a piece waiting.
  void RunPiece(int worker, std::unique_lock<std::mutex>& lock) {
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    lock.unlock();
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result.emplace(work_(worker, piece.index, piece.task));
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error) {
      if (!error_) error_ = error;
      stopped_ = true;
      pieces_.clear();
    } else {
      results_[piece.index % window_] = std::move(result);
    }
    result_ready_.notify_one();
  }

  // Ends the worker threads once their pieces are done; true when `take` had stopped.
  bool Stop() {
    std::unique_lock lock(mutex_);
    if (threads_.empty()) return stopped_;
    closing_ = true;
    pieces_.clear();
    work_ready_.notify_all();
    lock.unlock();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    lock.lock();
    return stopped_;
  }

  // With the lock held.
  void ThrowError() {
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

  const int jobs_;
  const std::uint64_t window_;
  Work work_;
  Take take_;
  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable result_ready_;
  std::deque<Piece> pieces_;
  std::vector<std::optional<Result>> results_;  // by index modulo the window
  std::uint64_t added_ = 0;
  std::uint64_t taken_ = 0;
  bool stopped_ = false;
  bool closing_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> threads_;
};

}  // namespace zentha::cli
