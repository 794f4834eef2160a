// Qt's own Russian texts (the edit boxes' context menus, the message boxes' buttons), loaded
// whatever the user's locale, since every text of the program is Russian.
#pragma once

class QCoreApplication;

// Installs Qt's Russian translation from the folder Qt keeps its translations in, owned by
// `application`. Without the translation file Qt's English texts stay.
void InstallQtTranslations(QCoreApplication &application);
