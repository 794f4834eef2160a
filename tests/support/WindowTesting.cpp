#include "WindowTesting.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

bool Typeable(const QString &text) {
    if (text.size() > 100)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char(' ') || c > QLatin1Char('~'))
            return false;
    return true;
}

void EnterText(QLineEdit *field, const QString &text) {
    if (!Typeable(text) || !Typeable(field->text())) {
        field->setText(text);
        return;
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

bool BecomesTheActiveWindow(QWidget *window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 30000);
}

void AnnounceRegionalSettings(const char *localeName) {
    qputenv("LC_ALL", localeName);
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
}

TWindowFixture::TWindowFixture()
    : shownBoxes_(SetMessageBoxHandler([this](const TMessageBox &box) { boxes.append(box); })),
      form_(std::make_unique<TForm1>()) {}

TWindowFixture::~TWindowFixture() {
    form_.reset();
    SetMessageBoxHandler(shownBoxes_);
}

bool TWindowFixture::Show() {
    form_->show();
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
}

void TWindowFixture::Run(const QString &x) {
    EnterText(form_->EdX, x);
    QCOMPARE(form_->EdX->text(), x);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

QStringList TWindowFixture::Results() const {
    return {form_->EdCT->text(), form_->EdSqrt->text(), form_->EdMath->text(), form_->EdAE->text()};
}
