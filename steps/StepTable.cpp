#include "StepTable.h"

#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "steps/TabSeparated.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QItemSelectionModel>
#include <QTimer>

#include <algorithm>

// Qt's own Ctrl+C copies a single cell; the steps are copied whole.
TStepTable::TStepTable(QWidget *parent) : QTableView(parent) {
    auto *copy = new QAction(QStringLiteral("Копировать"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TStepTable::CopySelection);
    addAction(copy);
    save_ = new QAction(QStringLiteral("Сохранить таблицу…"), this);
    connect(save_, &QAction::triggered, this, EventHandler(this, &TStepTable::SaveTable));
    addAction(save_);
    save_->setEnabled(false);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TStepTable::setModel(QAbstractItemModel *model) {
    if (this->model() != nullptr)
        disconnect(this->model(), nullptr, this, nullptr);
    QTableView::setModel(model);
    if (model != nullptr)
        connect(model, &QAbstractItemModel::modelReset, this, &TStepTable::RowsChanged);
    RowsChanged();
}

void TStepTable::RowsChanged() {
    save_->setEnabled(model() != nullptr && model()->rowCount() > 0);
}

QList<int> TStepTable::SelectedRows() const {
    QList<int> rows;
    if (selectionModel() == nullptr)
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TStepTable::CopySelection() {
    const QList<int> rows = SelectedRows();
    if (model() == nullptr || rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(TabSeparated(*model(), rows));
}

// The window's title in a file's name: "Шаги итерации X = 2,5 binary32.tsv".
QString TStepTable::SuggestedName() const {
    QString name = window()->windowTitle();
    name.replace(QStringLiteral(" — "), QStringLiteral(" "));
    name.replace(QStringLiteral(", "), QStringLiteral(" "));
    return name + QStringLiteral(".tsv");
}

void TStepTable::SaveTable() {
    if (model() == nullptr || model()->rowCount() == 0)
        return;
    const QByteArray text = WholeTable(*model()).toUtf8();
    SaveThroughDialog({QStringLiteral("Сохранить таблицу"),
                       QStringLiteral("Текст с табуляциями (*.tsv *.txt)"), QStringLiteral("tsv"),
                       SuggestedName()},
                      QStringLiteral("таблицу"),
                      [&text](QIODevice &file) { return file.write(text) == text.size(); });
}

// A table's Home and End go to the first and last column of the row; here the rows are the steps,
// so they go to the first and the last step.
QModelIndex TStepTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action == MoveHome || action == MoveEnd) && model() != nullptr &&
        model()->rowCount() > 0) {
        const int column = std::max(currentIndex().column(), 0);
        return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

// Qt's table tells assistive technology that its new current cell has the focus even when the
// focus is elsewhere: a key in the plot, which moves the row, would take a screen reader off the
// plot onto the table. The table's own part is left out then; the view's is kept.
void TStepTable::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void TStepTable::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    // After the focus events the toolkit sends for the table itself.
    QTimer::singleShot(0, this, &TStepTable::AnnounceCurrentCell);
}

void TStepTable::AnnounceCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    if (table == nullptr || table->tableInterface() == nullptr)
        return;
    QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (cell == nullptr)
        return;
    QAccessibleEvent focused(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

#include "moc_StepTable.cpp"
