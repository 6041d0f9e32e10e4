#pragma once

#include "data/exchange/ExistingDatasets.h"
#include "database/DatabaseCommandRules.h"
#include "database/DeviceSelection.h"

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

namespace zev {

class Database;
class DatabaseFileChooser;
class DatabaseLock;
class Notifier;
class Prompt;
class StoredDatasetDisplay;

// The document of the "Remote & Data Analysis" mode: the open database. It
// starts as an empty temporary database; New, Open, Save As and Close replace
// or move it, asking before temporary datasets would be lost. A database on
// disk that the user may not write is read-only: imports and deletions are
// refused. Every change of the tree is broadcast as HINT_DATABASE_CHANGED.
// File errors are shown with their message and leave the document as it was.
//
// A database on disk is held with its write lock while it is open, so no
// other program changes it meanwhile; one that another program holds opens
// read-only, after a message naming that program.
class CDatabaseDoc {
public:
    CDatabaseDoc(QSettings& store, Notifier& notifier, Prompt& prompt, DatabaseFileChooser& files);
    ~CDatabaseDoc();
    CDatabaseDoc(const CDatabaseDoc&) = delete;
    CDatabaseDoc& operator=(const CDatabaseDoc&) = delete;

    Database& Data() { return *m_database; }
    const Database& Data() const { return *m_database; }
    bool IsReadOnly() const { return m_readOnly; }
    // The index path whose write lock the document holds; empty when none.
    QString LockedPath() const;
    // The settings store the document's dialogs read and write.
    QSettings& Store() const { return m_store; }
    // The devices whose datasets the database bar lists.
    DeviceSelection& Devices() { return m_devices; }
    const DeviceSelection& Devices() const { return m_devices; }

    // The display that may show one of this database's datasets; it is
    // cleared whenever that dataset goes away.
    // It learns whether the database is read-only.
    void SetDisplay(StoredDatasetDisplay* display);
    // The state the Database menu's enabling reads; `idle`: the link is not
    // connecting and no command sequence runs.
    DatabaseCommandState CommandState(bool idle) const;

    // ---- Database menu --------------------------------------------------------
    bool New();
    bool Open();
    bool SaveAs();
    bool Close();
    // "Delete Selection": asks, then deletes the shown stored dataset.
    bool DeleteShownDataset();
    // The end of the "Delete Datasets" wizard: deletes the datasets marked
    // for deletion (their `selected` flag). False, after its message, when a
    // file could not be deleted or the index not written.
    bool DeleteMarkedDatasets();

    // Opens the database at path (command line, partner instance, start).
    bool OpenPath(const QString& path);
    // At start: reopens the database last opened, or else the machine's
    // default database; a remembered file that no longer opens is forgotten.
    bool OpenLastOpened(const QString& machineDefault = QString());
    // When the document closes (program exit): remembers the index path when
    // the file exists, else an empty path.
    void RememberLastOpened();

    // Others that changed the tree (read-out, imports) announce it here.
    void TreeChanged();

    // ---- jobs on worker threads ------------------------------------------------
    // The tree has one owner, this document's thread: an import runs on a
    // worker into a staging database (NewStaging() of the open database) and
    // the document takes over what arrived when the worker has ended; an
    // export reads a copy. While a job runs the open database stays open:
    // opening another one is refused.
    void JobStarted() { ++m_jobs; }
    void JobEnded() { m_jobs = m_jobs > 0 ? m_jobs - 1 : 0; }
    bool JobRunning() const { return m_jobs > 0; }
    // Takes over the datasets of a finished import's staging database and
    // announces the change; the failure's message when they could not all
    // be taken (or the index not saved), else empty. Datasets the database
    // already holds are first settled by the choice (asking the user).
    QString TakeStaged(Database& staging, ExistingDatasetsChoice existing = ExistingDatasetsChoice::Ask);

    // Asked whenever the datasets of a temporary database would be lost (New,
    // Open, a file opened from outside, the end of the program): false when
    // the user keeps them.
    bool KeepTemporaryDatabase();

private:
    // The new-database dialog's checks and the database it yields; nullptr
    // when cancelled.
    std::unique_ptr<Database> CreateNewDatabase();
    void Replace(std::unique_ptr<Database> database);
    // Deletes the marked datasets, then clears the display when the shown
    // one went and announces the change; false after the failure's message.
    bool RemoveMarked();
    void UpdateReadOnly();
    QString LastOpenedKey() const;
    // Takes the write lock of path for a database about to be written
    // there; null after the holder's message when another program has it.
    std::unique_ptr<DatabaseLock> LockForWriting(const QString& path);
    // Save As: asks before another database at path is replaced.
    bool MayReplace(const QString& path);

    QSettings& m_store;
    Notifier& m_notifier;
    Prompt& m_prompt;
    DatabaseFileChooser& m_files;
    std::unique_ptr<Database> m_database;
    bool m_readOnly = false;
    std::unique_ptr<DatabaseLock> m_lock;
    // Another program holds the open database's lock.
    bool m_heldElsewhere = false;
    DeviceSelection m_devices;
    StoredDatasetDisplay* m_display = nullptr;
    int m_jobs = 0;
    QMetaObject::Connection m_datasetAdded;
};

} // namespace zev
