// Tests of the record a run's picture writes and of the step table over it: every pair of sides
// against pairs computed here with plain long double arithmetic, the texts of every column, the
// tab-separated copy, and the model checked by Qt's own model tester.
#include "iteration/GeometricRoot.h"
#include "picture/IterationPicture.h"
#include "picture/RunRecord.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTableModel.h"
#include "steps/StepTexts.h"
#include "tests/support/PlainNumberReader.h"
#include "tests/support/TestMain.h"
#include "tests/support/UserLocale.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Recomputes a run's pairs of sides with its own loop and tolerance, then holds the record and the
// table model against them. DrawRun fills a TRunRecord through a temporary control, and
// TStepTableModel reads that record, so the record must be drawn before its rows are asked for and
// must outlive the model. Number texts depend on the regional separator: a test sets the locale
// and rereads the settings first, and cleanup puts both back. Fixed texts for chosen values of X
// back up the computed ones, and the last tests reuse one record for several runs.
constexpr Extended kTolerance = 1e-17L;

struct TPair {
    Extended P;
    Extended Q;
};

// The pairs of sides written out afresh: start at (1, X); replace while the sides differ by more
// than the tolerance; a replacement that changes neither side is the last one.
std::vector<TPair> PairsWrittenOut(Extended X) {
    std::vector<TPair> pairs = {{1.0L, X}};
    // The comparison is strict: X equal to the tolerance still iterates, while anything smaller,
    // zero and negatives included, keeps the starting pair alone.
    if (X < kTolerance)
        return pairs;
    Extended p = 1.0L;
    Extended q = X;
    // For X = 1 the sides are equal from the start, so the loop never runs and one pair remains.
    while (Abs(p - q) > kTolerance) {
        const Extended nextP = (p + q) / 2.0L;
        // Q comes from the new P, not the old one, which keeps the area at X up to rounding: for X
        // = 4, P becomes 2.5 and Q becomes 4 / 2.5 = 1.6.
        const Extended nextQ = X / nextP;
        // Must be worked out before p and q are overwritten. For X = 20000 the sides can rest on
        // neighbouring values near 141.4, which lie 2^-56, about 1.4e-17, apart. That is more than
        // the tolerance, so without this test the loop would not end.
        const bool atRest = nextP == p && nextQ == q;
        p = nextP;
        q = nextQ;
        // Added before the break, so the replacement that changed nothing still counts as a row.
        pairs.push_back({p, q});
        if (atRest)
            break;
    }
    return pairs;
}

// The run's picture, drawn into a control of the window's designed size, writing `record`.
void DrawRun(Extended X, TRunRecord &record) {
    TImage image;
    // The size matters to the pixel columns, whose expected values are worked out for a picture
    // 513 pixels wide.
    image.resize(521, 513);
    DrawIterations(&image, X, &record);
}

// The cell's text stands for the value, by the tests' own exact reader.
bool CellStandsFor(const QString &text, Extended value) {
    return StandsFor(text.toStdString(), DecimalSeparator().toStdString(), value);
}

// Writes with the program's own ShortestText, so a match shows that the cell holds the right
// value. CellStandsFor checks the writing itself by other means.
QString Shortest(Extended value) {
    return QString::fromStdString(ShortestText(value, DecimalSeparator().toStdString()));
}

} // namespace

class StepTableTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after each test function and each of its data rows, also
    // after a failed one.
    void cleanup();

    void pairsAgainstAnIndependentComputation_data();
    void pairsAgainstAnIndependentComputation();
    void largestExtendedFirstAndLastRows();
    void documentedPairsForFour();
    void belowTheToleranceRowZeroAlone_data();
    void belowTheToleranceRowZeroAlone();
    void copiedTextForTwo_data();
    void copiedTextForTwo();
    void modelTesterAcrossRuns();
    void aLaterRunReusesTheRecord();
};

void StepTableTest::cleanup() {
    // A failed check returns from its test early, so the locale is put back here and not at the
    // end of the tests. The settings are read again afterwards, or the old separator would stay in
    // use.
    SetUserLocale("C");
    ReadRegionalSettings();
}

void StepTableTest::pairsAgainstAnIndependentComputation_data() {
    QTest::addColumn<Extended>("X");
    QTest::addColumn<QByteArray>("locale");

    QTest::newRow("2") << Extended(2.0L) << QByteArray("C");
    QTest::newRow("4: ends with equal sides") << Extended(4.0L) << QByteArray("C");
    QTest::newRow("20000: ends on a replacement that changes neither side")
        << Extended(20000.0L) << QByteArray("C");
    QTest::newRow("1e-17: the tolerance iterates, 32 rows of zero-wide rectangles")
        << kTolerance << QByteArray("C");
    QTest::newRow("0.5: below 1") << Extended(0.5L) << QByteArray("C");
    QTest::newRow("100, comma separator") << Extended(100.0L) << QByteArray("de_DE.UTF-8");
    QTest::newRow("1e300: hundreds of rows") << Extended(1e300L) << QByteArray("C");
    QTest::newRow("the largest Extended: 8199 rows")
        << std::numeric_limits<Extended>::max() << QByteArray("C");
}

