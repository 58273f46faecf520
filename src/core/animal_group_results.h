// The results of a group's last model run. Only the model call writes them and
// no data file keeps them; a group read from a file has them empty until the
// model runs.
#pragma once

namespace zorv {

struct AnimalGroupResults {
};

} // namespace zorv
