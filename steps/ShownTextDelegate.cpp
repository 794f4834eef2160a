/*
 * Lets Qt fill the cell's option first, since the base call sets the text too, then overwrites it.
 */
#include "ShownTextDelegate.h"

TShownTextDelegate::TShownTextDelegate(int role, QObject *parent)
    : QStyledItemDelegate(parent), role_(role) {}

void TShownTextDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant shown = index.data(role_);
    // A valid but empty string still replaces the text.
    if (shown.isValid())
        option->text = shown.toString();
}

#include "moc_ShownTextDelegate.cpp"
