#include "toolkit/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

bool UseQtTranslation() {
    // A child of the application object, so it goes with it; the pointer then forgets it, and a test's next
    // application object gets a translator of its own.
    static QPointer<QTranslator> Installed;
    if (Installed) return true;
    auto* Translator = new QTranslator(QCoreApplication::instance());
    if (!Translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Translator;
        return false;
    }
    QCoreApplication::installTranslator(Translator);
    Installed = Translator;
    return true;
}
