// How fast a benchmark works: the work it counts (evaluations, say) over the
// time since the rate was made.
#pragma once

#include <chrono>

namespace zorv::bench {

class WorkRate {
  public:
    void add(double done) { done_ += done; }
    double done() const { return done_; }
    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    }
    double perSecond() const { return done_ / seconds(); }

  private:
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    double done_ = 0;
};

} // namespace zorv::bench
