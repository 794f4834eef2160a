/*
 * Builds the text one line at a time, the rows in the order given and repeated if the list repeats
 * them; WholeTable merely lists rows 0 to rowCount() - 1 and hands them on.
 */
#include "TabSeparated.h"

#include <QStringList>

QString TabSeparated(const QAbstractItemModel &model, const QList<int> &rows) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(model.headerData(column, Qt::Horizontal).toString());
    QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int row : rows) {
        // The header's cells are still in the list, and later the previous row's.
        cells.clear();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.data(model.index(row, column)).toString());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString WholeTable(const QAbstractItemModel &model) {
    QList<int> rows;
    rows.reserve(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(row);
    return TabSeparated(model, rows);
}
