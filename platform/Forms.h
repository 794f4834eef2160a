// The base of the program's windows.
#pragma once

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);
};
