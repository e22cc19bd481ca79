#include "ui/screens/ContentErrorDialog.h"

#include "foundation/NotBuilt.h"

void ShowContentErrorDialog() {
    NotBuilt("ShowContentErrorDialog");
}
