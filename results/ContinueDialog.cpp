#include "results/ContinueDialog.h"

#include "lessons/LessonCatalogue.h"

TContinueDialog::TContinueDialog(const TPupilChoice& PupilChoice, const TResultStore& Store,
                                 const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Choice(PupilChoice), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    Frame = Named(new TBevel(Client()), "Bevel1");
    WhatNext = new TWhatNextPanel(
        *this, QStringLiteral("Дальше"),
        {TWhatNext::Repeat, TWhatNext::OtherLesson, TWhatNext::Marks, TWhatNext::End},
        {[this] { return GreetingForm; }, [this] { return ChooserForm; }, [this] { return ResultsForm; }});
}

void TContinueDialog::FormCreate() {
    const int SH = ScreenHeight(), M = SH / 60;
    WhatNext->LayOut(Sizes.BaseFontSize);
    const int ClientW = SH / 30 + WhatNext->width(), ClientH = SH / 30 + WhatNext->height();
    SetClientSize(ClientW, ClientH);
    CentreOnScreen();
    Frame->setGeometry(0, 0, ClientW, ClientH);
    WhatNext->move(M, M);
}

void TContinueDialog::FormActivate(TActivation) {
    // Every activation, also a return from another window of the program, asks anew.
    WhatNext->AskAnew();
    WhatNext->SetEnabled(TWhatNext::Marks, Results.Count() != 0);
    WhatNext->SetEnabled(TWhatNext::Repeat, Choice.LessonNo >= 1 && Choice.LessonNo <= LessonCount);
}

// The close box is the end of the work, as the last choice is.
void TContinueDialog::FormClose() {
    WhatNext->Follow(TWhatNext::End);
}
