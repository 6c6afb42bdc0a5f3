#include "app/AboutWindow.h"

#include "toolkit/ProgramVersion.h"
#include "toolkit/Screen.h"

#include <QPainter>

namespace {

QString VersionLine() {
    return QStringLiteral("Версия ") + QLatin1String(ProgramVersion);
}

// Where a maker's address, telephones and web pages would stand, the lines say what the program is.
const char* const AboutLines[] = {
    "",
    "Зорбалит",
    nullptr, // the version
    "Лицензия: GNU GPL версии 3 или более поздней",
    "",
    "Команда «Зорбалит»",
    "Тренажёр для школьников,",
    "изучающих обыкновенные дроби:",
    "сложение, вычитание, умножение и деление",
    "дробей и смешанных чисел,",
    "19 уроков по 8 примеров.",
    "",
    "© Команда «Зорбалит», 2026",
    "Всё хранится лишь до выхода.",
};

// A red diagonal cross filling most of a square of Size.
QIcon RedCross(int Size, qreal Ratio) {
    QPixmap Picture(QSize(Size, Size) * Ratio);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Colours::Red, Size / 5.0, Qt::SolidLine, Qt::RoundCap));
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
    QStringList Lines;
    for (const char* Line : AboutLines)
        Lines.append(Line != nullptr ? QString::fromUtf8(Line) : VersionLine());
    TextBox->SetLines(Lines);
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
    CloseButton->raise();
}

void TAboutWindow::FormActivate(TActivation) {
    CloseButton->setFocus();
}

void TAboutWindow::OnClose() {
    hide();
}
