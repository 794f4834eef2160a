// Any table model's rows as a spreadsheet takes them when pasted: the header line first, cells
// separated by tabs, each line ended by a newline, the texts as the model's headerData and data
// give them.
#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

QString TabSeparated(const QAbstractItemModel &model, const QList<int> &rows);
// The same for every row.
QString WholeTable(const QAbstractItemModel &model);
