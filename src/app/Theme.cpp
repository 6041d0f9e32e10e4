/*
 * Turns a Theme value into one application-wide look: a table of colour strings feeds both a
 * palette and a style sheet on top of the Fusion style. ThemeName and ThemeFromName map between
 * the enum and its stored text, and unknown text falls back to Studio2005. ApplyTheme sets the
 * style, then the palette, then the sheet. The sheet colours the menu bar, toolbars, auto-hide
 * strips, side tabs, bar titles and status bar.
 */
#include "Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace zev {
namespace {

// Colours of one look. Both looks use the same widget style; only colours
// and a few shapes differ.
struct Look {
    // Each field is a "#rrggbb" string handed to QColor or pasted into the sheet as is. The two
    // tables below fill the fields in declaration order, so reordering fields changes both looks.
    const char* window;
    const char* base;
    const char* alternateBase;
    const char* button;
    const char* highlight;
    const char* barTop;
    const char* barBottom;
    const char* menuBar;
    const char* captionTop;
    const char* captionBottom;
    const char* captionText;
    const char* separator;
    const char* statusBar;
    const char* paneBorder;
    const char* strip;
    const char* workspace;
};

constexpr Look kStudio2005 = {
    "#f0efe9", "#ffffff", "#f6f5f1", "#ecebe4", "#3d6ea8",
    "#fbfaf7", "#dedcd2", "#f4f3ee", "#5d7fae", "#3c5d8c", "#ffffff",
    "#cfccbf", "#e9e7df", "#bdbab0", "#e4e2d8", "#8d99a8",
};

constexpr Look kXP = {
    "#ece9d8", "#ffffff", "#f4f7fc", "#e6eaf5", "#316ac5",
    "#f3f6fd", "#bcd0f5", "#e8eefb", "#2a59c7", "#6d95e6", "#ffffff",
    "#a8bde8", "#d7e2f7", "#9fb3da", "#c9d8f4", "#6f87b5",
};

// QString::arg fills the lowest-numbered placeholders first and takes at most nine strings per
// call. The first call therefore fills %1–%9 and the second fills %10–%12. Some colours serve
// several rules: the separator colour (%1) draws every border, and the highlight colour (%3)
// serves selected menu items, checked side tabs and progress chunks.
QString StyleSheet(const Look& l)
{
    return QStringLiteral(
               "QMainWindow::separator { background: %1; width: 4px; height: 4px; }"
               "QMenuBar { background: %2; border-bottom: 1px solid %1; }"
               "QMenuBar::item { padding: 3px 8px; background: transparent; }"
               "QMenuBar::item:selected { background: %3; color: white; }"
               "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4, stop:1 %5);"
               " border: none; border-bottom: 1px solid %1; spacing: 2px; padding: 2px; }"
               "QToolBar#autoHideLeft, QToolBar#autoHideRight { background: %6; border: none; padding: 1px; }"
               "QToolButton#sideTab { border: 1px solid %1; border-radius: 2px; margin: 1px; background: %4; }"
               "QToolButton#sideTab:hover, QToolButton#sideTab:checked { background: %3; color: white; }"
               "QWidget#barTitle { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %7, stop:1 %8); }"
               "QLabel#barCaption { color: %9; font-weight: bold; }"
               "QWidget#emptyBarPanel { background: %10; }"
               "QDockWidget { border: 1px solid %1; }"
               "QStatusBar { background: %11; border-top: 1px solid %1; }"
               "QStatusBar::item { border: 1px solid %12; margin: 1px; }"
               "QStatusBar QLabel { padding: 0px 3px; }"
               "QProgressBar { border: 1px solid %12; background: white; text-align: center; min-height: 1.4em; }"
               "QProgressBar::chunk { background: %3; }"
               // The status bar's progress pane keeps the height its pane gives it.
               "QStatusBar QProgressBar { min-height: 0px; }")
        .arg(QLatin1String(l.separator), QLatin1String(l.menuBar), QLatin1String(l.highlight),
             QLatin1String(l.barTop), QLatin1String(l.barBottom), QLatin1String(l.strip),
             QLatin1String(l.captionTop), QLatin1String(l.captionBottom), QLatin1String(l.captionText))
        .arg(QLatin1String(l.alternateBase), QLatin1String(l.statusBar), QLatin1String(l.paneBorder));
}

// Text colours are the same dark grey in both looks; only backgrounds, highlight and workspace
// come from the Look.
QPalette Palette(const Look& l)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(QLatin1String(l.window)));
    palette.setColor(QPalette::WindowText, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Base, QColor(QLatin1String(l.base)));
    palette.setColor(QPalette::AlternateBase, QColor(QLatin1String(l.alternateBase)));
    palette.setColor(QPalette::Button, QColor(QLatin1String(l.button)));
    palette.setColor(QPalette::ButtonText, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Highlight, QColor(QLatin1String(l.highlight)));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // The empty client area while no document view is shown.
    palette.setColor(QPalette::Dark, QColor(QLatin1String(l.workspace)));
    // The two-argument setColor calls above fill every colour group, so these three lines override
    // only the disabled text colours.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8c, 0x8c, 0x8c));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8c, 0x8c, 0x8c));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8c, 0x8c, 0x8c));
    return palette;
}

} // namespace

QString ThemeName(Theme theme)
{
    // Any value but XP is named Studio2005, the inverse of ThemeFromName, so a stored name
    // round-trips.
    return theme == Theme::XP ? QStringLiteral("XP") : QStringLiteral("Studio2005");
}

Theme ThemeFromName(const QString& name)
{
    return name == QLatin1String("XP") ? Theme::XP : Theme::Studio2005;
}

void ApplyTheme(QApplication& application, Theme theme)
{
    const Look& look = theme == Theme::XP ? kXP : kStudio2005;
    // If Fusion cannot be created, the current style stays and only the palette and sheet change.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(style);
    // Widgets the sheet names take its colours; everything else uses this palette.
    application.setPalette(Palette(look));
    application.setStyleSheet(StyleSheet(look));
}

} // namespace zev
