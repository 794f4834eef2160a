/*
 * Loads Qt's Russian texts and registers them with the application.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

void InstallQtTranslations(QCoreApplication &application) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // The parent deletes the translator, so the unique_ptr must let go of it.
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
}
