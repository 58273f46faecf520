// The checked build's record of every published value as it was when it was
// published (see model_checks.h). Publishing copies nothing: a published value
// is read where the run holds it, so a stage that changes it afterwards must
// keep the published value first (KeepPublished). The record takes a copy of
// each field as it is published, and the copy of the results onto the group
// compares every published value with it: a value that changed without being
// kept fails the run. The other builds record nothing.
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"

namespace zorv {

class ResultsCollection;

template <bool recorded> class ValuesAsPublished;

// The other builds: nothing is recorded, nothing compared.
template <> class ValuesAsPublished<false> {
  public:
    void take(ResultId, const AnimalGroupResults&) {}
    void takeMinerals(const AnimalGroupResults&) {}
    void compareWith(const ResultsCollection&) const {}
};

template <> class ValuesAsPublished<true> {
  public:
    // Records field `id` as `source` holds it now.
    void take(ResultId id, const AnimalGroupResults& source);
    // Records the 18 mineral arrays as `source` holds them now.
    void takeMinerals(const AnimalGroupResults& source);
    // Fails the run (error 5, naming the field's key) when a value that
    // `results` gives differs by a bit from the one recorded when it was
    // published.
    void compareWith(const ResultsCollection& results) const;

  private:
    AnimalGroupResults values_;
};

} // namespace zorv
