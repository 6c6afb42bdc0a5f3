#include "toolkit/Accessibility.h"

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

namespace {

const char* const RoleProperty = "zorbalitAccessibleRole";
const char* const DecorationProperty = "zorbalitDecoration";
const char* const TextProperty = "zorbalitPaintedText";

bool IsDecoration(const QWidget* Widget) {
    return Widget->property(DecorationProperty).toBool();
}

QAccessible::Role RoleOf(const QWidget* Widget) {
    const QVariant Role = Widget->property(RoleProperty);
    if (Role.isValid()) return static_cast<QAccessible::Role>(Role.toInt());
    if (dynamic_cast<const TPaintBox*>(Widget) != nullptr) return QAccessible::Graphic;
    return QAccessible::Client;
}

// A toolkit control or container. A container leaves out its decorations, so a screen reader walks only
// what says something; painted text is offered as text, as a label's is.
class TToolkitAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TToolkitAccessible(QWidget* Widget) : QAccessibleWidget(Widget, RoleOf(Widget)) {}

    QAccessible::Role role() const override { return RoleOf(widget()); }

    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        if (IsDecoration(widget())) State.invisible = true;
        return State;
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int Index) const override {
        const QList<QWidget*> Shown = Children();
        if (Index < 0 || Index >= Shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(Shown.at(Index));
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        if (Child == nullptr) return -1;
        return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(Child->object())));
    }

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface && widget()->property(TextProperty).toBool())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // The text of a painted line is its accessible name; it cannot be selected or edited.
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int Start, int End) const override { return Text().mid(Start, End - Start); }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* Start, int* End) const override {
        *Start = 0;
        *End = characterCount();
        return {};
    }

  private:
    QString Text() const { return widget()->accessibleName(); }

    QList<QWidget*> Children() const {
        QList<QWidget*> Result;
        for (QObject* Object : widget()->children()) {
            auto* Child = qobject_cast<QWidget*>(Object);
            if (Child != nullptr && !Child->isWindow() && !IsDecoration(Child)) Result.append(Child);
        }
        return Result;
    }
};

bool IsToolkitWidget(QWidget* Widget) {
    if (dynamic_cast<TPanel*>(Widget) != nullptr || dynamic_cast<TPaintBox*>(Widget) != nullptr ||
        dynamic_cast<TShape*>(Widget) != nullptr || dynamic_cast<TBevel*>(Widget) != nullptr)
        return true;
    // A window's client area holds its controls.
    const auto* Form = dynamic_cast<TForm*>(Widget->parentWidget());
    return Form != nullptr && Form->Client() == Widget;
}

QAccessibleInterface* ToolkitFactory(const QString& ClassName, QObject* Object) {
    // Our controls declare no meta-object of their own, so they come here as plain widgets.
    if (ClassName != QLatin1String("QWidget")) return nullptr;
    auto* Widget = qobject_cast<QWidget*>(Object);
    if (Widget == nullptr || Widget->isWindow() || !IsToolkitWidget(Widget)) return nullptr;
    return new TToolkitAccessible(Widget);
}

// Styles draw the focus frame only once the keyboard has moved the focus in a window, so a window just
// shown would not say where the focus stands. Every window shows it from its activation on, until a
// click of the mouse hides it as Qt does.
class TFocusShown final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::WindowActivate && QGuiApplication::mouseButtons() == Qt::NoButton) {
            auto* Window = qobject_cast<QWidget*>(Watched);
            if (Window != nullptr && Window->isWindow() &&
                !Window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                Window->setAttribute(Qt::WA_KeyboardFocusChange);
                Window->update();
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

void SetRole(QWidget* Widget, QAccessible::Role Role) {
    InstallAccessibility();
    Widget->setProperty(RoleProperty, static_cast<int>(Role));
}

} // namespace

void InstallAccessibility() {
    static bool Installed = false;
    if (Installed || qApp == nullptr) return;
    Installed = true;
    // Factories installed later are asked first, so this one comes after Qt's own for the widgets.
    QAccessible::installFactory(&ToolkitFactory);
    qApp->installEventFilter(new TFocusShown(qApp));
}

void HideFromScreenReaders(QWidget* Widget) {
    InstallAccessibility();
    Widget->setProperty(DecorationProperty, true);
}

void ShowAsPicture(QWidget* Widget, const QString& Name) {
    SetRole(Widget, QAccessible::Graphic);
    Widget->setAccessibleName(Name);
}

void ShowAsText(QWidget* Widget) {
    SetRole(Widget, QAccessible::StaticText);
    Widget->setProperty(TextProperty, true);
}

void ShowAsAlert(QWidget* Widget) {
    SetRole(Widget, QAccessible::Notification);
    Widget->setProperty(TextProperty, true);
}

void Announce(QWidget* Alert) {
    QAccessibleEvent Event(Alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&Event);
    QAccessibleEvent Shown(Alert, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Shown);
}
