#include "toolkit/Palette.h"

#include <QWidget>

#include <array>

namespace {

struct TRoleColours {
    QPalette::ColorRole Role;
    QRgb Active, Inactive, Disabled;
};

// The colours of Qt's Fusion look, which the windows were drawn with from the start.
constexpr std::array<TRoleColours, 20> RoleColours{{
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
}};

QPalette MakeProgramPalette() {
    QPalette Palette;
    for (const TRoleColours& Colours : RoleColours) {
        Palette.setColor(QPalette::Active, Colours.Role, QColor::fromRgba(Colours.Active));
        Palette.setColor(QPalette::Inactive, Colours.Role, QColor::fromRgba(Colours.Inactive));
        Palette.setColor(QPalette::Disabled, Colours.Role, QColor::fromRgba(Colours.Disabled));
    }
    // NoRole is never drawn with, but it too would otherwise be left to the application palette.
    Palette.setBrush(QPalette::NoRole, QBrush());
    return Palette;
}

} // namespace

const QPalette& ProgramPalette() {
    static const QPalette Palette = MakeProgramPalette();
    return Palette;
}

void UseReadableSelection(QWidget* Field) {
    const QColor Selection = QColor::fromRgb(0x29, 0x77, 0xa8);
    QPalette Palette = Field->palette();
    Palette.setColor(QPalette::Active, QPalette::Highlight, Selection);
    Palette.setColor(QPalette::Inactive, QPalette::Highlight, Selection);
    Field->setPalette(Palette);
}

QFont ProgramFont() {
    // Qt's own default on a desktop without a theme of its own, which the windows' menus had from the start.
    return WithAllPropertiesSet(QFont(QStringLiteral("Sans Serif"), 9));
}

QFont WithAllPropertiesSet(QFont Font) {
    Font.setResolveMask(QFont::AllPropertiesResolved);
    return Font;
}
