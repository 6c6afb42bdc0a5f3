/*
 * Switches between existing windows by showing and hiding them.
 */
#include "toolkit/Navigation.h"

void ShowInFront(TForm* Window) {
    if (Window == nullptr) return;
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void ShowInstead(TForm* From, TForm* To) {
    if (To == nullptr) return;
    ShowInFront(To);
    // To's activation handler, queued by its show, runs after this.
    From->hide();
}
