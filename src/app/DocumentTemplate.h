#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zev {

class CommandHandler;

// A document as the application sees it. The configuration, library and
// database documents implement it; the application opens paths into them
// through their template and shows their view.
class DocumentBackend {
public:
    virtual ~DocumentBackend() = default;

    // Initialise as a new, empty document.
    virtual bool OnNewDocument() = 0;
    // Load `path`; on failure the previous contents stay and false is returned.
    virtual bool OnOpenDocument(const QString& path) = 0;
    // The file the document was loaded from or saved to; empty when none.
    virtual QString PathName() const = 0;
    // Asks to save changes; false when the user refused to close.
    virtual bool SaveModified() = 0;
    virtual void SetModified(bool modified) = 0;
    // The document's view in the main window (null: the empty start view).
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // Commands of the document and its view, asked before the frame's.
    virtual CommandHandler* Commands() { return nullptr; }
    // A document that holds a lock on its file while it is open may let go
    // of it for a moment (the partner start) and take it back.
    virtual void ReleaseFileLock() {}
    virtual void TakeFileLock() {}
    // Why the document cannot take another file now (a recording, a read-out
    // or an import still writes through it); empty when it can.
    virtual QString ReplaceRefusal() const { return QString(); }
    // The pointer broadcast with the "document opened" notification.
    virtual void* NotificationPointer() { return this; }
};

using DocumentBackendFactory = std::function<std::unique_ptr<DocumentBackend>()>;

// Document parts register their document for an extension (".zvc", ".zvl",
// ".zvd"); the application creates it when it registers the template.
void RegisterDocumentBackend(const QString& extension, DocumentBackendFactory factory);
DocumentBackendFactory DocumentBackendFor(const QString& extension);

// One document type: its working mode, its document string and its one
// document (single-document template).
class CZEVPCDocTemplate {
public:
    CZEVPCDocTemplate(int workingMode, int stringId, const QString& documentString);

    int WorkingMode() const { return m_mode; }
    int StringId() const { return m_stringId; }
    // Parts of the document string: window title, filter name, extension,
    // file type identifier, file type name.
    QString FilterName() const;
    QString Extension() const;
    QString FileTypeId() const;
    QString FileTypeName() const;

    bool MatchesPath(const QString& path) const;

    DocumentBackend* Document() const { return m_document.get(); }
    void SetDocument(std::unique_ptr<DocumentBackend> document) { m_document = std::move(document); }

    // Whether this template's document has been opened (new or from a file).
    bool HasOpenDocument() const { return m_opened; }
    void SetOpened(bool opened) { m_opened = opened; }

private:
    QString Part(int index) const;

    int m_mode;
    int m_stringId;
    QString m_documentString;
    std::unique_ptr<DocumentBackend> m_document;
    bool m_opened = false;
};

} // namespace zev
