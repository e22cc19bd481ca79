#pragma once

#include "foundation/SingletonComponent.h"

/// Shows the connect indicator while exchanges run, late enough and long enough that it never flashes.
class NetWorkHelper : public App::SingletonComponent<NetWorkHelper> {
public:
    int GetConnectCnt() const;
    int GetConnectCntExclude() const { return GetConnectCnt(); }

    /// Shows the indicator now, and keeps it up for a moment.
    void IndicatorDispExtend();
    void Update() override;

    float m_DelayIntervalShow = 0.5f;
    float m_DelayIntervalHide = 0.3f;

protected:
    void OnAwake() override;

private:
    float m_showDelayTime = 0;
    float m_hideDelayTime = 0;
};