// Every row and every column, compared exactly where the value is exact.
void StepTableTest::pairsAgainstAnIndependentComputation() {
    QFETCH(Extended, X);
    QFETCH(QByteArray, locale);
    // The locale has to be set and read before any text is made, since both the cells and the
    // expected texts use the separator in force.
    SetUserLocale(locale);
    ReadRegionalSettings();

    TRunRecord record;
    DrawRun(X, record);
    TStepTableModel model(&record);
    const std::vector<TPair> pairs = PairsWrittenOut(X);
    // Starts at a value no run can give, so a count left unset would fail the comparison with
    // LastRow.
    std::int32_t count = -1;
    const Extended root = GeometricRoot(X, count);

    QCOMPARE(record.RowCount(), int(pairs.size()));
    QCOMPARE(record.LastRow(), count);
    QCOMPARE(model.rowCount(), int(pairs.size()));
    QCOMPARE(model.columnCount(), 8);
    const Extended sqrtX = SquareRoot(X);
    const Extended W = 513;
    // Scales the longer starting side to 513 pixels. For X = 2, f is 256.5: row 0 is 513 wide, and
    // its height of 256.5 rounds to the even 256.
    const Extended f = X > 1 ? W / X : W;
    std::vector<qsizetype> longest(8, 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        const Extended p = pairs[std::size_t(row)].P;
        const Extended q = pairs[std::size_t(row)].Q;
        QCOMPARE(record.Row(row).P, p);
        QCOMPARE(record.Row(row).Q, q);
        const Extended error = p - sqrtX;
        // The final pair has no rectangle, so its two pixel cells stay empty.
        const bool drawn = row < count;
        // The empty text in the sixth place only keeps the columns aligned; the digits are checked
        // by their bounds further down.
        const QStringList expected = {QString::number(row),
                                      Shortest(p),
                                      Shortest(q),
                                      Shortest(p - q),
                                      Shortest(error),
                                      QString(),
                                      drawn ? QString::number(int(RoundToEven(f * q))) : QString(),
                                      drawn ? QString::number(int(RoundToEven(f * p))) : QString()};
        for (int column = 0; column < 8; ++column) {
            const QString text = model.data(model.index(row, column)).toString();
            longest[std::size_t(column)] = std::max(longest[std::size_t(column)], text.size());
            QVERIFY2(
                text.size() <= model.WidestText(column).size(),
                qPrintable(QStringLiteral("row %1 column %2: %3").arg(row).arg(column).arg(text)));
            if (column == TStepRows::DigitsColumn)
                continue;
            QCOMPARE(text, expected[column]);
        }
        QVERIFY2(CellStandsFor(model.Text(row, TStepRows::PColumn), p), qPrintable(expected[1]));
        QVERIFY2(CellStandsFor(model.Text(row, TStepRows::DifferenceColumn), p - q),
                 qPrintable(expected[3]));

        // A whole number of digits d: |error| / √X at most 10^-d and above 10^-(d + 1).
        const QString digits = model.Text(row, TStepRows::DigitsColumn);
        // An exact P has to be split off first, because the logarithm of a zero error is not
        // finite.
        if (error == 0) {
            QCOMPARE(digits, QStringLiteral("все"));
        } else {
            bool whole = false;
            const int d = digits.toInt(&whole);
            QVERIFY2(whole && d >= 0,
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(digits)));
            // For X = 4, row 2 has P = 2.05: the error 0.05 over the root 2 is 0.025, whose
            // negative logarithm is 1.6, so d must be 1.
            const Extended ratio = Abs(error) / sqrtX;
            // Zero digits have no lower bound, because the error may exceed the root: for X = 100,
            // row 1 has P = 50.5 and a ratio of 4.05. The 1e-12 leaves room for rounding in the
            // logarithm.
            QVERIFY2(d == 0 || -Log10(ratio) >= d - 1e-12L,
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(digits)));
            QVERIFY2(-Log10(ratio) < d + 1 + 1e-12L,
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(digits)));
        }
    }
    // Each column's widest text is as long as its longest cell.
    for (int column = 1; column < 8; ++column)
        if (longest[std::size_t(column)] > 3)
            QCOMPARE(model.WidestText(column).size(), longest[std::size_t(column)]);
    // Row n's mean is the root the window shows.
    QCOMPARE((record.Row(count).P + record.Row(count).Q) / 2, root);
}

