#include "app/FormLabel.h"

#include "toolkit/Screen.h"
#include "toolkit/support/QtPrinting.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CreditsWindow, ShowsTheSameCentredTextsEveryTimeItOpens) {
    TFormLabel* Credits = nullptr;
    CreateForm(Credits);
    EXPECT_EQ(Credits->windowTitle(), QStringLiteral("Зорбалит"));
    EXPECT_EQ(Credits->ClientWidth(), 294);
    EXPECT_EQ(Credits->ClientHeight(), 152);
    EXPECT_EQ(Credits->Label1->text(), QStringLiteral("Зорбалит"));
    EXPECT_TRUE(Credits->Label3->text().isEmpty());
    EXPECT_EQ(Credits->Label7->text(), QStringLiteral("Версия 2.1"));
    EXPECT_EQ(Credits->Label7->pos(), QPoint(102, 91));
    for (TLabel* Label : {Credits->Label1, Credits->Label7, Credits->Label2}) {
        EXPECT_EQ(Label->font().pointSize(), 14);
        EXPECT_NEAR(Label->x() + Label->width() / 2, 294 / 2, 4) << Label->text().toStdString();
    }
    EXPECT_EQ(Credits->Label1->y(), 39);
    EXPECT_EQ(Credits->Label2->y(), 117);
    const QString Credit = Credits->Label2->text();
    EXPECT_FALSE(Credit.isEmpty());

    for (int Opening = 0; Opening < 2; ++Opening) {
        Credits->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Credits));
        EXPECT_EQ(Credits->Label2->text(), Credit);
        Credits->close();
        EXPECT_TRUE(Credits->isHidden());
    }
    delete Credits;
}

} // namespace
