/*
 * Swaps one visible window for another.
 */
#include "toolkit/Navigation.h"

void ShowInstead(TForm* From, TForm* To) {
    if (To == nullptr) return;
    To->show();
    To->raise();
    To->activateWindow();
    // From must differ from To, or it ends hidden.
    From->hide();
}
