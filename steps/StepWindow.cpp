#include "StepWindow.h"

#include "iteration/FormatTexts.h"
#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/RegionalSettings.h"
#include "platform/WindowPlacement.h"
#include "steps/PlotLabels.h"
#include "steps/RunLevels.h"
#include "steps/ShownTextDelegate.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <vector>

namespace {

// As EventHandler: an exception leaving `handler` goes to the application's handling here.
template <typename Handler> void Guarded(Handler handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException();
    }
}

} // namespace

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
    for (const TFormatDescriptor &format : kFormats)
        FormatBox->addItem(QString(), static_cast<int>(format.format));
    FormatBox->setCurrentIndex(FormatBox->findData(static_cast<int>(TFormat::X87)));
    // The reference's bounds and usual bits are the runs' own, set before anyone listens.
    BitsBox->setRange(kLeastReferenceBits, kMostReferenceBits);
    BitsBox->setValue(kUsualReferenceBits);
    BitsBox->setAccessibleDescription(QStringLiteral("Точность эталона в битах, от %1 до %2")
                                          .arg(kLeastReferenceBits)
                                          .arg(kMostReferenceBits));
    Comparison->setModel(&comparison_);
    // The longest numbers shown short, so that every format's row fits the window.
    Comparison->setItemDelegate(
        new TShownTextDelegate(TComparisonModel::ShownTextRole, Comparison));
    Comparison->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Comparison->verticalHeader()->setDefaultSectionSize(Comparison->fontMetrics().height() + 4);
    Comparison->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(FormatBox, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { FormatChosen(index); }); });
    // Enter or a double-click on a format's row of the comparison shows that format's run.
    connect(Comparison, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        Guarded([&] {
            if (index.isValid() && index.row() < static_cast<int>(kFormats.size()))
                SetFormat(kFormats[static_cast<std::size_t>(index.row())].format);
        });
    });
    connect(BitsBox, &QSpinBox::valueChanged, this,
            [this](int bits) { emit referenceBitsChosen(bits); });

    connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { RowSelected(current.row()); });
    // The plot's marked row is the table's current one, and a row picked in the plot becomes it.
    Plot->SetSelectionModel(Table->selectionModel());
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
    // The table and the plot are filled when the window first opens.
    stale_ = true;
}

void TStepWindow::SizeColumns() {
    const QFontMetrics metrics = Table->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < model_.columnCount(); ++column) {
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
    ShowRuns();
    if (runs_ == nullptr)
        format_ = TFormat::X87;
    ShowFormat();
    SelectRow(LastShownRow());
    Table->AnnounceCurrentCell();
}

void TStepWindow::RunChanged(const TFormatRuns *runs) {
    runs_ = runs;
    if (isVisible())
        Refresh();
    else
        stale_ = true;
}

void TStepWindow::FormatRunsChanged(const TFormatRuns *runs) {
    if (!isVisible()) {
        runs_ = runs;
        stale_ = true;
        return;
    }
    const int row = CurrentRow();
    const bool showedRecord = ShowsRecord();
    runs_ = runs;
    ShowRuns();
    // The record's rows stay as they are when the table showed them before and shows them now.
    if (!showedRecord || !ShowsRecord())
        ShowTable();
    ShowAroundTable();
    SelectRow(std::clamp(row, 0, std::max(LastShownRow(), 0)));
}

// What the runs give beside the chosen one: the plot's levels of each, the comparison and the
// boxes that choose among them.
void TStepWindow::ShowRuns() {
    FindLevels();
    comparison_.ShowRuns(runs_);
    SizeComparison();
    FormatBox->setEnabled(runs_ != nullptr);
    BitsBox->setEnabled(runs_ != nullptr);
}

// The record's run is the x87's; another format's run is one of the runs.
const TFormatRun *TStepWindow::ShownRun() const {
    if (runs_ == nullptr || format_ == TFormat::X87)
        return nullptr;
    return &runs_->Run(format_);
}

QColor TStepWindow::FormatColour(TFormat format) {
    return QColor(QRgb{Described(format).colour});
}

// The x87's levels come from the record, as they did before there were other formats; the
// others' from their own values, decided exactly as the x87's are.
void TStepWindow::FindLevels() {
    levels_.clear();
    if (runs_ == nullptr)
        return;
    for (const auto &run : runs_->Runs())
        levels_.push_back(run->Format() == TFormat::X87 ? LevelsOfRecord(*record_)
                                                        : LevelsOfRun(*run));
}

QString TStepWindow::FormatSummaryText() const {
    return SummaryText(false);
}

// The summary, its root cut short as the comparison shows it where `shortRoot`.
QString TStepWindow::SummaryText(bool shortRoot) const {
    const TFormatRun *run = runs_ != nullptr ? &runs_->Run(format_) : nullptr;
    if (run == nullptr)
        return {};
    const std::string separator = DecimalSeparator().toStdString();
    const QString name = QString::fromStdString(FormatName(format_));
    const QString ending = QString::fromStdString(EndingText(*run, separator));
    if (!run->Fits() || run->NoRealRoot())
        return name + QStringLiteral(": ") + ending;
    const QString root = WithDecimalSeparator(run->RootText());
    return QStringLiteral("%1: %2 %3, %4, корень %5")
        .arg(name, QString::number(run->Steps()), StepsWord(run->Steps()), ending,
             shortRoot ? ShownRootText(root) : root);
}

