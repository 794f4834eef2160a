// The program's window: the input X, the run command that computes its root by geometric
// iterations beside the platform's square root, the four results and the picture of the iteration.
// The layout comes from Unit1.ui; the computation is GeometricRoot.h.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Image.h"

#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, created and owned by the window from its form description.
    TEdit *EdX;
    TEdit *EdSqrt;
    TEdit *EdAE;
    TButton *Button1;
    TEdit *EdCT;
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TEdit *EdMath;
    TLabel *Label4;
    TLabel *Label5;
    TImage *Image1;

public slots:
    // The run command: reads X, computes its root, shows the results and draws the iteration;
    // bound to Button1's click.
    void Button1Click();

private:
    void ClearResults();

    std::unique_ptr<Ui::TForm1> ui_;
};

// The main window, set by the application object when it creates the window.
extern TForm1 *Form1;
