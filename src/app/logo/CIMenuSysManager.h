#pragma once

#include "foundation/SingletonComponent.h"

class UIFade;

/// The logo scene's view, and the fade of its own that covers it.
class CIMenuSysManager : public App::SingletonComponent<CIMenuSysManager> {
public:
    Ref<UIFade> GetFade() const { return m_Fade; }
    Ref<Object> GetCIView() const { return m_CIView; }
    void DestroyCIObjects();

private:
    DESCRIBED;

    Ref<UIFade> m_Fade;
    Ref<Object> m_CIView;
};
