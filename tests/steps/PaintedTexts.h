// The texts a widget paints, read from its painting rather than from the code that makes them:
// the widget is rendered onto a device whose paint engine keeps each text and where it stands.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QWidget;

struct TPaintedText {
    QString text;
    QPointF baselineStart; // the left end of its baseline, in the widget's pixels
    double width = 0;      // how far it runs along the baseline, in pixels
    // The box its font's ascent and descent give it along that length, turned as it was painted
    // (the y axis's title stands upright), in the widget's pixels.
    QRectF box;
};

// What `widget` paints at its present size, in the order painted.
QList<TPaintedText> PaintedTexts(QWidget &widget);
