#pragma once
// The record type by name, for headers that only pass records along; what reads or builds
// one includes platform/record.h.
#include <nlohmann/json_fwd.hpp>

namespace vorlanes {

using Record = nlohmann::ordered_json;

}  // namespace vorlanes
