#include "support/ProgramFixture.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

using QtWords = ProgramFixture;

// What the menu shows, without the mnemonic marks and the shortcuts.
QStringList Entries(QMenu& Menu) {
    QStringList Texts;
    for (const QAction* Action : Menu.actions())
        if (!Action->isSeparator()) Texts << Action->text().section(u'\t', 0, 0).remove(u'&');
    return Texts;
}

// Qt's own words come in Russian whatever the locale: ctest runs this under ru_RU.UTF-8 and C.UTF-8 too.
TEST_F(QtWords, TheNameFieldsContextMenuIsInRussian) {
    const std::unique_ptr<QMenu> Menu(Program.Windows.Greeting->NameField->createStandardContextMenu());
    EXPECT_EQ(Entries(*Menu), (QStringList{"Отменить действие", "Повторить действие", "Вырезать",
                                           "Копировать", "Вставить", "Удалить", "Выделить всё"}));
}

} // namespace
