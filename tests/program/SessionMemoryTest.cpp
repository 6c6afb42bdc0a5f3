// A long session holds no more than a short one: what the program keeps for drawing stays at what the
// example on the screen needs, however many examples came before. Two things are kept: the pictures the
// canvases keep of their shapes, and the drawings the style keeps in Qt's pixmap cache of the buttons and
// spin boxes, under the identity of each control's palette, so that a control given a new palette at every
// example would leave a new drawing there each time.

#include "Pupil.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace pupil;

using SessionMemory = ProgramFixture;

// The palettes each button and spin box of the window has had.
using TPaletteKeys = std::map<const QWidget*, std::set<qint64>>;

void NotePalettes(const QWidget* Window, TPaletteKeys& Seen) {
    for (const QWidget* Control : Window->findChildren<const QWidget*>())
        if (qobject_cast<const QAbstractButton*>(Control) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(Control) != nullptr)
            Seen[Control].insert(Control->palette().cacheKey());
}

void Redraw(const TLessonWindow* Window) {
    QMetaObject::invokeMethod(Window->RedrawTimer, "timeout", Qt::DirectConnection);
}

TEST_F(SessionMemory, WhatIsKeptForDrawingDoesNotGrowWithTheExamples) {
    constexpr int Lessons = 3;
    TPaletteKeys Palettes;
    ASSERT_NO_FATAL_FAILURE(ToLesson(Program));
    for (int Lesson = 1; Lesson <= Lessons; ++Lesson) {
        for (int Example = 1; Example <= 8; ++Example) {
            SCOPED_TRACE(testing::Message() << "lesson " << Lesson << ", example " << Example);
            ASSERT_NO_FATAL_FAILURE(SolveExample(Program));
            // Looking at the verdict a while: the periodic redraw draws the same shapes again and again, here
            // until each canvas has drawn more shapes than it remembers (64) twice over.
            const std::size_t Left = LessonWindow->LeftPicture->Canvas().ShapesDrawn(),
                              Right = LessonWindow->RightPicture->Canvas().ShapesDrawn();
            for (int Again = 0;
                 Again < 300 && (LessonWindow->LeftPicture->Canvas().ShapesDrawn() < Left + 128 ||
                                 LessonWindow->RightPicture->Canvas().ShapesDrawn() < Right + 128);
                 ++Again)
                Redraw(LessonWindow);
            NotePalettes(LessonWindow, Palettes);
            for (TPaintBox* Box : {LessonWindow->LeftPicture, LessonWindow->RightPicture}) {
                TCanvas& Canvas = Box->Canvas();
                const std::size_t Before = Canvas.ShapesDrawn();
                Redraw(LessonWindow);
                const std::size_t OnePicture = Canvas.ShapesDrawn() - Before;
                EXPECT_LE(Canvas.KeptPictures(), OnePicture)
                    << Box->objectName().toStdString() << " keeps pictures of shapes it no longer draws";
            }
            Click(LessonWindow->NextButton);
        }
        ASSERT_NO_FATAL_FAILURE(WaitActive(Summary));
        if (Lesson == Lessons) break;
        ClickChoice(Summary->WhatNext->Choice(TWhatNext::Repeat));
        Click(Summary->WhatNext->OkButton);
        ASSERT_NO_FATAL_FAILURE(WaitActive(Greeting));
        Type(QStringLiteral("Петя"));
        Click(Greeting->OkButton);
        ASSERT_NO_FATAL_FAILURE(WaitActive(LessonWindow));
    }
    for (const auto& [Control, Keys] : Palettes)
        EXPECT_LE(Keys.size(), 2u) << Control->objectName().toStdString() << " had " << Keys.size()
                                   << " palettes in " << Lessons << " lessons";
}

} // namespace
