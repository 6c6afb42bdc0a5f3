#include "toolkit/Style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <optional>

namespace {

// Stands for a standard icon of a style and asks the style for it the first time it is needed.
class TDeferredIconEngine : public QIconEngine {
  public:
    TDeferredIconEngine(const QStyle* Owner, QStyle::StandardPixmap Kind, const QWidget* For)
        : Style(const_cast<QStyle*>(Owner)), Which(Kind), Widget(const_cast<QWidget*>(For)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        Real().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Real().actualSize(Size, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Real().pixmap(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Real().availableSizes(Mode, State);
    }
    bool isNull() override { return Real().isNull(); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

  private:
    QIcon& Real() {
        if (!Icon) {
            const QStyle* From = Style ? Style.data() : QApplication::style();
            Icon = From->standardIcon(Which, nullptr, Widget);
        }
        return *Icon;
    }

    // Both only watched, to learn whether they still exist.
    QPointer<QStyle> Style;
    QStyle::StandardPixmap Which;
    QPointer<QWidget> Widget;
    std::optional<QIcon> Icon;
};

} // namespace

TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon TStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const {
    // An option describes a particular state (a direction, a palette) that a later call could not give back.
    if (Option != nullptr) return QProxyStyle::standardIcon(Which, Option, Widget);
    return QIcon(new TDeferredIconEngine(baseStyle(), Which, Widget));
}

void UseProgramStyle() {
    if (dynamic_cast<TStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new TStyle);
}
