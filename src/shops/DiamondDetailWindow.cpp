#include "shops/DiamondDetailWindow.h"

#include "foundation/NotBuilt.h"

void DiamondDetailWindow::Open(const DialogValue& /*arg*/) {
    NotBuilt("DiamondDetailWindow::Open");
}

void DiamondDetailWindow::OnOpenAnimEnd() {
    NotBuilt("DiamondDetailWindow::OnOpenAnimEnd");
}

void DiamondDetailWindow::OnForeground() {
    NotBuilt("DiamondDetailWindow::OnForeground");
}

void DiamondDetailWindow::SetCustomParam(const DialogValue& /*arg*/) {
    NotBuilt("DiamondDetailWindow::SetCustomParam");
}

void DiamondDetailWindow::OnCloseButton() {
    NotBuilt("DiamondDetailWindow::OnCloseButton");
}

void DiamondDetailWindow::UpdateDataDisplay() {
    NotBuilt("DiamondDetailWindow::UpdateDataDisplay");
}
