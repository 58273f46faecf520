// How fast a benchmark works: the work it counts (evaluations, say) over the
// processor time the program has spent since the rate was made. Other work
// on the machine, and time the program spends waiting, add to the real time
// but not to the processor time: a run kept off the processor, or one that
// sleeps, does as much work a second as one on an idle machine.
#pragma once

#include <ctime>

namespace zorv::bench {

// The processor seconds the program has spent since `began` (std::clock).
inline double ProcessorSecondsSince(std::clock_t began)
{
    return static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
}

class WorkRate {
  public:
    void add(double done) { done_ += done; }
    double done() const { return done_; }
    double seconds() const { return ProcessorSecondsSince(began_); }
    double perSecond() const { return done_ / seconds(); }

  private:
    std::clock_t began_ = std::clock();
    double done_ = 0;
};

} // namespace zorv::bench
