// The whole-frame floor of start-up: the simplest Qt Widgets program that draws what the title window's
// first frame shows, with none of the program's code: the grounds and bevels of the window and its panels,
// the two navy picture strips (still empty in the first frame), the four title lines in a large bold serif
// face, a menu bar with its three entries, the "Старт" button with its green check mark and the two credit
// lines. The one-label floor does none of that work; this one does all of it and no more, so that the
// program's start-up reads against what its first frame costs in Qt itself.
//
// The sizes follow the screen's height as the title window's do; the colours are Qt's Fusion ones and the
// program's navy.

#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

const QColor Navy(0, 0, 128);

struct TPlaces {
    int H, M, Width, Height;
    QRect LeftStrip, RightStrip, TitlePanel, CreditPanel;
};

TPlaces PlacesFor(int H) {
    TPlaces P{};
    P.H = H;
    P.M = H / 60;
    P.Width = H * 31 / 30;
    P.Height = H * 17 / 30;
    const int SideW = H * 3 / 20, SideH = H * 16 / 30;
    P.LeftStrip = QRect(P.M, P.M, SideW, SideH);
    P.RightStrip = QRect(P.Width - SideW - P.M, P.M, SideW, SideH);
    P.TitlePanel = QRect(P.LeftStrip.right() + 1 + P.M, P.M, P.Width - 2 * SideW - H / 15, H * 21 / 60);
    const int CreditW = H * 13 / 30, CreditH = P.Height - P.TitlePanel.height() - H / 20;
    P.CreditPanel =
        QRect(P.RightStrip.x() - CreditW - P.M, P.TitlePanel.bottom() + 1 + P.M, CreditW, CreditH);
    return P;
}

// One widget paints every ground, bevel and text of the frame.
class TFrame : public QWidget {
  public:
    TFrame(QWidget* Parent, const TPlaces& Where) : QWidget(Parent), P(Where) {
        TitleFont = QFont(QStringLiteral("Liberation Serif"));
        TitleFont.setPointSize(P.H / 20);
        TitleFont.setBold(true);
        CreditFont = QFont(QStringLiteral("Liberation Serif"));
        CreditFont.setPointSize(2 * P.H / 75);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        const QPalette& Colours = palette();
        Painter.fillRect(rect(), Colours.color(QPalette::Dark));
        Bevel(Painter, rect(), Colours.color(QPalette::Dark), Colours.color(QPalette::Light));
        for (const QRect& Strip : {P.LeftStrip, P.RightStrip}) {
            Painter.fillRect(Strip, Colours.color(QPalette::Button));
            Bevel(Painter, Strip, Colours.color(QPalette::Light), Colours.color(QPalette::Dark));
            Painter.fillRect(Strip.adjusted(2, 2, -2, -2), Navy);
        }
        for (const QRect& Panel : {P.TitlePanel, P.CreditPanel}) {
            Painter.fillRect(Panel, Colours.color(QPalette::Button));
            Bevel(Painter, Panel, Colours.color(QPalette::Light), Colours.color(QPalette::Dark));
        }
        Painter.setPen(Navy);
        Painter.setFont(TitleFont);
        const QString Lines[] = {QStringLiteral("Зорбалит"), QStringLiteral("Тренажёр"),
                                 QStringLiteral("по действиям"), QStringLiteral("с дробями")};
        const int LineHeight = QFontMetrics(TitleFont).height();
        const int Gap = (P.TitlePanel.height() - 4 * LineHeight) / 5;
        int Top = P.TitlePanel.y() + Gap;
        for (const QString& Line : Lines) {
            Painter.drawText(QRect(P.TitlePanel.x(), Top, P.TitlePanel.width(), LineHeight), Qt::AlignHCenter,
                             Line);
            Top += LineHeight + Gap;
        }
        Painter.setPen(Qt::black);
        Painter.setFont(CreditFont);
        const QString Version = QStringLiteral("Версия 2.1"),
                      Team = QStringLiteral("Команда «Зорбалит», 2026");
        const QFontMetrics Metrics(CreditFont);
        const int CreditLeft = (P.CreditPanel.width() - Metrics.horizontalAdvance(Team)) / 2;
        const int CreditGap = (P.CreditPanel.height() - 2 * Metrics.height()) / 3;
        Painter.drawText(P.CreditPanel.right() + 1 - CreditLeft - Metrics.horizontalAdvance(Version),
                         P.CreditPanel.y() + CreditGap + Metrics.ascent(), Version);
        Painter.drawText(P.CreditPanel.x() + CreditLeft,
                         P.CreditPanel.y() + 2 * CreditGap + Metrics.height() + Metrics.ascent(), Team);
    }

  private:
    static void Bevel(QPainter& Painter, const QRect& Box, const QColor& TopLeft, const QColor& BottomRight) {
        Painter.setPen(TopLeft);
        Painter.drawLine(Box.topLeft(), Box.topRight());
        Painter.drawLine(Box.topLeft(), Box.bottomLeft());
        Painter.setPen(BottomRight);
        Painter.drawLine(Box.bottomLeft(), Box.bottomRight());
        Painter.drawLine(Box.topRight(), Box.bottomRight());
    }

    TPlaces P;
    QFont TitleFont, CreditFont;
};

QIcon CheckMark(int Size) {
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(
        QPen(QColor(0, 128, 0), std::max(2.0, Size / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF Stroke[] = {
        {Size * 0.15, Size * 0.55}, {Size * 0.4, Size * 0.8}, {Size * 0.85, Size * 0.2}};
    Painter.drawPolyline(Stroke, 3);
    return QIcon(Picture);
}

} // namespace

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    const TPlaces P = PlacesFor(QGuiApplication::primaryScreen()->geometry().height());

    QWidget Window;
    // The window's own ground and font, which its menu bar shows too.
    QPalette Ground = Window.palette();
    Ground.setColor(QPalette::Window, Ground.color(QPalette::Dark));
    Window.setPalette(Ground);
    QFont Small(QStringLiteral("Liberation Sans"));
    Small.setPointSize(8);
    Window.setFont(Small);
    // The same caption as the program's title window, by which the benchmark tells the window it waits for.
    Window.setWindowTitle(QStringLiteral("Зорбалит"));
    auto* Menu = new QMenuBar(&Window);
    Menu->addAction(QStringLiteral("&Старт"));
    Menu->addAction(QStringLiteral("&Выход"));
    Menu->addAction(QStringLiteral("&О программе"));
    const int MenuHeight = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, P.Width, MenuHeight);
    auto* Frame = new TFrame(&Window, P);
    Frame->setGeometry(0, MenuHeight, P.Width, P.Height);

    auto* Start = new QPushButton(QStringLiteral("&Старт"), Frame);
    QFont ButtonFont(QStringLiteral("Liberation Sans"));
    ButtonFont.setPointSize(10);
    ButtonFont.setBold(true);
    Start->setFont(ButtonFont);
    const int GlyphSize = std::max(8, QFontMetrics(ButtonFont).height() * 3 / 4);
    Start->setIcon(CheckMark(GlyphSize));
    Start->setIconSize(QSize(GlyphSize, GlyphSize));
    Start->resize(Start->sizeHint());
    Start->move((P.TitlePanel.width() - P.CreditPanel.width() - Start->width()) / 2 + P.TitlePanel.x(),
                (P.CreditPanel.height() - Start->height()) / 2 + P.CreditPanel.y());
    Start->setFocus();

    Window.setFixedSize(P.Width, MenuHeight + P.Height);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Window.move((Screen.width() - Window.width()) / 2, (Screen.height() - Window.height()) / 2);
    Window.show();
    return QApplication::exec();
}
