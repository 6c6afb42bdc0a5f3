#include "toolkit/Form.h"

#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QWindow>

namespace {

// The window that had the focus before the current one. During a window's activation Qt has already made
// the new window the focus window, so the previous one is remembered here from the focus change signals,
// which arrive after the activation.
QPointer<QWindow> PreviousFocusWindow;

void TrackFocusWindows() {
    static bool Tracking = false;
    if (Tracking) return;
    Tracking = true;
    PreviousFocusWindow = QGuiApplication::focusWindow();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow* Window) { PreviousFocusWindow = Window; });
}

Qt::WindowFlags FlagsOf(TBorderStyle Border) {
    switch (Border) {
    case TBorderStyle::Dialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case TBorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case TBorderStyle::Single:
        break;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

} // namespace

TForm::TForm(TBorderStyle Border) : QWidget(nullptr, FlagsOf(Border)), ClientArea(new QWidget(this)) {
    // Answered by the window manager while the controls are made, for the layout that needs the frame.
    if (!windowFlags().testFlag(Qt::FramelessWindowHint)) AskFrameMarginsAhead(windowFlags());
    TrackFocusWindows();
    setFont(MakeFont(MsSansSerif, 8));
    // A palette of the window's own, complete, so that a palette the desktop gives the application later
    // (a theme switched while the program runs) reaches none of its controls.
    QPalette Background = ProgramPalette();
    Background.setColor(QPalette::Window, Colours::ButtonShadow());
    setPalette(Background);
    setAutoFillBackground(true);
    qApp->installEventFilter(this);
    // Another window took the focus before the show's activation arrived: none will come for that show.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* Window) {
        if (Window != nullptr && Window != windowHandle() && Window->type() != Qt::Popup &&
            Window->type() != Qt::ToolTip)
            AwaitingShowActivation = false;
    });
}

void TForm::RunFormCreate() {
    if (Created) return;
    Created = true;
    FormCreate();
}

int TForm::ClientWidth() const {
    return ClientArea->width();
}

int TForm::ClientHeight() const {
    return ClientArea->height();
}

void TForm::SetClientSize(int Width, int Height) {
    const int MenuHeight = MainMenu != nullptr ? MainMenu->sizeHint().height() : 0;
    setFixedSize(Width, Height + MenuHeight);
    PlaceClientArea();
}

void TForm::SetOuterSize(int Width, int Height) {
    const QMargins Margins = Frame();
    SetClientSize(Width - Margins.left() - Margins.right(), Height - Margins.top() - Margins.bottom());
}

void TForm::PlaceAt(int Left, int Top) {
    // The compositor places the windows; Qt would keep this place without telling it and report it.
    if (CompositorPlacesWindows()) return;
    // Qt places a window by its frame only once it knows the frame, which it learns when the window manager
    // frames the window after the first show. A window placed before that, by its activation at that show,
    // would get its client area where the frame's corner belongs. The frame asked ahead is the one the
    // window gets, so the client area is placed inside it instead.
    const QMargins Margins = Frame();
    if (!Margins.isNull() && testAttribute(Qt::WA_WState_Created) && windowHandle() != nullptr &&
        windowHandle()->frameMargins().isNull()) {
        setGeometry(Left + Margins.left(), Top + Margins.top(), width(), height());
        return;
    }
    move(Left, Top);
}

void TForm::CentreOnScreen() {
    const QMargins Margins = Frame();
    const int OuterWidth = width() + Margins.left() + Margins.right();
    const int OuterHeight = height() + Margins.top() + Margins.bottom();
    PlaceAt((ScreenWidth() - OuterWidth) / 2, (ScreenHeight() - OuterHeight) / 2);
}

QMargins TForm::Frame() const {
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    return FrameMargins(windowFlags());
}

void TForm::SetDefaultButton(QPushButton* Button) {
    if (DefaultButton) DefaultButton->setDefault(false);
    DefaultButton = Button;
    if (Button != nullptr) Button->setDefault(true);
}

void TForm::SetMainMenu(QMenuBar* Menu) {
    // The menu bar sits above the client area, so the client keeps its size and the window grows.
    const int Width = ClientWidth(), Height = ClientHeight();
    MainMenu = Menu;
    Menu->setParent(this);
    Menu->show();
    SetClientSize(Width, Height);
}

void TForm::PlaceClientArea() {
    const int MenuHeight = MainMenu != nullptr ? MainMenu->sizeHint().height() : 0;
    if (MainMenu != nullptr) MainMenu->setGeometry(0, 0, width(), MenuHeight);
    ClientArea->setGeometry(0, MenuHeight, width(), height() - MenuHeight);
}

