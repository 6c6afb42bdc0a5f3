#include "app/CreditsWindow.h"

#include "toolkit/Accessibility.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/Screen.h"

namespace {

TLabel* CreditsLabel(QWidget* Parent, const char* Name, const QString& Caption, int Left, int Top) {
    auto* Label = Named(new TLabel(Parent), Name);
    Label->setFont(MakeFont(TimesNewRoman, 14));
    Label->SetFontColour(Colours::Navy);
    Label->SetCaption(Caption);
    Label->move(Left, Top);
    return Label;
}

} // namespace

TCreditsWindow::TCreditsWindow() : TForm(TBorderStyle::Dialog) {
    QWidget* Area = Client();
    Frame = Named(new TBevel(Area), "Bevel1");
    NameLine = CreditsLabel(Area, "Label1", QStringLiteral("Зорбалит"), 36, 39);
    // The title fits one line, so its second line stays empty.
    NameSecondLine = CreditsLabel(Area, "Label3", {}, 35, 65);
    HideFromScreenReaders(NameSecondLine);
    VersionLine =
        CreditsLabel(Area, "Label7", QStringLiteral("Версия ") + QLatin1String(ProgramVersion), 102, 91);
    CopyrightLine = CreditsLabel(Area, "Label2", {}, 0, 117);
}

void TCreditsWindow::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    SetClientSize(294, 152);
    CentreOnScreen();
    Frame->setGeometry(8, 8, ClientWidth() - 16, ClientHeight() - 16);
    CopyrightLine->SetCaption(QStringLiteral("© Команда «Зорбалит», 2026"));
    // The places of the labels centre their texts; the title is centred the same way, as it is shorter
    // than the line its place was made for.
    for (TLabel* Label : {NameLine, CopyrightLine})
        Label->move((ClientWidth() - Label->width()) / 2, Label->y());
}