// The table, the plot, the title and the summary of the chosen format's run.
void TStepWindow::ShowFormat() {
    ShowTable();
    ShowAroundTable();
}

void TStepWindow::ShowTable() {
    const TFormatRun *run = ShownRun();
    if (run != nullptr)
        model_.ShowFormatRun(run);
    else
        model_.RunChanged();
    SizeColumns();
}

// Everything of the chosen format's run but the table.
void TStepWindow::ShowAroundTable() {
    const TFormatRun *run = ShownRun();
    ShowPlot();
    QString title = QStringLiteral("Шаги итерации");
    if (record_->Recorded())
        title += QStringLiteral(" — ") + model_.RunName();
    if (run != nullptr)
        title += QStringLiteral(", ") + QString::fromStdString(FormatName(format_));
    setWindowTitle(title);
    for (int i = 0; i < FormatBox->count(); ++i) {
        const auto format = static_cast<TFormat>(FormatBox->itemData(i).toInt());
        const int bits = FormatPrecision(format, BitsBox->value());
        FormatBox->setItemText(
            i,
            QStringLiteral("%1, %2 бит").arg(QString::fromStdString(FormatName(format))).arg(bits));
    }
    FormatBox->setCurrentIndex(FormatBox->findData(static_cast<int>(format_)));
    // A root of thousands of digits would make the window as wide.
    const QString summary = FormatSummaryText();
    const QString shown = SummaryText(true);
    FormatSummary->setText(shown);
    FormatSummary->setToolTip(shown != summary ? summary : QString());
    // Read with the box's name as it takes the focus: its chosen format and that run's outcome.
    FormatBox->setAccessibleDescription(runs_ != nullptr ? FormatSummaryText()
                                                         : QStringLiteral("Формат чисел"));
    ShowPlaying();
}

// One line per format, the chosen one over the others; with no runs, the record's alone.
void TStepWindow::ShowPlot() {
    std::vector<Extended> differences;
    differences.reserve(static_cast<std::size_t>(record_->RowCount()));
    for (int row = 0; row < record_->RowCount(); ++row)
        differences.push_back(record_->Row(row).P - record_->Row(row).Q);
    if (runs_ == nullptr || levels_.size() != runs_->Runs().size()) {
        Plot->SetDifferences(std::move(differences));
        return;
    }
    std::vector<TPlotSeries> series;
    std::size_t primary = 0;
    for (std::size_t i = 0; i < runs_->Runs().size(); ++i) {
        const TFormatRun &run = *runs_->Runs()[i];
        QString name = QString::fromStdString(FormatName(run.Format()));
        if (!run.Fits())
            name += QStringLiteral(" — не помещается");
        series.push_back({name, FormatColour(run.Format()), levels_[i]});
        if (run.Format() == format_)
            primary = i;
    }
    const TFormatRun *run = &runs_->Run(format_);
    Plot->SetSeries(
        std::move(series), primary,
        [run](int row) { return PlotNumberText(run->DifferenceMagnitudeText(row, 3)); },
        format_ == TFormat::X87 ? std::move(differences) : std::vector<Extended>());
}

// Tall enough for every format's row, no more, whether the rows are there yet or not, so that
// the table and the plot keep their place when they come; on a small screen down to its header,
// the rows scrolling under it.
void TStepWindow::SizeComparison() {
    Comparison->resizeColumnsToContents();
    const int rows = static_cast<int>(kFormats.size());
    const int header =
        Comparison->horizontalHeader()->sizeHint().height() + 2 * Comparison->frameWidth();
    const int row = Comparison->verticalHeader()->defaultSectionSize();
    Comparison->setMinimumHeight(header);
    Comparison->setMaximumHeight(header + Comparison->horizontalScrollBar()->sizeHint().height() +
                                 rows * row);
}

void TStepWindow::FormatChosen(int index) {
    if (index >= 0)
        SetFormat(static_cast<TFormat>(FormatBox->itemData(index).toInt()));
}

void TStepWindow::SetFormat(TFormat format) {
    if (runs_ == nullptr)
        return;
    const bool fromRecord = ShowsRecord();
    const int row = CurrentRow();
    const bool atTheEnd = row == LastShownRow();
    format_ = format;
    Stop();
    ShowFormat();
    // The end of one run stands for the end of the other; any other row keeps its number.
    SelectRow(atTheEnd ? LastShownRow() : std::clamp(row, 0, std::max(LastShownRow(), 0)));
    // The picture shows the record's run: at its end while another format is shown.
    if (fromRecord && !ShowsRecord() && record_->Recorded())
        emit rowSelected(record_->LastRow());
    // Heard wherever the focus is: the box's own text says only the name.
    Announce(this, FormatSummaryText());
}

void TStepWindow::Open() {
    if (!isVisible()) {
        if (stale_)
            Refresh();
        else
            SelectRow(LastShownRow());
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
    if (ShowsRecord())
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
    if (CurrentRow() >= LastShownRow() || CurrentRow() < 0)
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
    SelectRow(std::min(CurrentRow() + pace.rowsPerTick, LastShownRow()));
    if (CurrentRow() >= LastShownRow())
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

void TStepWindow::paintEvent(QPaintEvent *event) {
    TForm::paintEvent(event);
    emit painted();
}

void TStepWindow::closeEvent(QCloseEvent *event) {
    Stop();
    TForm::closeEvent(event);
    emit closed();
}

#include "moc_StepWindow.cpp"
