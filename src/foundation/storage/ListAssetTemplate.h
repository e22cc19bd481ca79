#pragma once

#include "foundation/Engine.h"

/// An asset that is a list without repeats.
template <class T>
class ListAssetTemplate : public Asset {
public:
    int Count() const { return static_cast<int>(Datas.size()); }
    void Clear() { Datas.clear(); }
    const T& GetData(int index) const { return Datas.at(index); }
    bool ContainsKey(const T& value) const { return std::ranges::find(Datas, value) != Datas.end(); }

    /// Takes the place of an equal element.
    void Add(T data) {
        const auto equal = std::ranges::find(Datas, data);
        if (equal == Datas.end()) return Datas.push_back(std::move(data));
        *equal = std::move(data);
    }

    std::vector<T> Datas;
};

/// A list of pointers to things that have names.
template <class T>
class ObjectListAssetTemplate : public ListAssetTemplate<T> {
public:
    using ListAssetTemplate<T>::ContainsKey;

    /// The first with that name, or -1.
    int GetIndex(std::string_view name) const {
        const auto found =
            std::ranges::find_if(this->Datas, [name](const T& data) { return data && data->Name() == name; });
        return found == this->Datas.end() ? -1 : static_cast<int>(found - this->Datas.begin());
    }

    T Get(std::string_view name) const { return ContainsKey(name) ? this->GetData(GetIndex(name)) : T(); }
    bool ContainsKey(std::string_view name) const { return GetIndex(name) >= 0; }
};

/// Assets of any kind.
class ObjectListAsset : public ObjectListAssetTemplate<AssetPtr<Asset>> {};
