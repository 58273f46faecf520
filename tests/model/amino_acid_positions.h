// The positions of the ten essential amino acids in the model's arrays.
#pragma once

namespace zorv::testing::amino_acids {

enum { Met, Lys, Arg, Thr, Leu, Ile, Val, His, Phe, Trp };

} // namespace zorv::testing::amino_acids
