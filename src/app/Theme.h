#pragma once

#include <QString>

class QApplication;

namespace zev {

// The two looks of the program; their stored names are "Studio2005" and "XP".
enum class Theme { Studio2005, XP };

QString ThemeName(Theme theme);
// "XP" selects the XP look, any other text the Studio 2005 look.
Theme ThemeFromName(const QString& name);

void ApplyTheme(QApplication& application, Theme theme);

} // namespace zev
