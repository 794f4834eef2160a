// Paints a cell's text as its model shows it in a role of its own, where the model gives one (a
// long number cut short), and the display text elsewhere. The display text stays whole for what
// reads the model: copying, a screen reader, the tooltip's fallback.
#pragma once

#include <QStyledItemDelegate>

class TShownTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The model gives the shown texts in `role`.
    explicit TShownTextDelegate(int role, QObject *parent = nullptr);

protected:
    // Painting and the cell's size both take the text from here.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int role_;
};
