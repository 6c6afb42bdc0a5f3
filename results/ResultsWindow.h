#pragma once
// The results window: the newest ten finished lessons of the running program as a table, and three ways on.

#include "results/ResultStore.h"
#include "results/WhatNextPanel.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

#include <array>
#include <cstdint>

// A column of the table: its cells, one line a result, under a blue header box with its caption.
struct TResultColumn {
    TMemo* Cells;
    TShape* HeaderBox;
    TLabel* Header;
};

// Left to right, with the object names of their cells, header boxes and captions.
struct TResultColumns {
    TResultColumn Number;          // Memo1, Shape1, Label2 "№"
    TResultColumn Name;            // Memo2, Shape2, Label3 "Имя"
    TResultColumn Lesson;          // Memo3, Shape3, Label4 "Урок"
    TResultColumn Errors;          // Memo4, Shape4, Label5 "Ошибки"
    TResultColumn WholePartMisses; // Memo5, Shape5, Label6 "цел.ч."
    TResultColumn ReductionMisses; // Memo6, Shape6, Label7 "сокр."
    TResultColumn Grade;           // Memo7, Shape7, Label9 "Оценка"
    // Shape8 and Label10 "Недочеты": one header over both shortcoming columns, above theirs.
    TShape* ShortcomingsBox;
    TLabel* ShortcomingsHeader;

    std::array<const TResultColumn*, 7> LeftToRight() const {
        return {&Number, &Name, &Lesson, &Errors, &WholePartMisses, &ReductionMisses, &Grade};
    }
};

class TResultsWindow final : public TForm {
  public:
    TResultsWindow(const TResultStore& Store, const TScreenSizes& ScreenSizes);

    TPanel* TablePanel; // the table
    TLabel* TitleLabel; // Выставленные оценки
    TResultColumns Columns;
    TWhatNextPanel* WhatNext;

    // Points; the table's text size.
    int TableFontSize = 0;

    // Where the ways on lead; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ChooserForm = nullptr;

    // A new row for a result just stored; Count is the result count after it. The summary hands it over
    // when it stores a lesson.
    void AppendResultRow(const TLessonResult& Result, std::int32_t Count);

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    int TextWidth(const QFont& Font, const QString& Text) const;
    // Pixels a name and the room after it may take in the table.
    int NameRoom() const;
    // The table's rows for a screen reader, one line each, every cell after its column's header.
    void DescribeRows();
    // The height of the newest name's line.
    int NewestLineHeight = 0;

    const TResultStore& Results;
    const TScreenSizes& Sizes;
};
