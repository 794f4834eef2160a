// Saves the convergence plot as PNG files for a few X, to look at how it reads: the digits
// doubling for 2, the long halving and the quadratic finish for the largest Extended.
// Usage: plot-pictures FOLDER [WIDTH HEIGHT]
#include "steps/ConvergencePlot.h"
#include "tests/steps/IterationDifferences.h"
#include "tests/steps/PlotRows.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <utility>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 && arguments.size() != 4) {
        QTextStream(stderr) << "usage: plot-pictures FOLDER [WIDTH HEIGHT]\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    const QSize size =
        arguments.size() == 4 ? QSize(arguments[2].toInt(), arguments[3].toInt()) : QSize(640, 280);

    const std::pair<const char *, Extended> runs[] = {{"x2", 2.0L},
                                                      {"x100", 100.0L},
                                                      {"x1e-17", 1e-17L},
                                                      {"x1e4932", 1e4932L},
                                                      {"largest", kLargestExtended}};
    for (const auto &[name, x] : runs) {
        TConvergencePlot plot;
        plot.resize(size);
        TPlotRows rows(plot);
        const std::vector<Extended> differences = IterationDifferences(x);
        rows.Show(differences);
        rows.Select(static_cast<int>(differences.size()) / 3);
        const QString path = folder.filePath(QStringLiteral("plot-%1.png").arg(name));
        if (!plot.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << ": " << plot.accessibleDescription() << "\n";
    }
    return 0;
}
