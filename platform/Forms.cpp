#include "Forms.h"

TForm::TForm(QWidget *parent) : QWidget(parent) {}
