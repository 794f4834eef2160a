// The program's window: the input X, the run command that computes its root by geometric
// iterations beside the platform's square root, the four results and the picture of the iteration.
// The layout comes from Unit1.ui; the computation is GeometricRoot.h.
#pragma once

#include "picture/RunRecord.h"
#include "platform/Forms.h"
#include "ui_Unit1.h"

class TPictureCommands;

// The form class gives the window its controls by name (EdX, Button1, Image1, ...), each created
// and owned by the window from its form description.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public slots:
    // The run command: reads X, computes its root, shows the results and draws the iteration;
    // bound to Button1's click.
    void Button1Click();

public:
    // The step window, copying and saving the picture; owned by the window.
    TPictureCommands *PictureCommands;

private:
    void ClearResults();

    // What the last run drew, pair by pair, for the step window.
    TRunRecord record_;
};

// The main window, set by the application object when it creates the window.
extern TForm1 *Form1;
