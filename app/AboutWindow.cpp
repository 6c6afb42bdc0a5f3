/*
 * Builds a borderless window that shows a fixed block of centred text and a small button with a
 * red cross drawn on it. The constructor creates and styles the controls and fills in the text;
 * FormCreate then gives them their sizes and places, and FormActivate puts the keyboard on the
 * button. A click on the button only hides the window, so its controls stay in place for another
 * showing.
 */
#include "app/AboutWindow.h"

#include "lessons/LessonCatalogue.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/Screen.h"

#include <QPainter>

namespace {

// Where a maker's address, telephones and web pages would stand, the lines say what the program is. The
// version and the number of lessons are the program's own.
QStringList AboutLines() {
    return {
        QString(),
        QStringLiteral("Зорбалит"),
        QStringLiteral("Версия ") + QLatin1String(ProgramVersion),
        QStringLiteral("Лицензия: GNU GPL версии 3 или более поздней"),
        QString(),
        QStringLiteral("Команда «Зорбалит»"),
        QStringLiteral("Тренажёр для школьников,"),
        QStringLiteral("изучающих обыкновенные дроби:"),
        QStringLiteral("сложение, вычитание, умножение и деление"),
        QStringLiteral("дробей и смешанных чисел,"),
        QStringLiteral("%1 уроков по 8 примеров.").arg(LessonCount),
        QString(),
        QStringLiteral("© Команда «Зорбалит», 2026"),
        QStringLiteral("Всё хранится лишь до выхода."),
    };
}

// A red diagonal cross filling most of a square of Size.
QIcon RedCross(int Size, qreal Ratio) {
    // The pixmap is allocated in device pixels, but once the ratio is set on it the painter counts
    // in units of Size. With Size 15 and Ratio 2 it holds 30 by 30 pixels while coordinates still
    // run from 0 to 15.
    QPixmap Picture(QSize(Size, Size) * Ratio);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Colours::Red, Size / 5.0, Qt::SolidLine, Qt::RoundCap));
    // For Size 15 the strokes end at 3 and 12 and the pen is 3 wide. The round caps reach 1.5
    // further, so the cross spans 1.5 to 13.5 and nothing is clipped.
    const double Near = Size * 0.2, Far = Size * 0.8;
    Painter.drawLine(QPointF(Near, Near), QPointF(Far, Far));
    Painter.drawLine(QPointF(Far, Near), QPointF(Near, Far));
    Painter.end();
    return QIcon(Picture);
}

} // namespace

TAboutWindow::TAboutWindow() : TForm(TBorderStyle::None) {
    // No caption bar shows it, but a screen reader names the window by it.
    setAccessibleName(QStringLiteral("О программе"));
    QWidget* Area = Client();
    TextPanel = Named(new TPanel(Area), "Panel1");
    TextPanel->SetBevels(TBevelCut::None, TBevelCut::Raised, 4);

    TextBox = Named(new TMemo(TextPanel), "Memo1");
    TextBox->setFrameShape(QFrame::NoFrame);
    TextBox->setFocusPolicy(Qt::NoFocus);
    TextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextBox->setFont(MakeFont(TimesNewRoman, 14));
    QPalette Palette = TextBox->palette();
    Palette.setColor(QPalette::Base, Colours::ButtonFace());
    Palette.setColor(QPalette::Text, Colours::Navy);
    TextBox->setPalette(Palette);
    TextBox->SetAlignment(Qt::AlignHCenter);
    TextBox->SetLines(AboutLines());
    TextBox->setAccessibleName(QStringLiteral("Сведения о программе"));
    TextPanel->FillWith(TextBox);

    CloseButton = Named(new TBitBtn(Area, TBitBtnKind::Custom, {}), "BitBtn1");
    CloseButton->setAccessibleName(QStringLiteral("Закрыть"));
    CloseButton->setIcon(RedCross(15, CloseButton->devicePixelRatioF()));
    CloseButton->setIconSize(QSize(15, 15));
    connect(CloseButton, &QPushButton::clicked, this, &TAboutWindow::OnClose);
}

void TAboutWindow::FormCreate() {
    SetClientSize(440, 360);
    CentreOnScreen();
    TextPanel->SetBounds(0, 0, 440, 360);
    CloseButton->setGeometry(352, 304, 25, 25);
    // The panel and the button share one parent and the panel covers its whole area, so the button
    // has to lie above it to be seen and clicked.
    CloseButton->raise();
}

void TAboutWindow::FormActivate(TActivation) {
    CloseButton->setFocus();
}

void TAboutWindow::OnClose() {
    hide();
}
