// The step window's table: rows selected whole, Home and End to the first and last row, and the
// selected rows copied as tab-separated text (Ctrl+C, or "Копировать" in its context menu).
#pragma once

#include <QAction>
#include <QList>
#include <QTableView>

class TStepTable : public QTableView {
    Q_OBJECT

public:
    explicit TStepTable(QWidget *parent = nullptr);

    // The selected rows, in order.
    QList<int> SelectedRows() const;

    // Puts the selected rows, the header line first, onto the clipboard as tab-separated text.
    void CopySelection();

    // Tells assistive technology that the current cell has the focus, when the table has it: the
    // table's own focus event, which comes after its cell's, would leave a screen reader on the
    // table instead of the row.
    void AnnounceCurrentCell();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
};
