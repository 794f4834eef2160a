// The image control: a widget that shows a picture.
#pragma once

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
};
