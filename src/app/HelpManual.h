#pragma once

#include "UrlOpener.h"

#include <QObject>
#include <QString>

class QWidget;

namespace zev {

class Prompt;

// The user manual: HTML pages installed with the program, opened in the
// desktop's web browser. Help Topics and F1 open the page of the working
// mode, context help (Shift+F1, or F1 in a dialog) the page of the window
// that has the focus.
class HelpManual : public QObject {
    Q_OBJECT
public:
    explicit HelpManual(Prompt& prompt, QObject* parent = nullptr);

    // Null returns to the desktop's browser.
    void SetOpener(UrlOpener* opener);

    // The directory holding the manual's "index.html": $ZEVPC_MANUAL_DIR when
    // set, else "manual" beside the program (build tree), else
    // "../share/zevpc/manual" from the program (installed); empty when none has it.
    static QString Directory();
    // The page of a help topic (1000 no mode, 1049 configuration, 1065 remote).
    static QString PageForTopic(int topic);
    // The page, with its anchor, of the window that holds `widget`.
    static QString PageForWidget(const QWidget* widget);

    // Every page, with its anchor, that the program may open.
    static QStringList KnownPages();

    // Opens a page ("bars.html#database"); false after telling the user why not.
    bool ShowPage(const QString& page);
    bool ShowTopic(int topic) { return ShowPage(PageForTopic(topic)); }
    bool ShowContext(const QWidget* focus) { return ShowPage(PageForWidget(focus)); }

protected:
    // F1 in a dialog of the program opens the dialog's page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompt& m_prompt;
    DesktopUrlOpener m_desktop;
    UrlOpener* m_opener;
};

} // namespace zev