void StepTableTest::largestExtendedFirstAndLastRows() {
    TRunRecord record;
    DrawRun(std::numeric_limits<Extended>::max(), record);
    TStepTableModel model(&record);
    const std::vector<TPair> pairs = PairsWrittenOut(std::numeric_limits<Extended>::max());

    QCOMPARE(model.rowCount(), 8199);
    // P = 1 is so small beside X that its scaled height rounds to 0 pixels, while Q fills all 513.
    const QStringList first = {"0",
                               "1",
                               "1.189731495357231765e+4932",
                               "-1.189731495357231765e+4932",
                               "-1.0907481356194159294e+2466",
                               "0",
                               "513",
                               "0"};
    for (int column = 0; column < 8; ++column)
        QCOMPARE(model.Text(0, column), first[column]);
    for (const int row : {0, 1, 2, 8196, 8197, 8198}) {
        QCOMPARE(record.Row(row).P, pairs[std::size_t(row)].P);
        QCOMPARE(record.Row(row).Q, pairs[std::size_t(row)].Q);
    }
    // The sides at rest on the two neighbours of the root, the one with the even significand P.
    const TStepRow &last = record.Row(8198);
    QCOMPARE(last.P, pairs.back().P);
    // Q is the very next value below P, yet at this size one step is far wider than the tolerance.
    // The run therefore ends by coming to rest, not by the sides getting close enough.
    QCOMPARE(NextAfter(last.P, 0.0L), last.Q);
    QCOMPARE(model.Text(8198, TStepRows::WidthColumn), QString());
    QCOMPARE(model.Text(8198, TStepRows::HeightColumn), QString());
    // An empty cell and a "0" differ: row 8198 was not drawn, while row 8197 was drawn with a
    // width that rounds to nothing.
    QCOMPARE(model.Text(8197, TStepRows::WidthColumn), QStringLiteral("0"));
    // P rests one step from the root, a relative error of 2^-64 or about 5.4e-20. That lies
    // between 1e-20 and 1e-19, hence 19 digits.
    QCOMPARE(model.Text(8198, TStepRows::DigitsColumn), QStringLiteral("19"));
    // The widest texts hold the longest exact values of the run, exponents whole.
    QCOMPARE(model.WidestText(TStepRows::QColumn).size(),
             QStringLiteral("1.09074813561941592716e+2466").size());
}

// The pairs for X = 4 as documented with 21 significant digits, each read to its Extended.
void StepTableTest::documentedPairsForFour() {
    // The L suffix is essential: without it the literals would be rounded to double first and lose
    // their last digits.
    const std::vector<TPair> documented = {{1.0L, 4.0L},
                                           {2.5L, 1.60000000000000000002L},
                                           {2.04999999999999999996L, 1.95121951219512195126L},
                                           {2.00060975609756097572L, 1.99939042974702834495L},
                                           {2.00000009292229466028L, 1.99999990707770965701L},
                                           {2.00000000000000215865L, 1.99999999999999784135L},
                                           {2.0L, 2.0L}};
    TRunRecord record;
    DrawRun(4, record);
    TStepTableModel model(&record);
    QCOMPARE(model.rowCount(), int(documented.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(record.Row(row).P, documented[std::size_t(row)].P);
        QCOMPARE(record.Row(row).Q, documented[std::size_t(row)].Q);
    }
    QCOMPARE(model.Text(6, TStepRows::DifferenceColumn), QStringLiteral("0"));
    QCOMPARE(model.Text(6, TStepRows::DigitsColumn), QStringLiteral("все"));
    // The scale is 513 / 4 = 128.25, so both sides lie next to 256.5. Q is a hair below 2 and
    // rounds down to 256, while P is a hair above and rounds up to 257.
    QCOMPARE(model.Text(5, TStepRows::WidthColumn), QStringLiteral("256"));
    QCOMPARE(model.Text(5, TStepRows::HeightColumn), QStringLiteral("257"));
}

void StepTableTest::belowTheToleranceRowZeroAlone_data() {
    QTest::addColumn<Extended>("X");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("-4: no root, so no error and no digits")
        << Extended(-4.0L) << QStringList({"0", "1", "-4", "5", "", "", "", ""});
    // The error can still be given, 1 - 0 = 1, but the digits need a division by the root.
    QTest::newRow("0: the root is 0, so no digits")
        << Extended(0.0L) << QStringList({"0", "1", "0", "1", "1", "", "", ""});
    // The root is about 3.2e-9, so P = 1 is off by some 3e8 times the root. The negative logarithm
    // would be about -8.5, and the count stops at 0.
    QTest::newRow("just below the tolerance: P far above the root, 0 digits, not negative")
        << NextAfter(kTolerance, 0.0L)
        << QStringList({"0", "1", "9.999999999999999999e-18", "0.99999999999999999",
                        "0.99999999683772233984", "0", "", ""});
    // Not below the tolerance, but the sides already agree, so this run has row 0 alone too.
    QTest::newRow("1: equal sides, no replacement")
        << Extended(1.0L) << QStringList({"0", "1", "1", "0", "0", "все", "", ""});
}

void StepTableTest::belowTheToleranceRowZeroAlone() {
    QFETCH(Extended, X);
    QFETCH(QStringList, texts);

    TRunRecord record;
    DrawRun(X, record);
    TStepTableModel model(&record);
    QCOMPARE(model.rowCount(), 1);
    QStringList shown;
    for (int column = 0; column < 8; ++column)
        shown.append(model.Text(0, column));
    QCOMPARE(shown, texts);
}

void StepTableTest::copiedTextForTwo_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("separator");

    QTest::newRow("full stop") << QByteArray("C") << ".";
    QTest::newRow("comma") << QByteArray("de_DE.UTF-8") << ",";
}

