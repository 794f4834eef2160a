#include "StepWindow.h"

#include "platform/Application.h"
#include "platform/RegionalSettings.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <vector>

TStepWindow::TStepWindow(const TRunRecord *record, QWidget *parent)
    : TForm(parent), record_(record), model_(record) {
    setupUi(this);
    setWindowFlag(Qt::Window);
    Table->setModel(&model_);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    SizeColumns();

    connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { RowSelected(current.row()); });
    connect(Plot, &TConvergencePlot::rowPicked, this, [this](int row) { SelectRow(row); });
    connect(PlayButton, &QPushButton::clicked, this, EventHandler(this, &TStepWindow::PlayOrStop));
    // Escape closes the window, as it does a dialog.
    auto *close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    timer_.setInterval(kPlayInterval);
    connect(&timer_, &QTimer::timeout, this, EventHandler(this, &TStepWindow::PlayNextRow));
    Refresh();
}

void TStepWindow::SizeColumns() {
    const QFontMetrics metrics = Table->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < TStepTableModel::ColumnCount; ++column) {
        const int text = metrics.horizontalAdvance(TStepTableModel::WidestText(column));
        const int header =
            metrics.horizontalAdvance(model_.headerData(column, Qt::Horizontal).toString());
        Table->setColumnWidth(column, std::max(text, header) + padding);
    }
}

// Everything the window shows follows the record.
void TStepWindow::Refresh() {
    stale_ = false;
    Stop();
    model_.RunChanged();
    std::vector<Extended> differences;
    differences.reserve(static_cast<std::size_t>(record_->RowCount()));
    for (int row = 0; row < record_->RowCount(); ++row)
        differences.push_back(model_.Difference(row));
    Plot->SetDifferences(std::move(differences));
    setWindowTitle(record_->Recorded()
                       ? QStringLiteral("Шаги итерации — X = ") + FloatToStr(record_->X())
                       : QStringLiteral("Шаги итерации"));
    SelectRow(record_->LastRow());
    Table->AnnounceCurrentCell();
}

void TStepWindow::RunChanged() {
    if (isVisible())
        Refresh();
    else
        stale_ = true;
}

void TStepWindow::Open() {
    if (!isVisible()) {
        if (stale_)
            Refresh();
        else
            SelectRow(record_->LastRow());
        show();
    }
    raise();
    activateWindow();
    if (isActiveWindow()) {
        Table->setFocus(Qt::OtherFocusReason);
    } else {
        focusOnActivation_ = true;
    }
}

void TStepWindow::changeEvent(QEvent *event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && focusOnActivation_) {
        focusOnActivation_ = false;
        Table->setFocus(Qt::ActiveWindowFocusReason);
    }
}

int TStepWindow::CurrentRow() const {
    return Table->currentIndex().isValid() ? Table->currentIndex().row() : -1;
}

void TStepWindow::SelectRow(int row) {
    if (row < 0 || row >= model_.rowCount())
        return;
    const QModelIndex index = model_.index(row, std::max(Table->currentIndex().column(), 0));
    Table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    Table->scrollTo(index);
    // A reset model has no current row to change from, so the picture is told here as well.
    RowSelected(row);
}

void TStepWindow::RowSelected(int row) {
    if (row < 0)
        return;
    Plot->SetSelectedRow(row);
    emit rowSelected(row);
}

void TStepWindow::PlayOrStop() {
    if (Playing())
        Stop();
    else
        Play();
}

void TStepWindow::Play() {
    if (model_.rowCount() < 2)
        return;
    if (CurrentRow() >= record_->LastRow() || CurrentRow() < 0)
        SelectRow(0);
    qApp->installEventFilter(this);
    timer_.start();
}

void TStepWindow::Stop() {
    timer_.stop();
    qApp->removeEventFilter(this);
}

void TStepWindow::PlayNextRow() {
    SelectRow(CurrentRow() + 1);
    if (CurrentRow() >= record_->LastRow())
        Stop();
}

// While playing, any key or click stops it; the button's own press is left to the button, which
// stops it when clicked.
// The filter sees each event on its way to the window and then to the widget: only the widget
// tells whether the button was meant.
bool TStepWindow::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool input = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonDblClick;
    if (Playing() && input && watched->isWidgetType() && watched != PlayButton)
        Stop();
    return TForm::eventFilter(watched, event);
}

void TStepWindow::closeEvent(QCloseEvent *event) {
    Stop();
    TForm::closeEvent(event);
    emit closed();
}
