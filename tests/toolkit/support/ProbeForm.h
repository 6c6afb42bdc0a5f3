#pragma once
// A window that records what reached its handlers, for the window tests of the toolkit.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <vector>

class TProbeForm : public TForm {
  public:
    explicit TProbeForm(TBorderStyle Border = TBorderStyle::Single) : TForm(Border) {
        SetClientSize(300, 200);
    }

    std::vector<TActivation> Activations;
    int Closes = 0;
    QString Typed;
    // The field's text at the moment each character reached the form.
    QStringList FieldTextSeen;
    TSpinEdit* Field = nullptr;

  protected:
    void FormActivate(TActivation How) override { Activations.push_back(How); }
    void FormClose() override { ++Closes; }
    bool FormKeyPress(QChar Key) override {
        Typed += Key;
        if (Field != nullptr) FieldTextSeen << Field->text();
        return Key == u'x';
    }
};
