/*
 * Renders a widget onto a paint device that draws nothing, and collects the text items the
 * painting produces. While QWidget::render runs, QPainter gets the engine from the device, reports
 * transform changes through updateState, and passes text to drawTextItem, which places it with the
 * transform last kept. The list is read after render has returned, so it holds the whole painting.
 */
#include "PaintedTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTransform>
#include <QWidget>

namespace {

// Keeps the texts and draws nothing else.
class TTextRecorder : public QPaintEngine {
public:
    // Claiming every feature makes QPainter pass the transform on as state instead of applying it
    // itself, so drawTextItem has to map its coordinates.
    TTextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }

    void drawTextItem(const QPointF &position, const QTextItem &item) override {
        const QFontMetricsF metrics(item.font());
        // Qt gives the baseline, not the top: at y 20 with ascent 12 and descent 3 the box runs
        // from 8 to 23.
        const QRectF box(position.x(), position.y() - metrics.ascent(), item.width(),
                         metrics.ascent() + metrics.descent());
        texts.append(
            {item.text(), transform_.map(position), item.width(), transform_.mapRect(box)});
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}

    QList<TPaintedText> texts;

private:
    QTransform transform_;
};

// A device the size of `widget` with its resolution, so that its fonts measure as on the screen.
class TTextDevice : public QPaintDevice {
public:
    explicit TTextDevice(const QWidget &widget) : widget_(widget) {}

    QPaintEngine *paintEngine() const override { return &recorder; }

    // Mutable because paintEngine() is const but must return a pointer to a non-const engine.
    mutable TTextRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return widget_.width();
        case PdmHeight:
            return widget_.height();
        case PdmWidthMM:
            return widget_.widthMM();
        case PdmHeightMM:
            return widget_.heightMM();
        case PdmNumColors:
            return widget_.colorCount();
        case PdmDepth:
            return widget_.depth();
        case PdmDpiX:
            return widget_.logicalDpiX();
        case PdmDpiY:
            return widget_.logicalDpiY();
        case PdmPhysicalDpiX:
            return widget_.physicalDpiX();
        case PdmPhysicalDpiY:
            return widget_.physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This metric carries the ratio multiplied by the scale factor, so the bare factor
            // stands for a ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget &widget_;
};

} // namespace

QList<TPaintedText> PaintedTexts(QWidget &widget) {
    TTextDevice device(widget);
    widget.render(&device);
    return device.recorder.texts;
}
