// The edit box as a user fills it: a pasted or dropped text is kept up to its first line break,
// whichever way it arrives, and the box's context menu speaks Russian. Run under a real X server,
// since only X11 has the selection that the middle button pastes.
#include "platform/Controls.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

enum class TPasteWay { CtrlV, ShiftInsert, ContextMenu, MiddleButton, DragAndDrop };

// The application hands a drop only to the widget a real drag entered; the test hands it over
// itself.
class TDropTarget : public TEdit {
public:
    using TEdit::dropEvent;
    using TEdit::TEdit;
};

QString Caption(const QAction *action) {
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QPoint EndOfText(const QWidget *field) {
    return {field->width() - 4, field->height() / 2};
}

} // namespace

Q_DECLARE_METATYPE(TPasteWay)

class EditBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLine_data();
    void firstLine();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void pasteOverASelection();
    void middleButtonOverASelection();
    void textSetByTheProgramIsKeptWhole();
    void contextMenuIsRussian();

private:
    void Paste(TPasteWay way, const QString &text);

    std::unique_ptr<QWidget> window_;
    TDropTarget *field_ = nullptr;
};

void EditBoxTest::init() {
    window_ = std::make_unique<QWidget>();
    field_ = new TDropTarget(window_.get());
    field_->setGeometry(10, 10, 200, 21);
    window_->resize(220, 41);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    field_->setFocus();
}

void EditBoxTest::cleanup() {
    window_.reset();
    field_ = nullptr;
}

void EditBoxTest::Paste(TPasteWay way, const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (way) {
    case TPasteWay::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        break;
    case TPasteWay::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(field_, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case TPasteWay::ContextMenu: {
        clipboard->setText(text);
        const std::unique_ptr<QMenu> menu(field_->CreateContextMenu());
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (Caption(action) == QStringLiteral("Вставить"))
                paste = action;
        QVERIFY2(paste != nullptr, "no Paste entry");
        QVERIFY(paste->isEnabled());
        paste->trigger();
        break;
    }
    case TPasteWay::MiddleButton:
        QVERIFY(clipboard->supportsSelection());
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(field_, Qt::MiddleButton, {}, EndOfText(field_));
        break;
    case TPasteWay::DragAndDrop: {
        QMimeData dragged;
        dragged.setText(text);
        QDropEvent drop(EndOfText(field_), Qt::CopyAction | Qt::MoveAction, &dragged,
                        Qt::LeftButton, Qt::NoModifier);
        field_->dropEvent(&drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
}

void EditBoxTest::firstLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");

    QTest::newRow("no line break: all of it") << "25"
                                              << "25";
    QTest::newRow("LF") << "25\n37"
                        << "25";
    QTest::newRow("CR LF") << "25\r\n37"
                           << "25";
    QTest::newRow("CR alone") << "25\r37"
                              << "25";
    QTest::newRow("LF CR: the first break counts") << "25\n\r37"
                                                   << "25";
    QTest::newRow("an empty first line") << "\n25"
                                         << "";
    QTest::newRow("blanks and a tab stay") << " 2\t5 \n"
                                           << " 2\t5 ";
    QTest::newRow("empty") << ""
                           << "";
}

void EditBoxTest::firstLine() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    QCOMPARE(FirstLine(text), first);
}

void EditBoxTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<TPasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    const struct {
        const char *name;
        TPasteWay way;
    } ways[] = {{"Ctrl+V", TPasteWay::CtrlV},
                {"Shift+Insert", TPasteWay::ShiftInsert},
                {"context menu", TPasteWay::ContextMenu},
                {"middle button", TPasteWay::MiddleButton},
                {"drag and drop", TPasteWay::DragAndDrop}};
    // The box holds "7" with the cursor at its end; what lands is added to it.
    const struct {
        const char *name;
        const char *pasted;
        const char *shown;
    } texts[] = {{"a copied cell with LF", "25\n", "725"},
                 {"a terminal line with CR LF", "25\r\n", "725"},
                 {"CR", "25\r", "725"},
                 {"two lines: the second stays out", "25\n37\n", "725"},
                 {"an empty first line: nothing lands", "\n25", "7"},
                 {"no line break: all of it", "25", "725"}};
    for (const auto &way : ways)
        for (const auto &text : texts)
            QTest::addRow("%s, %s", way.name, text.name)
                << way.way << QString::fromLatin1(text.pasted) << QString::fromLatin1(text.shown);
}

void EditBoxTest::pasteKeepsTheFirstLine() {
    QFETCH(TPasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    field_->setText(QStringLiteral("7"));
    QCOMPARE(field_->cursorPosition(), 1);
    Paste(way, pasted);
    QCOMPARE(field_->text(), shown);
    QCOMPARE(field_->cursorPosition(), shown.size());
}

// The middle button pastes where it is clicked and leaves the selected text alone, deselected, as
// Qt's own paste does with a text of one line; the first line of a longer text lands the same way.
void EditBoxTest::middleButtonOverASelection() {
    for (const char *pasted : {"25", "25\n", "25\r\n37"}) {
        field_->setText(QStringLiteral("4"));
        field_->selectAll();
        Paste(TPasteWay::MiddleButton, QString::fromLatin1(pasted));
        QCOMPARE(field_->text(), QStringLiteral("425"));
        QVERIFY(!field_->hasSelectedText());
        QCOMPARE(field_->cursorPosition(), 3);
    }
}

// Keys and the menu paste over the selected text, as Qt's own paste does; an empty first line
// then leaves the box empty.
void EditBoxTest::pasteOverASelection() {
    for (const TPasteWay way : {TPasteWay::CtrlV, TPasteWay::ContextMenu}) {
        field_->setText(QStringLiteral("4"));
        field_->selectAll();
        Paste(way, QStringLiteral("25\r\n"));
        QCOMPARE(field_->text(), QStringLiteral("25"));

        field_->selectAll();
        Paste(way, QStringLiteral("\r\n25"));
        QCOMPARE(field_->text(), QString());
    }
}

void EditBoxTest::textSetByTheProgramIsKeptWhole() {
    field_->setText(QStringLiteral("25\n37\r"));
    QCOMPARE(field_->text(), QStringLiteral("25\n37\r"));
    field_->insert(QStringLiteral("\n"));
    QCOMPARE(field_->text(), QStringLiteral("25\n37\r\n"));
}

void EditBoxTest::contextMenuIsRussian() {
    field_->setText(QStringLiteral("4"));
    field_->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    const std::unique_ptr<QMenu> menu(field_->CreateContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            captions.append(Caption(action));
    QCOMPARE(captions, QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                    "Копировать", "Вставить", "Удалить", "Выделить всё"}));
}

// The locale of a machine with no Russian about it: the translation is loaded regardless.
int main(int argc, char *argv[]) {
    qputenv("LANGUAGE", "en");
    return RunTestProgram(argc, argv, [] { return std::make_unique<EditBoxTest>(); });
}

#include "EditBoxTest.moc"
