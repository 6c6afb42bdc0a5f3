// A name too wide for the summary's thanks line or the results table's name column is shown shortened with
// "…", the "!" after it kept; the windows stay on the screen, and the whole name stays in the store and in
// what a screen reader reads.

#include "AfterLesson.h"
#include "OddNames.h"

#include "results/ResultStore.h"

namespace {

class LongNames : public AfterLesson, public testing::WithParamInterface<TOddName> {
  protected:
    std::string Name() const { return GetParam().Name.toStdString(); }
    // The name as the store keeps it and the table reads it: one line.
    QString Stored() const {
        QString Text = QString::fromStdString(FirstCharacters(Name(), NameCharacters));
        for (QChar& Character : Text)
            if (Character == u'\n') Character = u' ';
        return Text;
    }
};

TEST_P(LongNames, TheSummaryFitsAndItsThanksKeepTheWholeNameForScreenReaders) {
    FinishLesson(3, Name(), 1, 0, 0);
    ExpectOnTheScreen(Summary);
    EXPECT_EQ(Program.State.Results.Result(1).Name, FirstCharacters(Name(), NameCharacters));
    TLabel* Thanks = Summary->ReportLines.Thanks;
    const QString Whole = QStringLiteral("Спасибо, ") + GetParam().Name + u'!';
    EXPECT_EQ(Thanks->accessibleDescription(), Whole);
    EXPECT_TRUE(Thanks->text().startsWith(QStringLiteral("Спасибо, "))) << Thanks->text().toStdString();
    EXPECT_TRUE(Thanks->text().endsWith(u'!'));
    EXPECT_TRUE(Thanks->text() == Whole || Thanks->text().endsWith(QStringLiteral("…!")));
    EXPECT_LE(Thanks->x() + Thanks->width(), Summary->ReportPanel->width());
}

TEST_P(LongNames, TheResultsWindowFitsAfterOneResultAndAfterEleven) {
    for (int K = 1; K <= 11; ++K) {
        if (K > 1) Summary->hide();
        FinishLesson(K, Name(), 0, 0, 0);
        if (K != 1 && K != 11) continue;
        SCOPED_TRACE("after result " + std::to_string(K));
        Go(Summary, Results);
        ExpectOnTheScreen(Results);
        TMemo* const Names = Results->Columns.Name.Cells;
        for (const QString& Line : Names->Lines())
            EXPECT_TRUE(Line == Stored() || Line.endsWith(u'…')) << Line.toStdString();
        EXPECT_LE(Names->x() + Names->width(), Results->Columns.Lesson.Cells->x());
        EXPECT_TRUE(Results->TablePanel->accessibleDescription().contains(QStringLiteral("Имя ") + Stored() +
                                                                          QStringLiteral(", Урок ")));
        Results->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames, testing::ValuesIn(OddNames()), OddNameCase);

} // namespace
