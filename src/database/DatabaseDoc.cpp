/*
 * Runs the database document's menu commands around one owned Database, its write lock and a
 * read-only flag derived from both. Every command that swaps the database ends in Replace. Replace
 * clears the shown dataset, recomputes read-only and calls TreeChanged, which refreshes the device
 * selection and broadcasts the change. Callers set m_lock and m_heldElsewhere before calling
 * Replace, because UpdateReadOnly reads m_heldElsewhere. Prompts go through the injected Prompt
 * and file names through the injected chooser.
 */
#include "database/DatabaseDoc.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/FileIdentity.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetFileName.h"
#include "database/DatabaseFileChooser.h"
#include "database/StoredDatasetDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

bool HasDatasetFiles(const QString& directory)
{
    // Only regular files matching *.dat count, hidden ones included; subdirectories are not looked
    // into.
    return !QDir(directory).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace

CDatabaseDoc::CDatabaseDoc(QSettings& store, Notifier& notifier, Prompt& prompt, DatabaseFileChooser& files)
    : m_store(store), m_notifier(notifier), m_prompt(prompt), m_files(files), m_database(std::make_unique<Database>())
{
    // A recording adds its dataset without a tree-wide change: a device new
    // to the database is selected here, as after a read-out, so the grid
    // lists it. Connected before any bar, so the selection is up to date
    // when the bars rebuild on the same notification.
    m_datasetAdded = QObject::connect(&m_notifier, &Notifier::notified, [this](int code, void*) {
        if (code == HINT_DATASET_ADDED)
            m_devices.Follow(m_database->Tree());
    });
}

CDatabaseDoc::~CDatabaseDoc()
{
    // The lambda captures this, so it must be disconnected before the document goes while the
    // notifier may still emit.
    QObject::disconnect(m_datasetAdded);
}

void CDatabaseDoc::SetDisplay(StoredDatasetDisplay* display)
{
    m_display = display;
    // A display set after a database was opened learns the current read-only state here, because
    // UpdateReadOnly reaches only a display that is already set.
    if (m_display != nullptr)
        m_display->SetReadOnly(m_readOnly);
}

DatabaseCommandState CDatabaseDoc::CommandState(bool idle) const
{
    DatabaseCommandState state;
    state.idle = idle;
    state.persistent = m_database->IsPersistent();
    state.readOnly = m_readOnly;
    state.hasDatasets = m_database->Tree().DatasetCount() > 0;
    // A null display counts as no stored dataset being shown.
    state.storedDatasetShown = m_display != nullptr && m_display->ShownNode() != nullptr;
    return state;
}

bool CDatabaseDoc::KeepTemporaryDatabase()
{
    // Nothing can be lost: a database on disk and an empty temporary one both go on without a
    // question.
    if (m_database->IsPersistent() || m_database->Tree().DatasetCount() == 0)
        return true;
    const PromptAnswer answer = m_prompt.Ask(Tr("Your current database is in temporary memory only.\nWould you "
                                                "like to save it first?    "),
                                             PromptIcon::Question, PromptButtons::YesNoCancel);
    switch (answer) {
    case PromptAnswer::Yes:
        // The caller goes on only when the save succeeded; a cancelled or failed Save As keeps the
        // temporary database open.
        return SaveAs();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

bool CDatabaseDoc::New()
{
    if (!KeepTemporaryDatabase())
        return false;
    std::unique_ptr<Database> database;
    try {
        // A failure while building the new database is shown, and the open database stays as it
        // was.
        database = CreateNewDatabase();
    } catch (const CDatasetArchiveException& e) {
        m_prompt.ShowError(e.Text());
        return false;
    }
    if (!database)
        return false;
    // The new database's lock was taken in CreateNewDatabase, so the flag is cleared before
    // Replace reads it for the read-only state.
    m_heldElsewhere = false;
    // Dataset files taken in: a damaged sidecar costs only their extended settings.
    const QString warning = database->ExtensionsMessage();
    Replace(std::move(database));
    if (!warning.isEmpty())
        m_prompt.Ask(warning, PromptIcon::Warning, PromptButtons::Ok);
    return true;
}

std::unique_ptr<Database> CDatabaseDoc::CreateNewDatabase()
{
    // The dialog stays open until it gets a usable name or is cancelled.
    for (;;) {
        // An empty path is a cancelled dialog; nullptr makes New return false with the old
        // database still open.
        const QString path = m_files.NewDatabasePath();
        if (path.isEmpty())
            return nullptr;
        if (QFileInfo::exists(path)) {
            m_prompt.ShowError(Tr("Please specify a unique file name when you create a new database."));
            continue;
        }
        // The lock is taken before anything is created on disk; a refused lock shows its holder
        // and the dialog asks again.
        auto lock = LockForWriting(path);
        if (!lock)
            continue;
        auto database = std::make_unique<Database>();
        const QString directory = DataDirectoryOf(path);
        if (!QFileInfo::exists(directory)) {
            database->CreateDatabase(path);
            // Moving the lock into m_lock drops the lock of the database that is still open, which
            // the caller's Replace then swaps out.
            m_lock = std::move(lock);
            return database;
        }
        // A data directory without an index: dataset files in it can make
        // up the new database; an empty one is in the way.
        if (!HasDatasetFiles(directory)) {
            m_prompt.ShowError(CDatasetArchiveException(dbmsg::DatasetDirectoryExists).Text());
            continue;
        }
        const PromptAnswer answer =
            m_prompt.Ask(Tr("There were dataset files detected for this file name.\nWould you like to integrate "
                            "them in the new database?    "),
                         PromptIcon::Question, PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Yes) {
            try {
                database->RebuildIndexAt(path);
            } catch (const CDatasetArchiveException&) {
                // Nothing of the new database stays behind.
                QFile::remove(path);
                // The rethrow reaches New, which shows the message; the local lock is released as
                // this frame unwinds.
                throw;
            }
            m_lock = std::move(lock);
            return database;
        }
        if (answer == PromptAnswer::No) {
            database->CreateDatabase(path);
            m_lock = std::move(lock);
            return database;
        }
        // Cancel ends the whole dialog, not just this file name.
        return nullptr;
    }
}

bool CDatabaseDoc::Open()
{
    if (!KeepTemporaryDatabase())
        return false;
    const QString path = m_files.OpenDatabasePath();
    return !path.isEmpty() && OpenPath(path);
}

bool CDatabaseDoc::OpenPath(const QString& path)
{
    auto database = std::make_unique<Database>();
    try {
        // The file opens into a fresh Database before any lock or state changes, so a failed open
        // leaves the current database untouched.
        database->OpenDatabase(path);
    } catch (const CDatasetArchiveException& e) {
        m_prompt.ShowError(e.Text());
        return false;
    }
    // Opening the held database again keeps its lock.
    const bool held = m_lock && IsSameDatabasePath(m_lock->LockedPath(), path);
    auto lock = std::make_unique<DatabaseLock>();
    // Example: reopening the open index keeps m_lock and gives locked true. A new path whose lock
    // is refused sets m_lock to null and m_heldElsewhere to true, so the Replace below makes the
    // database read-only.
    const bool locked = held || lock->Lock(path);
    if (!held)
        m_lock = locked ? std::move(lock) : nullptr;
    m_heldElsewhere = !locked;
    // The database opens all the same; only the extended settings are gone.
    const QString warning = database->ExtensionsMessage();
    Replace(std::move(database));
    // lock is still valid here: it is moved out only when locked is true, and this branch runs
    // only when locked is false.
    if (!locked)
        m_prompt.Ask(lock->Refusal() + QLatin1Char('\n') + Tr("The database is opened read-only."),
                     PromptIcon::Warning, PromptButtons::Ok);
    if (!warning.isEmpty())
        m_prompt.Ask(warning, PromptIcon::Warning, PromptButtons::Ok);
    return true;
}

std::unique_ptr<DatabaseLock> CDatabaseDoc::LockForWriting(const QString& path)
{
    auto lock = std::make_unique<DatabaseLock>();
    if (lock->Lock(path))
        return lock;
    m_prompt.ShowError(lock->Refusal());
    return nullptr;
}

QString CDatabaseDoc::LockedPath() const
{
    return m_lock ? m_lock->LockedPath() : QString();
}

bool CDatabaseDoc::MayReplace(const QString& path)
{
    // A path counts as existing when either the index file is there or its data directory already
    // holds dataset files; only then is the user asked.
    const bool exists = QFileInfo::exists(path) || HasDatasetFiles(DataDirectoryOf(path));
    return !exists
           || m_prompt.Ask(Tr("The database \"%1\" already exists.\nDo you want to replace it?")
                               .arg(QDir::toNativeSeparators(path)),
                           PromptIcon::Question, PromptButtons::YesNo)
                  == PromptAnswer::Yes;
}

bool CDatabaseDoc::SaveAs()
{
    const QString path = m_files.SaveDatabaseAsPath();
    if (path.isEmpty())
        return false;
    // Saving onto the open database's own index counts as saving in place; a temporary database
    // never does.
    const bool sameDatabase = m_database->IsPersistent() && IsSameDatabasePath(path, m_database->IndexPath());
    // The database's own lock covers saving it in place; any other
    // database must be ours to write before anything is asked or written.
    std::unique_ptr<DatabaseLock> lock;
    // In place with its own lock held, no new lock is taken and no replace question is asked. When
    // another program held the database, the lock is tried again, so a lock that has since been
    // freed can make the database writable.
    if (!sameDatabase || m_heldElsewhere) {
        lock = LockForWriting(path);
        if (!lock || (!sameDatabase && !MayReplace(path)))
            return false;
    }
    try {
        // A database the user may not change keeps its dataset files.
        m_database->SaveAs(path, m_readOnly ? Database::SourceFiles::Keep : Database::SourceFiles::Remove);
    } catch (const CDatasetArchiveException& e) {
        m_prompt.ShowError(e.Text());
        return false;
    }
    // lock is null when saving in place under the document's own lock, so m_lock stays as it was;
    // otherwise the new lock replaces the old one and releases the previous path.
    if (lock) {
        m_lock = std::move(lock);
        m_heldElsewhere = false;
    }
    // Read-only is recomputed for the new index path before the change is announced.
    UpdateReadOnly();
    TreeChanged();
    return true;
}

bool CDatabaseDoc::Close()
{
    if (!m_database->IsPersistent())
        return false;
    // The lock is released before the database goes, and the empty temporary database that
    // replaces it is never read-only.
    m_lock.reset();
    m_heldElsewhere = false;
    Replace(std::make_unique<Database>());
    return true;
}

bool CDatabaseDoc::DeleteShownDataset()
{
    DatasetNode* shown = m_display != nullptr ? m_display->ShownNode() : nullptr;
    if (shown == nullptr || m_readOnly)
        return false;
    if (m_prompt.Ask(Tr("Are you sure you want to delete the selected dataset?"), PromptIcon::Question,
                     PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return false;
    // Only the shown dataset goes; the others keep their export and
    // deletion marks.
    std::vector<DatasetNode*> marked;
    // Example: with A and C marked and B shown, marked holds A and C and only B is flagged.
    // RemoveMarked deletes B, and A and C get their marks back.
    for (DatasetNode* node : m_database->AllDatasets()) {
        if (node->selected && node != shown)
            marked.push_back(node);
        node->selected = node == shown;
    }
    RemoveMarked();
    const std::vector<DatasetNode*> remaining = m_database->AllDatasets();
    for (DatasetNode* node : remaining)
        node->selected = std::find(marked.begin(), marked.end(), node) != marked.end();
    // True only when the shown dataset really left the tree; a failed delete that kept it gives
    // false.
    return std::find(remaining.begin(), remaining.end(), shown) == remaining.end();
}

bool CDatabaseDoc::DeleteMarkedDatasets()
{
    if (m_readOnly)
        return false;
    return RemoveMarked();
}

bool CDatabaseDoc::RemoveMarked()
{
    // The shown node is read before deleting; afterwards its pointer only serves for comparing
    // against what remains.
    DatasetNode* shown = m_display != nullptr ? m_display->ShownNode() : nullptr;
    bool allFilesDeleted = true;
    QString failure;
    try {
        // A thrown failure is kept rather than returned, so the display and the tree change are
        // still handled for whatever was deleted before it.
        allFilesDeleted = m_database->DeleteDatasets();
    } catch (const CDatasetArchiveException& e) {
        failure = e.Text();
    }
    const std::vector<DatasetNode*> remaining = m_database->AllDatasets();
    const bool shownRemoved =
        shown != nullptr && std::find(remaining.begin(), remaining.end(), shown) == remaining.end();
    if (shownRemoved)
        m_display->Forget();
    TreeChanged();
    if (shownRemoved)
        m_notifier.Broadcast(HINT_SELECT_DATASET, shown);
    // A thrown failure's message takes precedence over the message about files that could not be
    // deleted.
    if (!failure.isEmpty()) {
        m_prompt.ShowError(failure);
        return false;
    }
    if (!allFilesDeleted) {
        m_prompt.ShowError(Tr("Unable to delete all dataset files."));
        return false;
    }
    return true;
}

bool CDatabaseDoc::OpenLastOpened(const QString& machineDefault)
{
    QString path = m_store.value(LastOpenedKey()).toString();
    // A remembered file that can no longer be opened for reading falls back to the machine's
    // default.
    if (!path.isEmpty() && !QFile(path).open(QIODevice::ReadOnly))
        path.clear();
    if (path.isEmpty())
        path = machineDefault;
    if (path.isEmpty())
        return false;
    if (OpenPath(path))
        return true;
    // The remembered entry is cleared on any failure, whether the path that failed was the
    // remembered one or the machine default.
    m_store.setValue(LastOpenedKey(), QString());
    return false;
}

void CDatabaseDoc::RememberLastOpened()
{
    const QString path = m_database->IndexPath();
    // A temporary database, or an index that no longer exists, is stored as an empty path, so the
    // next start falls back to the default.
    m_store.setValue(LastOpenedKey(), m_database->IsPersistent() && QFileInfo::exists(path) ? path : QString());
}

QString CDatabaseDoc::TakeStaged(Database& staging, ExistingDatasetsChoice existing)
{
    QString failure;
    try {
        // Settling may ask the user. A failure there or in adopting still reaches TreeChanged, so
        // whatever did arrive is announced.
        SettleExistingDatasets(staging, *m_database, existing, m_prompt);
        m_database->AdoptStaged(staging);
    } catch (const CDatasetArchiveException& e) {
        failure = e.Text();
    }
    TreeChanged();
    return failure;
}

void CDatabaseDoc::TreeChanged()
{
    // The device selection follows the tree before the broadcast, so listeners find the selection
    // up to date.
    m_devices.Follow(m_database->Tree());
    m_notifier.Broadcast(HINT_DATABASE_CHANGED);
}

void CDatabaseDoc::Replace(std::unique_ptr<Database> database)
{
    // The shown dataset belongs to the database that goes.
    if (m_display != nullptr)
        m_display->Forget();
    // The old database is destroyed here; each caller has already set m_lock for the new one.
    m_database = std::move(database);
    UpdateReadOnly();
    TreeChanged();
}

void CDatabaseDoc::UpdateReadOnly()
{
    // Like a read-only file attribute: an index file without its owner's
    // write permission, or one this user cannot write, is read-only.
    if (!m_database->IsPersistent()) {
        m_readOnly = false;
    } else {
        const QFileInfo index(m_database->IndexPath());
        // Example: an index that has owner write permission and that this user can write, opened
        // with the lock, is writable; the same file held by another program is read-only.
        m_readOnly = m_heldElsewhere || !index.permission(QFileDevice::WriteOwner) || !index.isWritable();
    }
    if (m_display != nullptr)
        m_display->SetReadOnly(m_readOnly);
}

QString CDatabaseDoc::LastOpenedKey() const
{
    // Builds a "section/key" path, the form QSettings uses for a key inside a group.
    return QLatin1String(settings::GeneralSection) + QLatin1Char('/') + QLatin1String(settings::LastOpenedDatabaseFile);
}

} // namespace zev