bool TForm::event(QEvent* Event) {
    const bool Result = QWidget::event(Event);
    if (Event->type() == QEvent::WindowActivate) {
        // The window system's activation after a show of ours is that show's, which has its activation
        // already. Otherwise a window that had the focus before is one of ours; none means the program
        // itself came back from another application, which is no activation of a window. Our own pop-up
        // menus do not count.
        if (AwaitingShowActivation) {
            AwaitingShowActivation = false;
        } else {
            QWindow* Previous = PreviousFocusWindow;
            if (Previous != nullptr && Previous != windowHandle() && Previous->type() != Qt::Popup &&
                Previous->type() != Qt::ToolTip)
                FormActivate(TActivation::Returned);
        }
    }
    return Result;
}

void TForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // A spontaneous show is the window system's, e.g. a restore from the task bar.
    if (Event->spontaneous()) return;
    // The show itself activates the window, whether or not the window system reports an activation: without
    // a window manager none comes, and a window hidden and shown again may stay the focus window throughout.
    // The handler runs once the code that showed the window has returned, as it would after the window
    // system's report.
    ShowPending = true;
    AwaitingShowActivation = true;
    QMetaObject::invokeMethod(this, &TForm::ActivateAfterShow, Qt::QueuedConnection);
}

void TForm::ActivateAfterShow() {
    if (!ShowPending || !isVisible()) return;
    ShowPending = false;
    TakeKeyboard();
    FormActivate(TActivation::Shown);
}

void TForm::TakeKeyboard() {
    // Asked of the window system even when Qt believes the window has the focus: without a window manager
    // the X server gave the focus back to the screen when the window was unmapped, and says nothing of it.
    activateWindow();
    // Qt may still have the window as its focus window and report nothing new, while the application forgot
    // it at the hide: keys would reach the window without the form seeing them.
    if (windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle() &&
        QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}

void TForm::hideEvent(QHideEvent* Event) {
    if (!Event->spontaneous()) {
        ShowPending = false;
        AwaitingShowActivation = false;
    }
    QWidget::hideEvent(Event);
}

void TForm::closeEvent(QCloseEvent* Event) {
    // The window is only ever hidden, never closed. A close request the window system queued behind a
    // command that hid the window finds it hidden: it was meant for a window the pupil no longer sees.
    Event->ignore();
    if (!isVisible()) return;
    FormClose();
    hide();
}

void TForm::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PlaceClientArea();
}

bool TForm::OwnsWidget(QObject* Object) const {
    auto* Widget = qobject_cast<QWidget*>(Object);
    return Widget != nullptr && Widget->window() == this;
}

bool TForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && OwnsWidget(Watched)) {
        // A key travels from the focused control up to its parents, and a spin box hands it on to its
        // inner edit; only its first delivery is the one to look at.
        QWidget* Focused = QApplication::focusWidget();
        if (Watched == Focused || (Focused == nullptr && Watched == this))
            return HandleKeyPress(static_cast<QWidget*>(Watched), static_cast<QKeyEvent*>(Event));
    } else if (Event->type() == QEvent::Shortcut && OwnsWidget(Watched)) {
        if (auto* Button = qobject_cast<QAbstractButton*>(Watched))
            return HandleMnemonic(Button, static_cast<QShortcutEvent*>(Event));
    } else if (Event->type() == QEvent::ContextMenu && PopupMenu && OwnsWidget(Watched)) {
        PopupMenu->popup(static_cast<QContextMenuEvent*>(Event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TForm::HandleMnemonic(QAbstractButton* Button, QShortcutEvent* Shortcut) {
    // Qt presses the button and clicks it 100 ms later, even when the button was disabled meanwhile or the
    // window was shown for a new lesson: a command acts at the moment it is given, while it is enabled.
    // A letter that several buttons share only moves the focus, as Qt does it.
    if (Shortcut->isAmbiguous()) return false;
    if (Button->isEnabled()) Button->click();
    return true;
}

bool TForm::HandleKeyPress(QWidget* Receiver, QKeyEvent* Key) {
    if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) return false;
    const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    // Alt with a key is a command (a mnemonic of a control that is disabled now, say), not a typed character.
    const bool Chord =
        Key->modifiers().testFlag(Qt::AltModifier) && !Key->modifiers().testFlag(Qt::ControlModifier);
    if (KeyPreview && !Chord && (Enter || !Key->text().isEmpty())) {
        if (FormKeyPress(Enter ? QChar(u'\r') : Key->text().front())) return true;
    }
    if (!Enter) return false;

    if (auto* Button = qobject_cast<QPushButton*>(Receiver)) {
        if (Button->isEnabled()) Button->click();
        return true;
    }
    if (DefaultButton && DefaultButton->isEnabled() && DefaultButton->isVisible()) {
        DefaultButton->click();
        return true;
    }
    focusNextChild();
    return true;
}
