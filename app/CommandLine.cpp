/*
 * Turns the arguments into one table on standard output, or one line on standard error and a
 * non-zero status. RunCommandLine sets up the Qt application, the floating-point unit and the
 * regional settings, parses, and answers help and version itself; anything else goes to Run. Run
 * checks the options, reads X with the regional separator, and writes either the comparison of the
 * formats or the StepTable of one. Each refusal passes through Fail, whose result travels back as
 * the exit status.
 */
#include "CommandLine.h"

#include "iteration/FormatRunOf.h"
#include "iteration/FormatRuns.h"
#include "iteration/FormatTexts.h"
#include "numbers/FloatingPointUnit.h"
#include "numbers/NumberText.h"
#include "picture/IterationPicture.h"
#include "picture/RunRecord.h"
#include "platform/QtTranslations.h"
#include "platform/RegionalSettings.h"
#include "steps/StepRows.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kDone = 0;
// Covers more than text that is no number: a negative X and an exception caught in RunCommandLine
// end with it too.
constexpr int kUnreadable = 1;
constexpr int kMisused = 2;

void Write(const std::string &text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Hands `status` back unchanged, so that a caller can report and leave in one return statement.
int Fail(const QString &message, int status) {
    const std::string line = "geometric-root: " + message.toStdString() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return status;
}

QString Quoted(const QString &text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// Built from kFormats, so the help text and the unknown-format message follow that table without
// edits here.
QString FormatList() {
    QStringList names;
    for (const TFormatDescriptor &format : kFormats)
        names.append(QString::fromUtf8(format.optionName));
    return names.join(QStringLiteral(", "));
}

// The same objects are registered with the parser and later used to look values up. The format and
// precision options carry defaults, so value() gives text for them even when they are absent; only
// isSet() tells whether the user gave them.
struct TOptions {
    QCommandLineOption compare{QStringLiteral("compare"),
                               QStringLiteral("Сравнение форматов для X: строка на каждый формат "
                                              "(формат, бит, шагов, окончание, корень, верных "
                                              "цифр, ошибка в единицах последнего разряда)."),
                               QStringLiteral("X")};
    QCommandLineOption steps{QStringLiteral("steps"),
                             QStringLiteral("Таблица шагов для X в одном формате, как её "
                                            "сохраняет окно шагов."),
                             QStringLiteral("X")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("Формат таблицы шагов: %1 (эталон); по умолчанию "
                                             "x87, формат окна.")
                                  .arg(FormatList()),
                              QStringLiteral("формат"), QStringLiteral("x87")};
    QCommandLineOption precision{QStringLiteral("precision"),
                                 QStringLiteral("Бит эталона, от %1 до %2; по умолчанию %3.")
                                     .arg(kLeastReferenceBits)
                                     .arg(kMostReferenceBits)
                                     .arg(kUsualReferenceBits),
                                 QStringLiteral("бит"), QString::number(kUsualReferenceBits)};
};

// An option given twice is a mistake: which of the two was meant is not for us to guess.
bool GivenTwice(const QCommandLineParser &parser, const TOptions &options, QString &name) {
    for (const QCommandLineOption *option :
         {&options.compare, &options.steps, &options.format, &options.precision}) {
        // An absent option yields at most its single default here, so more than one value means a
        // repeat: --steps 2 --steps 3 gives two. `name` is set only when the result is true.
        if (parser.values(*option).size() > 1) {
            name = option->names().constFirst();
            return true;
        }
    }
    return false;
}

// A format's step table as the step window saves it: for the x87 the record the main window's
// picture would write, its two pixel columns included, for another format its run.
std::string StepTable(const TFormatRun &run, const TTypedNumber &X, std::string_view separator) {
    TRunRecord record;
    // Takes the address of `record`, which is therefore declared first and outlives the rows.
    TStepRows rows(&record);
    if (run.Format() == TFormat::X87) {
        // Serves to get X as an Extended; `run` itself is not used further in this branch.
        // Dereferencing X() relies on Run having already refused an X that does not fit.
        const TFormatRunOf<Extended> x87(TFormat::X87, X, TFormatNumbers<Extended>());
        RecordIterations(*x87.X(), MainPictureSide, record);
        // Has to follow RecordIterations: the rows were made over a record that was still empty.
        rows.RunChanged();
    } else {
        rows.ShowFormatRun(&run);
    }
    return rows.WholeTable(separator);
}

// Mistakes in the options are looked for before X is read, so they decide the status when both are
// wrong: --compare abc --format x87 ends with 2, not 1.
int Run(const QCommandLineParser &parser, const TOptions &options) {
    QString twice;
    if (GivenTwice(parser, options, twice))
        return Fail(QStringLiteral("параметр --%1 дан дважды").arg(twice), kMisused);
    if (!parser.positionalArguments().isEmpty())
        return Fail(QStringLiteral("лишний аргумент %1; X идёт после --compare или --steps")
                        .arg(Quoted(parser.positionalArguments().constFirst())),
                    kMisused);
    const bool compare = parser.isSet(options.compare);
    // Equal flags mean that both options were given or neither was; exactly one is accepted.
    if (compare == parser.isSet(options.steps))
        return Fail(QStringLiteral("нужен один из параметров --compare X и --steps X "
                                   "(--help: справка)"),
                    kMisused);
    const QString formatName = parser.value(options.format);
    const std::optional<TFormat> format = FormatNamed(formatName.toStdString());
    // Asks isSet() because the format's text is never missing: without the option it is the
    // default x87.
    if (compare && parser.isSet(options.format))
        return Fail(QStringLiteral("--format выбирает формат таблицы шагов, он только для --steps"),
                    kMisused);
    if (!format)
        return Fail(QStringLiteral("неизвестный формат %1; форматы: %2")
                        .arg(Quoted(formatName), FormatList()),
                    kMisused);
    bool isNumber = false;
    const QString bitsText = parser.value(options.precision);
    const int bits = bitsText.toInt(&isNumber);
    // toInt clears isNumber for text that is no whole number and for one too large for an int, so
    // the range is tested only on a real value.
    if (!isNumber || bits < kLeastReferenceBits || bits > kMostReferenceBits)
        return Fail(QStringLiteral("бит эталона — целое от %1 до %2, а не %3")
                        .arg(kLeastReferenceBits)
                        .arg(kMostReferenceBits)
                        .arg(Quoted(bitsText)),
                    kMisused);

    const QString text = parser.value(compare ? options.compare : options.steps);
    // One separator serves both ways: X is read with it and the tables are written with it.
    const std::string separator = DecimalSeparator().toStdString();
    const std::optional<TTypedNumber> X = TTypedNumber::Read(text.toStdString(), separator);
    if (!X)
        return Fail(QStringLiteral("X не прочитано: %1 — это не число").arg(Quoted(text)),
                    kUnreadable);
    // Neither table has anything to say of a root that does not exist: the iteration's 0 for an X
    // below the tolerance is no root of a negative X.
    if (X->Negative() && !X->IsZero())
        return Fail(
            QStringLiteral("X меньше нуля: у %1 нет действительного корня").arg(Quoted(text)),
            kUnreadable);

    if (compare) {
        const TFormatRuns runs(*X, bits);
        Write(ComparisonTable(runs.Runs(), runs.X(), separator));
        return kDone;
    }
    const std::unique_ptr<TFormatRun> run = RunInFormat(*format, *X, bits);
    // Must come before StepTable, whose x87 branch dereferences the converted X.
    if (!run->Fits())
        return Fail(QStringLiteral("X не помещается в формат %1: |X| больше %2")
                        .arg(QString::fromStdString(FormatOptionName(*format)),
                             QString::fromStdString(WithSeparator(run->LargestText(), separator))),
                    kUnreadable);
    Write(StepTable(*run, *X, separator));
    return kDone;
}

} // namespace

// The program's own name is argv[0], so a count above 1 means at least one argument, even an
// unknown one, which the parser then reports.
bool CommandLineAsked(int argc, char *[]) {
    return argc > 1;
}

int RunCommandLine(int argc, char *argv[]) {
    // A QCoreApplication needs no display, unlike the window's application object; it must exist
    // before its arguments are read and translations are installed.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("geometric-root"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GEOMETRIC_ROOT_VERSION));
    InitFloatingPointUnit();
    ReadRegionalSettings();
    InstallQtTranslations(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Квадратный корень числа X геометрическими итерациями. Без параметров "
                       "открывает окно. С параметром --compare или --steps пишет таблицу в "
                       "стандартный вывод (UTF-8, столбцы через табуляцию, числа с десятичным "
                       "разделителем региональных настроек) и окна не открывает."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const TOptions options;
    parser.addOptions({options.compare, options.steps, options.format, options.precision});
    // parse() only reports success or failure, where process() would print and exit by itself; so
    // the messages and statuses stay with Fail, and help and version are handled below.
    if (!parser.parse(application.arguments()))
        return Fail(parser.errorText() + QStringLiteral(" (--help: справка)"), kMisused);
    // Comes before Run's checks, so --help beside an unreadable X still prints the help and
    // returns 0.
    if (parser.isSet(help)) {
        const std::string text = parser.helpText().toStdString();
        Write(text.ends_with('\n') ? text : text + '\n');
        return kDone;
    }
    if (parser.isSet(version)) {
        Write("geometric-root " GEOMETRIC_ROOT_VERSION "\n");
        return kDone;
    }
    // An exception from Run becomes a message and status 1 instead of ending the program abruptly.
    try {
        return Run(parser, options);
    } catch (const std::exception &error) {
        return Fail(QString::fromUtf8(error.what()), kUnreadable);
    }
}
