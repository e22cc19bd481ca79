#pragma once

#include "ui/widgets/UIViewController.h"

namespace engine {
class Text;
} // namespace engine

class UIGauge;

/// A message with a count of how much is done, and a gauge.
class MenuProgress : public UIViewController {
public:
    void Show(const std::string& message);
    void Hide();
    void SetProgress(int numer, int denom);
    void SetProgressText(const std::string& progress);
    Ref<UIGauge> GetUIGauge() const { return m_UIGauge; }

private:
    DESCRIBED;

    Ref<Text> m_ProgressText;
    Ref<Text> m_MessageText;
    Ref<UIGauge> m_UIGauge;
};
