#pragma once

#include <atomic>

namespace xingya::problems {

// Shared between a long run and the window that waits for it on another thread: the run counts
// the sheets it has finished and looks at the stop request between steps; the window reads the
// count and asks it to stop.
class Progress {
 public:
  // How many sheets the run makes; a run that learns it only once it has begun (a print counts
  // its pages first) sets it then. 0 while unknown.
  void set_total(int total) { total_.store(total, std::memory_order_relaxed); }
  int total() const { return total_.load(std::memory_order_relaxed); }
  void sheet_done() { done_.fetch_add(1, std::memory_order_relaxed); }
  int done() const { return done_.load(std::memory_order_relaxed); }
  void request_stop() { stop_.store(true, std::memory_order_relaxed); }
  bool stop_requested() const { return stop_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int> total_{0};
  std::atomic<int> done_{0};
  std::atomic<bool> stop_{false};
};

}  // namespace xingya::problems
