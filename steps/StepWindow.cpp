#include "StepWindow.h"

#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShowEvent>

#include <algorithm>
#include <vector>

TStepWindow::TStepWindow(const TRunRecord *record, QWidget *parent)
    : TForm(parent), record_(record), model_(record) {
    setupUi(this);
    setWindowFlag(Qt::Window);
    Table->setModel(&model_);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    // Each column is as wide as its widest text in the run, and the table scrolls sideways
    // instead: a column made narrower by hand would cut a number.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (const TPace &pace : kPaces)
        PaceBox->addItem(QString::fromUtf8(pace.text));

    connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { RowSelected(current.row()); });
    connect(Plot, &TConvergencePlot::rowPicked, this, [this](int row) { SelectRow(row); });
    connect(PlayButton, &QPushButton::clicked, this, EventHandler(this, &TStepWindow::PlayOrStop));
    // Escape closes the window, as it does a dialog.
    auto *close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    connect(PaceBox, &QComboBox::currentIndexChanged, this, [this] {
        if (Playing())
            timer_.setInterval(kPaces[static_cast<std::size_t>(Pace())].interval);
    });
    // Started anew after each tick's rows are shown, so two ticks never come closer than the
    // pace's interval, however late one of them was.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, EventHandler(this, &TStepWindow::PlayNextRow));
    Refresh();
}

void TStepWindow::SizeColumns() {
    const QFontMetrics metrics = Table->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < TStepTableModel::ColumnCount; ++column) {
        const int text = metrics.horizontalAdvance(model_.WidestText(column));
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
    SizeColumns();
    std::vector<Extended> differences;
    differences.reserve(static_cast<std::size_t>(record_->RowCount()));
    for (int row = 0; row < record_->RowCount(); ++row)
        differences.push_back(model_.Difference(row));
    Plot->SetDifferences(std::move(differences));
    setWindowTitle(record_->Recorded() ? QStringLiteral("Шаги итерации — ") + model_.RunName()
                                       : QStringLiteral("Шаги итерации"));
    ShowPlaying();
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

// Room for the plot at its usual size is the least worth opening beside the main window with.
void TStepWindow::showEvent(QShowEvent *event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        const QWidget *owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        PlaceBeside(this, owner, Plot->sizeHint().width());
    }
    TForm::showEvent(event);
}

int TStepWindow::CurrentRow() const {
    return Table->currentIndex().isValid() ? Table->currentIndex().row() : -1;
}

void TStepWindow::SelectRow(int row) {
    if (row < 0 || row >= model_.rowCount())
        return;
    const int before = CurrentRow();
    const QModelIndex index = model_.index(row, std::max(Table->currentIndex().column(), 0));
    Table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    Table->scrollTo(index);
    // The current row's change told the picture; a row selected again is told here, once.
    if (row == before)
        RowSelected(row);
}

void TStepWindow::RowSelected(int row) {
    if (row < 0)
        return;
    Plot->SetSelectedRow(row);
    emit rowSelected(row);
}

int TStepWindow::Pace() const {
    return std::max(PaceBox->currentIndex(), 0);
}

void TStepWindow::SetPace(int pace) {
    PaceBox->setCurrentIndex(std::clamp(pace, 0, static_cast<int>(kPaces.size()) - 1));
}

void TStepWindow::PlayOrStop() {
    if (Playing())
        Stop();
    else
        Play();
}

// The button says what it does next; with fewer than two rows there is nothing to play.
void TStepWindow::ShowPlaying() {
    const QString text =
        Playing() ? QStringLiteral("Остановить") : QStringLiteral("Показать по шагам");
    PlayButton->setText(text);
    PlayButton->setAccessibleName(text);
    PlayButton->setEnabled(model_.rowCount() > 1);
}

void TStepWindow::Play() {
    if (model_.rowCount() < 2 || Playing())
        return;
    if (CurrentRow() >= record_->LastRow() || CurrentRow() < 0)
        SelectRow(0);
    playing_ = true;
    qApp->installEventFilter(this);
    Table->setFocus(Qt::OtherFocusReason);
    ShowPlaying();
    // The button that says so has just lost the focus, so a screen reader is told.
    Announce(this, QStringLiteral("Показ по шагам начат"));
    timer_.start(kPaces[static_cast<std::size_t>(Pace())].interval);
}

void TStepWindow::Stop() {
    timer_.stop();
    if (!playing_)
        return;
    playing_ = false;
    qApp->removeEventFilter(this);
    ShowPlaying();
    Announce(this, QStringLiteral("Показ по шагам остановлен"));
}

void TStepWindow::PlayNextRow() {
    const TPace &pace = kPaces[static_cast<std::size_t>(Pace())];
    SelectRow(std::min(CurrentRow() + pace.rowsPerTick, record_->LastRow()));
    if (CurrentRow() >= record_->LastRow())
        Stop();
    else
        timer_.start(pace.interval);
}

// The button and the pace, with the pace's list, which is a window of its own.
bool TStepWindow::PartOfThePlayer(const QObject *watched) const {
    for (const QObject *object = watched; object != nullptr; object = object->parent())
        if (object == PlayButton || object == PaceBox)
            return true;
    return false;
}

// While playing, any key or click stops it; the button's own press is left to the button, which
// stops it when clicked, and the pace can be changed without stopping.
// The filter sees each event on its way to the window and then to the widget: only the widget
// tells whether the button was meant.
bool TStepWindow::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool input = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonDblClick;
    if (Playing() && input && watched->isWidgetType() && !PartOfThePlayer(watched))
        Stop();
    return TForm::eventFilter(watched, event);
}

void TStepWindow::closeEvent(QCloseEvent *event) {
    Stop();
    TForm::closeEvent(event);
    emit closed();
}
