#pragma once

#include "foundation/SingletonComponent.h"
#include "net/content/SaveResourceLoadFlagData.h"

/// The flags that say which resources have been loaded.
class SaveResourceLoadFlag : public App::SingletonComponent<SaveResourceLoadFlag> {
public:
    SaveResourceLoadFlagData& ResourceFlagData() { return m_ResourceFlagData; }

private:
    SaveResourceLoadFlagData m_ResourceFlagData;
};
