#pragma once

#include "foundation/Engine.h"

/// An asset that is a dictionary, kept as two lists in the order of adding.
template <class K, class V>
class DictionaryAssetTemplate : public Asset {
public:
    int Count() const { return static_cast<int>(Keys.size()); }
    const K& GetKey(int index) const { return Keys.at(index); }
    const V& GetData(int index) const { return Datas.at(index); }
    bool ContainsKey(const K& key) const { return IndexOf(key) < Count(); }
    /// A default value for an unknown key.
    V Get(const K& key) const { return ContainsKey(key) ? GetData(IndexOf(key)) : V(); }

    void Add(K key, V data) {
        if (ContainsKey(key)) {
            Datas.at(IndexOf(key)) = std::move(data);
            return;
        }
        Keys.push_back(std::move(key));
        Datas.push_back(std::move(data));
    }

    void Clear() {
        Keys.clear();
        Datas.clear();
    }

    std::vector<K> Keys;
    std::vector<V> Datas;

private:
    int IndexOf(const K& key) const { return static_cast<int>(std::ranges::find(Keys, key) - Keys.begin()); }
};
