// The step window's table, over any table model: rows selected whole, Home and End to the first and
// last row, the selected rows copied as tab-separated text (Ctrl+C, or "Копировать" in its context
// menu) and the whole table saved as such a file ("Сохранить таблицу…" there).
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

    // Asks for a file, named after the window's title, and writes the whole table into it, header
    // first, as UTF-8 tab-separated text; a file that cannot be written is reported in the error
    // box and left as it was.
    void SaveTable();

    QAction *SaveAction() const { return save_; }

    void setModel(QAbstractItemModel *model) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void RowsChanged();
    QString SuggestedName() const;

    QAction *save_;
};
