// The real window abused: a thousand runs in a row with texts from the fuzz corpus, random numbers
// and megabyte texts, with text typed into the result fields before each run. Every result is
// checked against the number-text functions and the root iteration, and the resident memory after
// the runs against its level after the first run.
#include "iteration/GeometricRoot.h"
#include "mainwindow/Unit1.h"
#include "numbers/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "tests/support/ExtendedDraws.h"
#include "tests/support/TestMain.h"
#include "tests/support/WindowTesting.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace {

const QString kCannotCompute = QStringLiteral("Не могу вычислить корень");
constexpr int kRuns = 1000;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr long kAllowedGrowth = 5 << 20;

// AddressSanitizer holds freed memory in its quarantine, so resident memory says nothing there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryComparable = false;
#else
constexpr bool kMemoryComparable = true;
#endif

// The process's resident memory once the allocator has handed back what is free: the C library
// keeps the heap that a megabyte text leaves behind, which is not memory the program holds.
long ResidentBytes() {
#ifdef _WIN32
    _heapmin();
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return -1;
    return static_cast<long>(counters.WorkingSetSize);
#else
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

std::vector<QByteArray> CorpusTexts() {
    std::vector<QByteArray> texts;
    for (const char *folder : {SEED_CORPUS_DIR, REGRESSIONS_DIR}) {
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.')
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            texts.emplace_back(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    return texts;
}

// The texts of the runs, drawn from a fixed start so that a failure can be repeated.
class AbuseTexts {
public:
    AbuseTexts() : corpus_(CorpusTexts()) {}

    bool HasCorpus() const { return !corpus_.empty(); }

    QString ForRun(int run) {
        if (run == 0)
            return QStringLiteral("4");
        if (run % 100 == 50)
            return Megabyte(run / 100);
        const int kind = Uniform(0, 99);
        if (kind < 30)
            return QString::fromUtf8(CorpusText());
        if (kind < 45)
            return QString::fromUtf8(Mutated(CorpusText()));
        if (kind < 70)
            return Written(LogUniform(1e-20L, 1e20L));
        if (kind < 90)
            return Written(BitPattern());
        return Written(-LogUniform(1e-20L, 1e4932L));
    }

    // Short texts for typing into a result field, or nothing.
    QString Junk() {
        static const char *const junk[] = {"junk", "8197", "-1E2466", "0,5", "  ", "NAN"};
        return Uniform(0, 1) == 0 ? QString() : QString::fromLatin1(junk[Uniform(0, 5)]);
    }

    static QString Megabyte(int which) {
        const QString m(kMegabyte, QLatin1Char('0'));
        switch (which % 7) {
        case 0:
            return QStringLiteral("3.") + QString(kMegabyte, QLatin1Char('3'));
        case 1:
            return QString(kMegabyte / 2, QLatin1Char(' ')) + QStringLiteral("4") +
                   QString(kMegabyte / 2, QLatin1Char(' '));
        case 2:
            return QString(kMegabyte, QLatin1Char('9')) + QStringLiteral("x");
        case 3:
            return QStringLiteral("1") + m;
        case 4:
            return QStringLiteral("0.") + m + QStringLiteral("1e4999");
        case 5:
            return QStringLiteral("-1.") + QString(kMegabyte, QLatin1Char('5'));
        default:
            return QString(kMegabyte, QChar(0x0416));
        }
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }

    const QByteArray &CorpusText() {
        return corpus_[static_cast<std::size_t>(Uniform(0, static_cast<int>(corpus_.size()) - 1))];
    }

    QByteArray Mutated(QByteArray text) {
        const char bytes[] = " +-.,eE0159x\t";
        const char byte = bytes[Uniform(0, sizeof bytes - 2)];
        const int at = Uniform(0, static_cast<int>(text.size()));
        if (Uniform(0, 1) == 0 || text.isEmpty() || at == text.size())
            text.insert(at, byte);
        else
            text[at] = byte;
        return text;
    }

    Extended LogUniform(Extended low, Extended high) { return ::LogUniform(generator_, low, high); }

    // Any finite Extended, subnormals included, of either sign.
    Extended BitPattern() {
        const int exponent = Uniform(-16445, 16383);
        const Extended x =
            std::ldexp(std::uniform_real_distribution<long double>(1, 2)(generator_), exponent);
        return IsFinite(x) ? (Uniform(0, 7) == 0 ? -x : x) : 4;
    }

    // The value in one of the ways a user writes a number: 1 to 21 significant digits, fixed or
    // scientific, sometimes with blanks or a plus sign around it.
    QString Written(Extended value) {
        char buffer[96];
        const int digits = Uniform(1, 21);
        std::snprintf(buffer, sizeof buffer, Uniform(0, 1) == 0 ? "%.*Lg" : "%.*Le", digits - 1,
                      static_cast<long double>(value));
        QString text = QString::fromLatin1(buffer);
        if (Uniform(0, 9) == 0)
            text = QStringLiteral("  ") + text + QStringLiteral(" ");
        if (Uniform(0, 9) == 0 && !text.startsWith(QLatin1Char('-')))
            text.prepend(QLatin1Char('+'));
        return text;
    }

    std::mt19937_64 generator_{20261216};
    std::vector<QByteArray> corpus_;
};

QString Shown(const QString &text) {
    return text.size() <= 60
               ? text
               : text.left(60) + QStringLiteral("... (%1 characters)").arg(text.size());
}

} // namespace

class WindowAbuseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void thousandRunsInARow();

private:
    void RunAndCheck(int run, const QString &text, AbuseTexts &junk);
    TForm1 *form() const { return window_->Form(); }

    std::unique_ptr<TWindowFixture> window_;
};

void WindowAbuseTest::initTestCase() {
    window_ = std::make_unique<TWindowFixture>();
    QVERIFY(window_->Show());
}

void WindowAbuseTest::cleanupTestCase() {
    window_.reset();
}

// One run as the user makes it, then each field against what the number-text functions and the
// root iteration give for the text the window holds.
void WindowAbuseTest::RunAndCheck(int run, const QString &text, AbuseTexts &junk) {
    EnterText(form()->EdX, text);
    for (QLineEdit *field : {form()->EdCT, form()->EdSqrt, form()->EdMath, form()->EdAE})
        EnterText(field, junk.Junk());
    if (run % 100 == 50)
        form()->EdAE->setText(QString(kMegabyte, QLatin1Char('x')));

    const QImage before = form()->Image1->Picture() ? form()->Image1->Picture()->Image() : QImage();
    window_->boxes.clear();
    QTest::mouseClick(form()->Button1, Qt::LeftButton);
    QCoreApplication::processEvents();

    const QString where = QStringLiteral("run %1, X = \"%2\"").arg(run).arg(Shown(text));
    const std::string separator = DecimalSeparator().toStdString();
    const QByteArray utf8 = form()->EdX->text().toUtf8();
    const QStringList results = {form()->EdCT->text(), form()->EdSqrt->text(),
                                 form()->EdMath->text(), form()->EdAE->text()};
    Extended x = 0;
    if (!TryStrToFloat(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), x,
                       separator)) {
        QVERIFY2(results == QStringList(4), qPrintable(where));
        QVERIFY2(window_->boxes.isEmpty(), qPrintable(where));
        if (!before.isNull())
            QVERIFY2(form()->Image1->Picture()->Image() == before,
                     qPrintable(where + QStringLiteral(": picture changed")));
        return;
    }
    QVERIFY2(form()->Image1->Picture() != nullptr, qPrintable(where));
    QVERIFY2(form()->Image1->width() == form()->Image1->height(), qPrintable(where));
    if (x < 0) {
        QVERIFY2(results == QStringList(4), qPrintable(where));
        QVERIFY2(window_->boxes.size() == 1, qPrintable(where));
        QCOMPARE(window_->boxes.front().kind, TMessageKind::Information);
        QCOMPARE(window_->boxes.front().text, kCannotCompute);
        return;
    }
    std::int32_t count = 0;
    const Extended root = GeometricRoot(x, count);
    const Extended platformRoot = SquareRoot(x);
    const QStringList expected = {
        QString::fromStdString(IntToStr(std::int64_t{count})),
        QString::fromStdString(FloatToStr(root, separator)),
        QString::fromStdString(FloatToStr(platformRoot, separator)),
        QString::fromStdString(FloatToStr(root - platformRoot, separator)),
    };
    QVERIFY2(results == expected, qPrintable(where + QStringLiteral(": ") + results.join(u' ') +
                                             QStringLiteral(" instead of ") + expected.join(u' ')));
    QVERIFY2(window_->boxes.isEmpty(), qPrintable(where));
}

void WindowAbuseTest::thousandRunsInARow() {
    AbuseTexts texts;
    QVERIFY(texts.HasCorpus());
    long afterFirstRun = 0;
    for (int run = 0; run < kRuns; ++run) {
        RunAndCheck(run, texts.ForRun(run), texts);
        if (QTest::currentTestFailed())
            return;
        if (run == 0)
            afterFirstRun = ResidentBytes();
    }
    if (!kMemoryComparable) {
        qInfo("resident memory not compared: AddressSanitizer keeps freed memory");
        return;
    }
    const long afterAllRuns = ResidentBytes();
    QVERIFY2(afterFirstRun > 0 && afterAllRuns > 0, "the resident memory could not be read");
    qInfo("resident memory after the first run %.1f MB, after %d runs %.1f MB",
          afterFirstRun / 1048576.0, kRuns, afterAllRuns / 1048576.0);
    QVERIFY2(
        afterAllRuns - afterFirstRun <= kAllowedGrowth,
        qPrintable(
            QStringLiteral("resident memory grew by %1 bytes").arg(afterAllRuns - afterFirstRun)));
}

GEOMETRIC_ROOT_TEST_MAIN(WindowAbuseTest)

#include "WindowAbuseTest.moc"