// Header first, a tab between cells, a newline after each row; the regional separator.
void StepTableTest::copiedTextForTwo() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, separator);
    SetUserLocale(locale);
    ReadRegionalSettings();

    TRunRecord record;
    DrawRun(2, record);
    TStepTableModel model(&record);
    // Written with full stops throughout; the separator of the data row is put in afterwards. In
    // row 5 P equals the rounded root while Q is its neighbour, so all digits count as correct
    // although P − Q is not 0.
    QString expected = QStringLiteral(
        "Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр\tШирина, пикс.\tВысота, пикс.\n"
        "0\t1\t2\t-1\t-0.41421356237309504876\t0\t513\t256\n"
        "1\t1.5\t1.3333333333333333334\t0.16666666666666666663\t0.085786437626904951236\t1\t"
        "342\t385\n"
        "2\t1.4166666666666666667\t1.4117647058823529411\t0.004901960784313725639\t"
        "0.0024531042935716179752\t2\t362\t363\n"
        "3\t1.4142156862745098039\t1.4142114384748700174\t4.247799639786544075e-06\t"
        "2.1239014147551556547e-06\t5\t363\t363\n"
        "4\t1.4142135623746899106\t1.414213562371500187\t3.1897235503938747847e-12\t"
        "1.5948618294070460166e-12\t11\t363\t363\n"
        "5\t1.4142135623730950488\t1.4142135623730950489\t-1.084202172485504434e-19\t0\tвсе\t\t\n");
    // The separator in the numbers, not in the header's "пикс.".
    const qsizetype body = expected.indexOf(QLatin1Char('\n'));
    expected = expected.left(body) + expected.mid(body).replace(QLatin1Char('.'), separator);
    QCOMPARE(model.TabSeparated({0, 1, 2, 3, 4, 5}), expected);

    const QString lines = model.TabSeparated({2, 4});
    // The header line comes with any choice of rows, so two rows give three line ends.
    QCOMPARE(lines.count(QLatin1Char('\n')), 3);
    QVERIFY(lines.startsWith(QStringLiteral("Шаг\t")));
    QVERIFY(lines.endsWith(QStringLiteral("\t11\t363\t363\n")));
}

void StepTableTest::modelTesterAcrossRuns() {
    TRunRecord record;
    TStepTableModel model(&record);
    // Watches the model's signals and checks its consistency on each change, reporting trouble as
    // a failure of this test. Declared after the model, it is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // The runs have 7 rows, then hundreds, then 1, then 6, so the model has to both grow and
    // shrink.
    for (const Extended X : {4.0L, 1e300L, -4.0L, 2.0L}) {
        DrawRun(X, record);
        // Called once the record is complete, so that the model announces the new rows and the
        // tester checks them.
        model.RunChanged();
        QCOMPARE(model.rowCount(), record.RowCount());
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("P − Q"));
    }
}

// The record keeps its storage: a long run, then a short one, then the long one again.
void StepTableTest::aLaterRunReusesTheRecord() {
    TRunRecord record;
    DrawRun(1e4932L, record);
    QCOMPARE(record.RowCount(), 8198);
    // Only the address is kept, for the comparison at the end; the row is not read through it
    // after later runs.
    const TStepRow *storage = &record.Row(0);
    DrawRun(2, record);
    QCOMPARE(record.RowCount(), 6);
    // Reads the short run's last row, to show that nothing of the long run is left in the reused
    // storage.
    QCOMPARE(record.Row(5).P, PairsWrittenOut(2).back().P);
    DrawRun(1e4932L, record);
    // The same address means that neither the short run nor the second long one moved the rows to
    // new memory.
    QCOMPARE(&record.Row(0), storage);
}

GEOMETRIC_ROOT_TEST_MAIN(StepTableTest)
#include "StepTableTest.moc"
