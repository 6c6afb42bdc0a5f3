#pragma once
// The results window: the newest ten finished lessons of the running program as a table, and three ways on.

#include "results/ResultStore.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

#include <cstdint>

class TFormResults final : public TForm {
  public:
    TFormResults(const TResultStore& Store, const TScreenSizes& ScreenSizes);

    TPanel* Panel1;
    TLabel* Label1; // Выставленные оценки
    TMemo *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6, *Memo7;
    TShape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6, *Shape7, *Shape8;
    // Header captions: № Имя Урок Ошибки, Недочеты over цел.ч. and сокр., Оценка.
    TLabel *Label2, *Label3, *Label4, *Label5, *Label10, *Label6, *Label7, *Label9;
    TPanel* Panel2;
    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1; // повторить урок
    TRadioButton* RadioButton2; // перейти к другому уроку
    TRadioButton* RadioButton3; // закончить работу
    TBitBtn* BitBtn2;
    TLabel* Label8; // measures captions, never shown

    // Points; the table's text size.
    int TableFontSize = 0;

    // Where the ways on lead; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ChooserForm = nullptr;

    // A new row for a result just stored; Count is the result count after it. The summary hands it over
    // when it stores a lesson.
    void AppendResultRow(const TLessonResult& Result, std::int32_t Count);

    void RadioButtonClick();
    void BitBtn2Click();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    int TextWidth(const QFont& Font, const QString& Text) const;
    // The table's rows for a screen reader, one line each, every cell after its column's header.
    void DescribeRows();
    // The height of the newest name's line.
    int NewestLineHeight = 0;

    const TResultStore& Results;
    const TScreenSizes& Sizes;
};
