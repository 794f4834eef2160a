#include "StepTable.h"

#include "steps/StepTableModel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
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
    setContextMenuPolicy(Qt::ActionsContextMenu);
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
    const auto *steps = qobject_cast<const TStepTableModel *>(model());
    const QList<int> rows = SelectedRows();
    if (steps == nullptr || rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(steps->TabSeparated(rows));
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
