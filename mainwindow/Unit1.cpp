#include "Unit1.h"

#include "iteration/GeometricRoot.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/RunOutcome.h"
#include "numbers/ExtendedMath.h"
#include "numbers/NumberText.h"
#include "picture/IterationPicture.h"
#include "picture/PictureDescription.h"
#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"

#include <cstdint>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    PictureCommands = new TPictureCommands(this, Image1, &record_);

    connect(Button1, &TButton::clicked, this, EventHandler(this, &TForm1::Button1Click));

    // Qt selects a line edit's text when it is tabbed into, not when its window first opens.
    EdX->setFocus(Qt::OtherFocusReason);
    EdX->selectAll();
}

TForm1::~TForm1() {
    // The commands read the run's record, which goes before the window's children.
    delete PictureCommands;
    if (Form1 == this)
        Form1 = nullptr;
}

// The outcome a screen reader heard goes with the results: each run's is a change it announces.
void TForm1::ClearResults() {
    EdCT->setText(QString());
    EdSqrt->setText(QString());
    EdMath->setText(QString());
    EdAE->setText(QString());
    Button1->setAccessibleDescription(QString());
}

void TForm1::Button1Click() {
    ClearResults();
    Extended X;
    if (!TryStrToFloat(EdX->text(), X)) {
        ClearResults();
        Button1->setAccessibleDescription(UnreadableXText());
        Announce(Button1, UnreadableXText());
        return;
    }
    std::int32_t count;
    const Extended R = GeometricRoot(X, count);
    repaint();
    QString outcome;
    try {
        // The difference first: for a negative X its square root fails before any field is set.
        const Extended E = R - Sqrt(X);
        EdCT->setText(IntToStr(count));
        EdSqrt->setText(FloatToStr(R));
        EdMath->setText(FloatToStr(Sqrt(X)));
        EdAE->setText(FloatToStr(E));
        outcome = RootFoundText(count, R);
    } catch (...) {
        outcome = QStringLiteral("Не могу вычислить корень");
        ShowMessage(outcome);
    }
    // A screen reader hears what the run drew; the picture itself says nothing to it.
    Image1->setAccessibleDescription(PictureDescription(DrawIterations(Image1, X, &record_)));
    record_.SetTypedX(
        NormalisedNumberText(EdX->text().toStdString(), DecimalSeparator().toStdString())
            .value_or(std::string()));
    PictureCommands->RunDrawn();
    // Last, so that the outcome follows the box and the picture's new description.
    Button1->setAccessibleDescription(outcome);
    Announce(Button1, outcome);
}

#include "moc_Unit1.cpp"
