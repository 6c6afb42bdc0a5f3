#pragma once
// Qt's own words (a field's context menu, a spin box's steps) in the program's language. The program is
// Russian whatever the desktop's locale, so the translation does not follow LANG.

// Installs Qt's Russian translation (qtbase_ru.qm, from Debian's qt6-translations-l10n), once. Where the file
// is missing, Qt's words stay English and the program runs on; returns whether it was found.
bool UseQtTranslation();
