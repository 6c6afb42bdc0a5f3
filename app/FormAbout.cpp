/*
 * Builds a borderless window with fixed lines of text on a raised panel and one picture button
 * that hides it. The text is put together in the constructor from a table of literals, with the
 * version line inserted on the way. Sizes and places follow in FormCreate, and each activation
 * gives the button the focus.
 */
#include "app/FormAbout.h"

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
    // A new pixmap's contents are undefined, so without this the area around the cross could show
    // stray pixels.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Colours::Red, Size / 5.0, Qt::SolidLine, Qt::RoundCap));
    const double Near = Size * 0.2, Far = Size * 0.8;
    Painter.drawLine(QPointF(Near, Near), QPointF(Far, Far));
    Painter.drawLine(QPointF(Far, Near), QPointF(Near, Far));
    // The painter must let go of the pixmap before the icon takes it over.
    Painter.end();
    return QIcon(Picture);
}

} // namespace

TFormAbout::TFormAbout() : TForm(TBorderStyle::None) {
    // No caption bar shows it, but a screen reader names the window by it.
    setAccessibleName(QStringLiteral("О программе"));
    QWidget* Area = Client();
    Panel1 = Named(new TPanel(Area), "Panel1");
    Panel1->SetBevels(TBevelCut::None, TBevelCut::Raised, 4);

    Memo1 = Named(new TMemo(Panel1), "Memo1");
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(MakeFont(TimesNewRoman, 14));
    // palette() yields a copy, so the changed colours take effect only once setPalette hands it
    // back. The base colour is that of a button face, which makes the memo look like part of the
    // panel.
    QPalette Palette = Memo1->palette();
    Palette.setColor(QPalette::Base, Colours::ButtonFace());
    Palette.setColor(QPalette::Text, Colours::Navy);
    Memo1->setPalette(Palette);
    Memo1->SetAlignment(Qt::AlignHCenter);
    QStringList Lines;
    // The null entry marks the place of the version line, which is built at run time and so cannot
    // stand in the table of literals. The test must come first, as the line is null there.
    for (const char* Line : AboutLines)
        Lines.append(Line != nullptr ? QString::fromUtf8(Line) : VersionLine());
    Memo1->SetLines(Lines);
    Memo1->setAccessibleName(QStringLiteral("Сведения о программе"));
    Panel1->FillWith(Memo1);

    BitBtn1 = Named(new TBitBtn(Area, TBitBtnKind::Custom, {}), "BitBtn1");
    // The button carries a picture and no caption, so this name is what a screen reader has to
    // announce.
    BitBtn1->setAccessibleName(QStringLiteral("Закрыть"));
    BitBtn1->setIcon(RedCross(15, BitBtn1->devicePixelRatioF()));
    BitBtn1->setIconSize(QSize(15, 15));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormAbout::BitBtn1Click);
}

void TFormAbout::FormCreate() {
    SetClientSize(440, 360);
    CentreOnScreen();
    Panel1->SetBounds(0, 0, 440, 360);
    BitBtn1->setGeometry(352, 304, 25, 25);
    // The panel fills the client area and would hide the button if it lay on top.
    BitBtn1->raise();
}

void TFormAbout::FormActivate(TActivation) {
    // The memo takes no focus, so the keyboard goes straight to the button and can close the
    // window.
    BitBtn1->setFocus();
}

void TFormAbout::BitBtn1Click() {
    hide();
}
