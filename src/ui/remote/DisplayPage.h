#pragma once

#include "remote/PageCodes.h"

#include <QWidget>

class QMimeData;

namespace zev {

class CDisplayModel;
class Notifier;
class RemoteOperation;

// What every page may use: the model it shows, the notifier, and the remote
// operation (nullptr where no instrument is attached, e.g. a stored-dataset
// view in a test).
struct PageContext {
    CDisplayModel& model;
    Notifier& notifier;
    RemoteOperation* remote = nullptr;
};

// One tab of the remote-mode view. A page draws what the display model holds
// for its page code and refreshes itself in OnUpdate; it never changes the
// instrument directly.
class DisplayPage : public QWidget {
    Q_OBJECT
public:
    DisplayPage(const PageContext& context, int pageCode, QWidget* parent = nullptr)
        : QWidget(parent), m_context(context), m_pageCode(pageCode)
    {
    }

    int PageCode() const { return m_pageCode; }

    // A notification passed on by the view: HINT_DISPLAY_CHANGED reaches every
    // page, HINT_THEME_CHANGED and the view-option hints (HINT_FIRST_VIEW_OPTION
    // to HINT_LAST_VIEW_OPTION) only the first page; `pointer` is the
    // broadcast's optional pointer.
    virtual void OnUpdate(int hint, void* pointer) = 0;

    // Copy To Clipboard: whether the page shows data now, and the data as
    // the clipboard takes it. By default a page is copied as its picture
    // while the model holds a dataset.
    virtual bool HasData() const;
    virtual void Copy(QMimeData& data);

protected:
    CDisplayModel& Model() { return m_context.model; }
    const CDisplayModel& Model() const { return m_context.model; }
    Notifier& Notify() { return m_context.notifier; }
    RemoteOperation* Remote() { return m_context.remote; }
    const PageContext& Context() const { return m_context; }

private:
    PageContext m_context;
    int m_pageCode;
};

} // namespace zev
