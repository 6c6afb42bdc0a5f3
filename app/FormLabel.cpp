#include "app/FormLabel.h"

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

TFormLabel::TFormLabel() : TForm(TBorderStyle::Dialog) {
    QWidget* Area = Client();
    Bevel1 = Named(new TBevel(Area), "Bevel1");
    Label1 = CreditsLabel(Area, "Label1", QStringLiteral("Зорбалит"), 36, 39);
    // The title fits one line, so its second line stays empty.
    Label3 = CreditsLabel(Area, "Label3", {}, 35, 65);
    HideFromScreenReaders(Label3);
    Label7 = CreditsLabel(Area, "Label7", QStringLiteral("Версия ") + QLatin1String(ProgramVersion), 102, 91);
    Label2 = CreditsLabel(Area, "Label2", {}, 0, 117);
}

void TFormLabel::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    SetClientSize(294, 152);
    CentreOnScreen();
    Bevel1->setGeometry(8, 8, ClientWidth() - 16, ClientHeight() - 16);
    Label2->SetCaption(QStringLiteral("© Команда «Зорбалит», 2026"));
    // The places of the labels centre their texts; the title is centred the same way, as it is shorter
    // than the line its place was made for.
    for (TLabel* Label : {Label1, Label2}) Label->move((ClientWidth() - Label->width()) / 2, Label->y());
}
