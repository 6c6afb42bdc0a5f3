#pragma once
// A top-level window of the program: created once, hidden, and afterwards only shown and hidden.

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <utility>

class QAbstractButton;
class QMenuBar;
class QShortcutEvent;

// Why a window became the program's active window.
enum class TActivation {
    Shown,    // the program showed it
    Returned, // the pupil came back to it from another window of the program
};

enum class TBorderStyle {
    Single, // caption, system menu, minimise and close boxes; fixed size
    Dialog, // caption and close box; fixed size
    None,   // no border and no caption bar
};

class TForm : public QWidget {
  public:
    explicit TForm(TBorderStyle Border = TBorderStyle::Single);

    // Runs the creation handler once; CreateForm calls it right after construction.
    void RunFormCreate();

    // The area the window's controls live in, below the main menu if there is one. Controls are children of
    // it, and client sizes are its sizes.
    QWidget* Client() const { return ClientArea; }
    int ClientWidth() const;
    int ClientHeight() const;

    void SetCaption(const QString& Caption) { setWindowTitle(Caption); }
    // Fixed sizes. An outer size includes the frame the window system draws.
    void SetClientSize(int Width, int Height);
    void SetOuterSize(int Width, int Height);
    // Places the outer top-left corner.
    void PlaceAt(int Left, int Top);
    void CentreOnScreen();

    QMargins Frame() const;

    // Enter in a control that is not a button presses this button while it is enabled.
    void SetDefaultButton(QPushButton* Button);
    // Shown on a right click anywhere in the window.
    void SetPopupMenu(QMenu* Menu) { PopupMenu = Menu; }
    void SetMainMenu(QMenuBar* Menu);
    // The form's key handler sees every typed character before the control that has the focus.
    void SetKeyPreview(bool On) { KeyPreview = On; }

  protected:
    virtual void FormCreate() {}
    virtual void FormActivate(TActivation) {}
    // The close box hides the window; this runs first. A close request to a hidden window does nothing.
    virtual void FormClose() {}
    // A typed character, with key preview on. Enter arrives as '\r' before the default button handling.
    // Returns true to keep the character from the control.
    virtual bool FormKeyPress(QChar) { return false; }

    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    bool OwnsWidget(QObject* Object) const;
    bool HandleKeyPress(QWidget* Receiver, QKeyEvent* Key);
    bool HandleMnemonic(QAbstractButton* Button, QShortcutEvent* Shortcut);
    void ActivateAfterShow();
    // Makes the window the one the keyboard types into.
    void TakeKeyboard();
    void PlaceClientArea();

    QWidget* ClientArea;
    QMenuBar* MainMenu = nullptr;
    QPointer<QPushButton> DefaultButton;
    QPointer<QMenu> PopupMenu;
    bool KeyPreview = false;
    bool Created = false;
    // Set by a show from the program and consumed by the activation that follows it.
    bool ShowPending = false;
    // Set by a show from the program until the window system reports the window active, or another window
    // takes the focus first.
    bool AwaitingShowActivation = false;
};

// Program start: constructs the window from what it is handed, sets program start's reference to it (typed as
// the window or as a form), then runs its creation handler, so that the handler may already reach the window
// through the reference.
template <typename TWindow, typename TReference, typename... TArguments>
TWindow* CreateForm(TReference*& Reference, TArguments&&... Arguments) {
    auto* Window = new TWindow(std::forward<TArguments>(Arguments)...);
    Reference = Window;
    Window->RunFormCreate();
    return Window;
}
