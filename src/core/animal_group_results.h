// The results of a group's last model run. Only the model call writes them and
// no data file keeps them; a group read from a file has them empty until the
// model runs. The fields themselves are listed in animal_group_result_fields.h.
#pragma once

#include "core/animal_group_result_fields.h"
#include "core/result_array.h"

#include <cstdint>
#include <string>

namespace zorv {

// The C++ type of each kind of result field.
namespace result_type {
using Single = float;
using Long = std::int32_t;
using Boolean = bool;
using Text = std::string;
using SingleArray = zorv::SingleArray;
using TextArray = zorv::TextArray;
} // namespace result_type

struct AnimalGroupResults {
#define ZORV_DECLARE_RESULT_FIELD(family, kind, name, range, fill) result_type::kind name{};
    ZORV_GROUP_RESULT_FIELDS(ZORV_DECLARE_RESULT_FIELD)
#undef ZORV_DECLARE_RESULT_FIELD
};

} // namespace zorv
