#pragma once

#include "data/master/MasterDataManager.h"

/// Runs a lookup of the master tables. While the tables do not exist, it finds nothing.
template <class Lookup, class... Keys>
auto FindMaster(Lookup lookup, Keys... keys) {
    using Result = std::invoke_result_t<Lookup, MasterDataManager&, Keys...>;
    const auto tables = MasterDataManager::Instance();
    return tables ? std::invoke(lookup, *tables, keys...) : Result{};
}
